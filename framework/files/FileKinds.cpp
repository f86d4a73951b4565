/*
 * Tells a file's kind from the text after its last dot. The questions about kind go through
 * hasSuffix, and so through suffix, which leaves the folders of a path aside; the files themselves
 * are never opened.
 */
#include "framework/files/FileKinds.h"

#include <QFileInfo>

QString FileKinds::suffix(const QString& fileName)
{
    // A dot in a folder name is not a suffix.
    const QString name = QFileInfo(fileName).fileName();
    // "a.tar.gz" gives "gz" and ".txt" gives "txt"; "name." gives an empty suffix, as a name
    // without a dot does.
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? QString() : name.mid(dot + 1);
}

bool FileKinds::hasSuffix(const QString& fileName, const char* wanted)
{
    return suffix(fileName).compare(QLatin1String(wanted), Qt::CaseInsensitive) == 0;
}

bool FileKinds::isPicture(const QString& fileName)
{
    return hasSuffix(fileName, "jpg") || hasSuffix(fileName, "bmp") || hasSuffix(fileName, "tif")
        || hasSuffix(fileName, "tiff") || hasSuffix(fileName, "png");
}

bool FileKinds::isRecording(const QString& fileName)
{
    return hasSuffix(fileName, "avi") || hasSuffix(fileName, "wav");
}

QString FileKinds::typeIcon(const QString& fileName)
{
    static const struct {
        const char* suffix;
        const char* icon;
    } icons[] = {
        { "txt", "txt.png" },
        { "doc", "doc_icon.png" },
        { "docx", "docx_icon.png" },
        { "xls", "excel_icon.png" },
        { "xlsx", "excelx_icon.png" },
        { "pdf", "pdf50x50.png" },
        { "avi", "avi_icon.png" },
        { "wav", "wav_icon.png" },
    };
    // The suffix is compared whole, so "a.XLSX" takes the entry of xlsx, not that of xls before
    // it.
    for (const auto& entry : icons) {
        if (hasSuffix(fileName, entry.suffix))
            return QStringLiteral(":/Corvane/images/file_types_images/") + QLatin1String(entry.icon);
    }
    return QString();
}
