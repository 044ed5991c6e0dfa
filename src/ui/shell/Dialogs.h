#pragma once

#include "shell/Notice.h"

#include <QMessageBox>
#include <QString>
#include <QStringList>

class QWidget;

namespace veltramo::ui {

// Every message box and file dialog of the program goes through this, so that tests can answer
// each question without a person. The standard implementation shows the real dialogs.
class Dialogs {
public:
    virtual ~Dialogs() = default;
    // Shows a message box with the program's title (or `title`) and returns the button pressed.
    virtual QMessageBox::StandardButton message(QWidget *parent, const QString &text, QMessageBox::Icon icon,
                                                QMessageBox::StandardButtons buttons = QMessageBox::Ok,
                                                const QString &title = QString()) = 0;
    // A notice as a message box with the icon of its kind and an OK button; the detail is the
    // box's informative text.
    virtual void notice(QWidget *parent, const Notice &notice) = 0;
    // A question over a list of items (refused rows, say) with two buttons; true for `accept`.
    // `accept` is offered only when `canAccept` is set.
    virtual bool listQuestion(QWidget *parent, const QString &title, const QString &text, const QStringList &items,
                              const QString &accept, const QString &cancel, bool canAccept) = 0;
    // Empty text when cancelled. `filter` uses the "Label (*.ext)|*.ext" form of the program's texts.
    virtual QString openFileName(QWidget *parent, const QString &filter, const QString &initialPath = QString()) = 0;
    virtual QString saveFileName(QWidget *parent, const QString &filter, const QString &initialPath = QString()) = 0;
};

class StandardDialogs : public Dialogs {
public:
    QMessageBox::StandardButton message(QWidget *parent, const QString &text, QMessageBox::Icon icon,
                                        QMessageBox::StandardButtons buttons, const QString &title) override;
    void notice(QWidget *parent, const Notice &notice) override;
    bool listQuestion(QWidget *parent, const QString &title, const QString &text, const QStringList &items,
                      const QString &accept, const QString &cancel, bool canAccept) override;
    QString openFileName(QWidget *parent, const QString &filter, const QString &initialPath) override;
    QString saveFileName(QWidget *parent, const QString &filter, const QString &initialPath) override;
};

QMessageBox::Icon noticeIcon(Notice::Kind kind);

// Notices shown as message boxes over `parent` (none before the main window exists).
class DialogNotices : public NoticeSink {
public:
    explicit DialogNotices(Dialogs &dialogs, QWidget *parent = nullptr) : m_dialogs(dialogs), m_parent(parent) {}
    void notify(const Notice &notice) override { m_dialogs.notice(m_parent, notice); }

private:
    Dialogs &m_dialogs;
    QWidget *m_parent;
};

// "Data File (*.dat)|*.dat" -> the Qt filter "Data File (*.dat)".
QString qtFileFilter(const QString &programFilter);

} // namespace veltramo::ui
