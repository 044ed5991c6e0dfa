#include "ui/shell/Dialogs.h"

#include "data/Bands.h"

#include <QFileDialog>

namespace veltramo::ui {

QMessageBox::StandardButton StandardDialogs::message(QWidget *parent, const QString &text, QMessageBox::Icon icon,
                                                     QMessageBox::StandardButtons buttons, const QString &title)
{
    QMessageBox box(icon, title.isEmpty() ? QString::fromLatin1(kProductName) : title, text, buttons, parent);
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
    return QMessageBox::NoIcon;
}

void StandardDialogs::notice(QWidget *parent, const Notice &n)
{
    QMessageBox box(noticeIcon(n.kind), QString::fromLatin1(kProductName), n.text, QMessageBox::Ok, parent);
    box.setInformativeText(n.detail);
    box.exec();
}

QString qtFileFilter(const QString &programFilter)
{
    return programFilter.section(QLatin1Char('|'), 0, 0);
}

QString StandardDialogs::openFileName(QWidget *parent, const QString &filter, const QString &initialPath)
{
    return QFileDialog::getOpenFileName(parent, QString(), initialPath, qtFileFilter(filter));
}

QString StandardDialogs::saveFileName(QWidget *parent, const QString &filter, const QString &initialPath)
{
    return QFileDialog::getSaveFileName(parent, QString(), initialPath, qtFileFilter(filter));
}

} // namespace veltramo::ui
