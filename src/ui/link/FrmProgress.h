#pragma once

#include <QDialog>

class QLabel;
class QProgressBar;

namespace veltramo::ui {

class Shell;

// The modal progress window of a read or write; the transfer runs on the event loop beneath it.
class FrmProgress : public QDialog {
    Q_OBJECT
public:
    // `write` selects the caption "Write data to radio" instead of "Read data from radio".
    FrmProgress(Shell &shell, bool write, QWidget *parent = nullptr);

    void SetProgressValue(int percent);

signals:
    // The window was shown: the transfer may start. Emitted once.
    void loaded();
    // The person closed the window while the transfer was running.
    void cancelRequested();

protected:
    void showEvent(QShowEvent *event) override;
    void reject() override;

private:
    QLabel *m_label;
    QLabel *m_percent;
    QProgressBar *m_bar;
    bool m_loaded = false;
};

} // namespace veltramo::ui
