#include "ui/shell/AppIcon.h"

#include <QDirIterator>

namespace veltramo::ui {

QIcon applicationIcon()
{
    QIcon icon;
    QDirIterator it(QStringLiteral(":/icons"), {QStringLiteral("veltramo.png")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        icon.addFile(it.next()); // the size is read from the picture
    return icon;
}

} // namespace veltramo::ui
