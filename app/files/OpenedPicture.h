#pragma once
#include <QCoreApplication>
#include <QImage>
#include <QString>

class QWidget;

// A picture file the user chose to see (Open Image, the picture strip, a compare window).
class OpenedPicture
{
    Q_DECLARE_TR_FUNCTIONS(OpenedPicture)

public:
    OpenedPicture() = delete;

    // The picture at `path`; null when it cannot be read, after a box over `parent` says so.
    static QImage read(QWidget* parent, const QString& path);
};
