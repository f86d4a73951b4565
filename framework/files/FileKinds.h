#pragma once
#include <QString>

// What kind of file a name is, by its exact suffix (case-insensitive: "A.JPG" is a
// picture like "a.jpg", "x.avi.desktop" is no recording). Never instantiated.
class FileKinds
{
public:
    FileKinds() = delete;

    // The text after the last ".", empty when there is none.
    static QString suffix(const QString& fileName);
    static bool hasSuffix(const QString& fileName, const char* suffix);
    // jpg, bmp, tif, tiff, png.
    static bool isPicture(const QString& fileName);
    // avi or wav: opened by the desktop, never shown as a picture.
    static bool isRecording(const QString& fileName);
    // The compiled-in type icon for documents, recordings, sound notes and text
    // files; empty for anything else (read as a picture).
    static QString typeIcon(const QString& fileName);
};
