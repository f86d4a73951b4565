/*
 * Reads a picture through PictureReader and, only when the result is null, asks it for the reason
 * to show in the warning.
 */
#include "app/files/OpenedPicture.h"

#include <QFileInfo>

#include "framework/files/PictureReader.h"
#include "framework/ui/Prompts.h"

QImage OpenedPicture::read(QWidget* parent, const QString& path)
{
    const QImage picture = PictureReader::read(path);
    if (picture.isNull())
        Prompts::instance().warning(parent, QString(),
            tr("The picture \"%1\" cannot be read. %2")
                .arg(QFileInfo(path).fileName(), PictureReader::whyUnreadable(path)));
    return picture;
}
