#pragma once

#include "shell/ProgramState.h"

#include <QWidget>

class QTextBrowser;

namespace veltramo::ui {

// The program's help window: the pages under help/<en|zh>/ of the application folder, one per
// context number, and "index.html" with the contents.
class FrmHelp : public QWidget {
    Q_OBJECT
public:
    FrmHelp(const ProgramState &state, QWidget *parent = nullptr);
    // 0 shows the contents.
    void showContext(int context);
    // The page shown for a context: its own page, else the page of its window (3105 -> 3100),
    // else the contents; empty when not even the contents are installed.
    static QString pageFor(const ProgramState &state, int context);
    QString currentPage() const { return m_page; }
    QTextBrowser *browser() const { return m_browser; }

private:
    const ProgramState &m_state;
    QTextBrowser *m_browser;
    QString m_page;
};

} // namespace veltramo::ui
