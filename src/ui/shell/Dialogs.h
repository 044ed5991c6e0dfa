#pragma once

#include <QMessageBox>
#include <QString>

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
    // Empty text when cancelled. `filter` uses the "Label (*.ext)|*.ext" form of the program's texts.
    virtual QString openFileName(QWidget *parent, const QString &filter, const QString &initialPath = QString()) = 0;
    virtual QString saveFileName(QWidget *parent, const QString &filter, const QString &initialPath = QString()) = 0;
};

class StandardDialogs : public Dialogs {
public:
    QMessageBox::StandardButton message(QWidget *parent, const QString &text, QMessageBox::Icon icon,
                                        QMessageBox::StandardButtons buttons, const QString &title) override;
    QString openFileName(QWidget *parent, const QString &filter, const QString &initialPath) override;
    QString saveFileName(QWidget *parent, const QString &filter, const QString &initialPath) override;
};

// "Data File (*.dat)|*.dat" -> the Qt filter "Data File (*.dat)".
QString qtFileFilter(const QString &programFilter);

} // namespace veltramo::ui
