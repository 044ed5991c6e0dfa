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
