#pragma once
#include <QTextCodec>

// The program's locale codec: UTF-8, except that a byte which is not part of valid UTF-8
// decodes to a lone surrogate (U+DC80 to U+DCFF) and encodes back to itself. Qt decodes
// file names with the locale codec and lists no entry whose name it cannot decode; with
// this one every name decodes and encodes back to its own bytes, so a folder named in
// another encoding gets its row in the tree and QFile, QDir and the tree reach it like any
// other. Valid UTF-8 reads and writes exactly as with Qt's own UTF-8 codec, also through
// a QTextStream that decodes it in pieces.
class FileNameCodec : public QTextCodec
{
public:
    // Makes it the locale codec; once, before names are read.
    static void install();

    QByteArray name() const override;
    QList<QByteArray> aliases() const override;
    int mibEnum() const override;

protected:
    QString convertToUnicode(const char* in, int length, ConverterState* state) const override;
    QByteArray convertFromUnicode(const QChar* in, int length, ConverterState* state) const override;
};
