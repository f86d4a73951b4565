#include "app/folders/FileNameCodec.h"
#include "framework/ui/DesktopOpener.h"
#include "tests/support/TestHelpers.h"
#include "tests/support/TestMain.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTextDecoder>
#include <QTextEncoder>

#include <sys/stat.h>

class TestFileNameCodec : public QObject
{
    Q_OBJECT

    QTextCodec* const utf8 = QTextCodec::codecForMib(106);
    QTextCodec* codec = nullptr;

    // Decoded in two pieces at every point, through one decoder, as a stream reads it.
    static QStringList inPieces(QTextCodec* with, const QByteArray& bytes)
    {
        QStringList decoded;
        for (int split = 0; split <= bytes.size(); ++split) {
            QTextDecoder decoder(with);
            const QString first = decoder.toUnicode(bytes.left(split));
            decoded << first + decoder.toUnicode(bytes.mid(split));
        }
        return decoded;
    }

private slots:
    void initTestCase()
    {
        FileNameCodec::install();
        codec = QTextCodec::codecForLocale();
        QVERIFY(codec->mibEnum() != 106);
    }

    void bytes_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("utf8");
        QTest::newRow("plain") << QByteArray("Skin/2024") << true;
        QTest::newRow("accents and signs") << QByteArray("K\xc3\xa4se \xe2\x82\xac \xf0\x9f\x93\xb7") << true;
        QTest::newRow("a mark in the middle") << QByteArray("a\xef\xbb\xbf" "b") << true;
        QTest::newRow("a Latin-1 name") << QByteArray("K\xe4se") << false;
        QTest::newRow("a lone byte") << QByteArray("\xff") << false;
        QTest::newRow("cut short") << QByteArray("ab\xe2\x82z") << false;
        QTest::newRow("overlong") << QByteArray("\xc0\xaf") << false;
        QTest::newRow("an encoded surrogate") << QByteArray("\xed\xa0\x80") << false;
        QTest::newRow("above the last code point") << QByteArray("\xf4\x90\x80\x80") << false;
        QTest::newRow("a leading mark") << QByteArray("\xef\xbb\xbfname") << true;
    }

    // Every name decodes and comes back as its bytes; UTF-8 reads as Qt reads it, in one
    // piece or in two (a leading mark goes only from a stream, as with Qt).
    void bytes()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, utf8);
        const QString decoded = QFile::decodeName(bytes);
        QCOMPARE(QFile::encodeName(decoded), bytes);
        QCOMPARE(QString(decoded).toLocal8Bit(), bytes);
        // Handed to the desktop, a file of that name is named by its bytes too.
        const QUrl url = DesktopOpener::urlOfFile("/f/" + decoded);
        QCOMPARE(QByteArray::fromPercentEncoding(url.toEncoded()), "file:///f/" + bytes);
        if (utf8 && !bytes.startsWith("\xef\xbb\xbf"))
            QCOMPARE(decoded, QString::fromUtf8(bytes));
        const QStringList pieces = inPieces(codec, bytes);
        if (utf8) {
            QCOMPARE(pieces, inPieces(this->utf8, bytes));
        } else {
            for (const QString& piece : pieces)
                QCOMPARE(piece, decoded);
        }
        QTextEncoder encoder(codec, QTextCodec::IgnoreHeader);
        const QByteArray first = encoder.fromUnicode(decoded.left(decoded.size() / 2));
        QCOMPARE(first + encoder.fromUnicode(decoded.mid(decoded.size() / 2)), bytes);
    }

    // Written as a stream, text is Qt's UTF-8: a mark first when asked, a pair of surrogates
    // split between pieces whole.
    void writesAsQtDoes()
    {
        const QString text = QString::fromUtf8("\xf0\x9f\x93\xb7 x");
        for (const QTextCodec::ConversionFlags flags : { QTextCodec::DefaultConversion, QTextCodec::IgnoreHeader }) {
            QByteArray written[2];
            for (int i = 0; i < 2; ++i) {
                QTextEncoder encoder(i == 0 ? codec : utf8, flags);
                written[i] = encoder.fromUnicode(text.left(1));
                written[i] += encoder.fromUnicode(text.mid(1));
            }
            QCOMPARE(written[0], written[1]);
        }
        QCOMPARE(QString(QChar(0xd800)).toLocal8Bit(), QString(QChar(0xd800)).toUtf8());
    }

    // Qt lists and opens a name that is not UTF-8, once the codec is the locale's.
    void qtReachesEveryName()
    {
        QTemporaryDir dir;
        const QByteArray name = "K\xe4se";
        QVERIFY(::mkdir((QFile::encodeName(dir.path()) + "/" + name).constData(), 0777) == 0);
        const QStringList listed = QDir(dir.path()).entryList(QDir::AllDirs | QDir::NoDotAndDotDot);
        QCOMPARE(listed.size(), 1);
        writeFile(dir.path() + "/" + listed.first() + "/x.jpg", "x");
        QCOMPARE(readAll(QFile::decodeName(QFile::encodeName(dir.path()) + "/" + name + "/x.jpg")), QByteArray("x"));
    }
};

CORVANE_TEST_MAIN(TestFileNameCodec)
#include "tst_filenamecodec.moc"
