/*
 * Shows the program's real message boxes, list questions and file dialogs behind the Dialogs
 * interface. Every box runs modally with exec, so each call returns only once the person has
 * answered. Notices get a box icon from their kind through noticeIcon. File filters in the
 * program's "Label|pattern" form are cut to their Qt half by qtFileFilter before they reach
 * QFileDialog.
 */
#include "ui/shell/Dialogs.h"

#include "data/Bands.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace veltramo::ui {

QMessageBox::StandardButton StandardDialogs::message(QWidget *parent, const QString &text, QMessageBox::Icon icon,
                                                     QMessageBox::StandardButtons buttons, const QString &title)
{
    // An empty title falls back to the product name, so callers pass a title only when the box
    // needs its own.
    QMessageBox box(icon, title.isEmpty() ? QString::fromLatin1(kProductName) : title, text, buttons, parent);
    // exec returns the pressed standard button as an int, which is cast back to the enum.
    return QMessageBox::StandardButton(box.exec());
}

QMessageBox::Icon noticeIcon(Notice::Kind kind)
{
    switch (kind) {
    case Notice::Kind::Information: return QMessageBox::Information;
    case Notice::Kind::Warning: return QMessageBox::Warning;
    case Notice::Kind::Error: return QMessageBox::Critical;
    case Notice::Kind::Result: break; // a completion message stands alone
    }
    // Result, and any value the switch does not list, shows no icon.
    return QMessageBox::NoIcon;
}

void StandardDialogs::notice(QWidget *parent, const Notice &n)
{
    QMessageBox box(noticeIcon(n.kind), QString::fromLatin1(kProductName), n.text, QMessageBox::Ok, parent);
    box.setInformativeText(n.detail);
    box.exec();
}

bool StandardDialogs::listQuestion(QWidget *parent, const QString &title, const QString &text, const QStringList &items,
                                   const QString &accept, const QString &cancel, bool canAccept)
{
    QDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("dlgListQuestion"));
    dialog.setWindowTitle(title);
    auto *layout = new QVBoxLayout(&dialog);
    auto *label = new QLabel(text);
    label->setWordWrap(true);
    layout->addWidget(label);
    auto *list = new QListWidget;
    list->setObjectName(QStringLiteral("lstItems"));
    list->addItems(items);
    // Widens the list to its widest item plus 40 pixels so that items are not cut off.
    list->setMinimumWidth(list->sizeHintForColumn(0) + 40);
    layout->addWidget(list);
    auto *buttons = new QDialogButtonBox;
    QPushButton *yes = buttons->addButton(accept, QDialogButtonBox::AcceptRole);
    yes->setObjectName(QStringLiteral("cmdAccept"));
    yes->setEnabled(canAccept);
    QPushButton *no = buttons->addButton(cancel, QDialogButtonBox::RejectRole);
    no->setObjectName(QStringLiteral("cmdCancel"));
    // Nothing is taken by a stray Enter: the safe button has the focus and is the default.
    yes->setAutoDefault(false);
    no->setDefault(true);
    no->setFocus();
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(buttons);
    // Only the accept button returns true, and only when canAccept enabled it; closing the window
    // or pressing Escape rejects.
    return dialog.exec() == QDialog::Accepted;
}

// Keeps the text before the first '|'; a filter with no '|' comes back whole.
QString qtFileFilter(const QString &programFilter) { return programFilter.section(QLatin1Char('|'), 0, 0); }

QString StandardDialogs::openFileName(QWidget *parent, const QString &filter, const QString &initialPath)
{
    return QFileDialog::getOpenFileName(parent, QString(), initialPath, qtFileFilter(filter));
}

QString StandardDialogs::saveFileName(QWidget *parent, const QString &filter, const QString &initialPath)
{
    return QFileDialog::getSaveFileName(parent, QString(), initialPath, qtFileFilter(filter));
}

} // namespace veltramo::ui
