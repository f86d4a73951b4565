#include "framework/module/RecordingReference.h"

#include <QFile>
#include <QFileInfo>
#include <QTextCodec>

QByteArray RecordingReference::of(const QString& path)
{
    return QFile::encodeName(path);
}

QString RecordingReference::pathIn(QByteArray stored)
{
    const int zero = stored.indexOf('\0');
    if (zero >= 0)
        stored.truncate(zero);
    QTextCodec::ConverterState state;
    const QString text = QTextCodec::codecForName("UTF-8")->toUnicode(stored.constData(), stored.size(), &state);
    if (state.invalidChars == 0)
        return text;
    // Not UTF-8: the bytes of a folder named in another encoding, or Latin-1 of old.
    const QString named = QFile::decodeName(stored);
    if (QFile::encodeName(named) == stored && QFileInfo::exists(named))
        return named;
    return QString::fromLatin1(stored);
}
