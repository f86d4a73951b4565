/*
 * Tests the store that keeps registry keys and typed values in a text file, both through its
 * functions and by looking at the file's bytes. Keys are opened to a handle, with -1 for failure;
 * values are read through that handle, while the seed functions take the key's name. The file path
 * and the unopenable switch are static state shared by all tests, so init points the store at a
 * new temporary file and cleanup resets both.
 */
#include "camerasdk/platform/RegistryStore.h"
#include "tests/support/TestMain.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using camdriver::RegistryStore;

class TestRegistryStore : public QObject
{
    Q_OBJECT
    QTemporaryDir* m_dir = nullptr;

private slots:
    void init()
    {
        m_dir = new QTemporaryDir;
        // The folder "sub" does not exist yet, so the first write also has to create it.
        RegistryStore::setFilePath(m_dir->filePath("sub/registry.ini").toStdString());
    }
    void cleanup()
    {
        RegistryStore::setFilePath({});
        // A failed check leaves a test function early, so the switch is reset here as well as in
        // the test that sets it.
        RegistryStore::setUnopenable(false);
        delete m_dir;
    }

    // Writes one value of each type and checks both the answers and the file's text. The seeds go
    // in by key name while h is open, and h must see them.
    void typedValuesRoundTrip()
    {
        const std::string key = "Software\\Quorvenix\\HV615\\setupa";
        QCOMPARE(RegistryStore::openKey(key, false), -1); // missing, not created
        const int h = RegistryStore::openKey(key, true);
        QVERIFY(h >= 0);
        QVERIFY(RegistryStore::setDword(h, "Color Correct Enable ", 1));
        QVERIFY(RegistryStore::seedString(key, "Gamma", "120"));
        QVERIFY(RegistryStore::seed(key, "Contrast", RegistryStore::Type::Binary, {1, 2}));
        RegistryStore::Value v = RegistryStore::queryValue(h, "Color Correct Enable ");
        QVERIFY(v.exists);
        QCOMPARE(v.type, RegistryStore::Type::Dword);
        QCOMPARE(v.size, 4u);
        // The trailing space is part of the name, so the same name without it is a different,
        // missing value.
        QVERIFY(!RegistryStore::queryValue(h, "Color Correct Enable").exists);
        v = RegistryStore::queryValue(h, "Gamma");
        QCOMPARE(v.type, RegistryStore::Type::String);
        v = RegistryStore::queryValue(h, "Contrast");
        QCOMPARE(v.type, RegistryStore::Type::Binary);
        QCOMPARE(v.size, 2u);
        RegistryStore::close(h);
        QFile f(m_dir->filePath("sub/registry.ini"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray text = f.readAll();
        QVERIFY(text.contains("[Software\\Quorvenix\\HV615\\setupa]\n"));
        // A dword is written in decimal, a string as plain text after "sz:", and binary as two hex
        // digits per byte, so {1, 2} becomes 0102.
        QVERIFY(text.contains("Color Correct Enable =dword:1\n"));
        QVERIFY(text.contains("Gamma=sz:120\n"));
        QVERIFY(text.contains("Contrast=bin:0102\n"));
        // No temporary file may be left beside the store once the writes are done.
        QVERIFY(!QFile::exists(m_dir->filePath("sub/registry.ini.tmp")));
    }

    // Every key, name and text the store writes reads back the same, also after later writes
    // rewrote the file.
    void roundTrip_data()
    {
        QTest::addColumn<QByteArray>("key");
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("plain") << QByteArray("Software\\Quorvenix\\HV615\\setupa") << QByteArray("Gamma ")
                               << QByteArray("120");
        // This row and those below put characters that structure the file, such as line ends, "="
        // and brackets, into the key, the name and the text. Written unescaped, they would split a
        // line or change its meaning.
        QTest::newRow("trailing carriage return") << QByteArray("k\r") << QByteArray("n\r") << QByteArray("abc\r");
        QTest::newRow("line feeds") << QByteArray("k\n") << QByteArray("a\nb") << QByteArray("\nx\n");
        QTest::newRow("equals") << QByteArray("k=1") << QByteArray("a=b") << QByteArray("=x=y");
        QTest::newRow("brackets") << QByteArray("[k]") << QByteArray("[x]") << QByteArray("[x]");
        // A bracket followed by a letter looks like an escape sequence but is ordinary data here,
        // and has to come back literally.
        QTest::newRow("escape-like") << QByteArray("[o") << QByteArray("[e") << QByteArray("[c[[n");
    }
    void roundTrip()
    {
        QFETCH(QByteArray, key);
        QFETCH(QByteArray, name);
        QFETCH(QByteArray, text);
        QVERIFY(RegistryStore::seedString(key.toStdString(), name.toStdString(), text.toStdString()));
        const int h = RegistryStore::openKey(key.toStdString(), false);
        QVERIFY(h >= 0);
        // The second pass rewrites a file that was itself the result of a rewrite, so an escape
        // applied twice or dropped would show up.
        for (uint32_t n = 1; n <= 2; ++n) {
            QVERIFY(RegistryStore::setDword(h, "other", n));
            const RegistryStore::Value v = RegistryStore::queryValue(h, name.toStdString());
            QVERIFY(v.exists);
            QCOMPARE(v.type, RegistryStore::Type::String);
            // The length comes from the stored data, which holds the text without a terminating
            // zero: "120" is three bytes.
            QCOMPARE(QByteArray(reinterpret_cast<const char*>(v.data.data()), int(v.data.size())), text);
            // A dword comes back as four bytes, lowest first, so n = 2 reads as {2, 0, 0, 0}.
            QCOMPARE(RegistryStore::queryValue(h, "other").data, (std::vector<uint8_t>{uint8_t(n), 0, 0, 0}));
        }
        RegistryStore::close(h);
    }

    // A damaged line is left out and never turns into a key; a write lands where it was asked.
    void damagedLine()
    {
        const QString file = m_dir->filePath("sub/registry.ini");
        // The test writes the file before the store has run, so it has to make the folder itself.
        QVERIFY(QDir().mkpath(m_dir->filePath("sub")));
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // The second line looks like a key but has extra carriage returns after its bracket. Taken
        // for a key, it would draw the values written below away from K.
        f.write("[K]\n[a=sz:b]\r\r\r\n");
        f.close();
        const int h = RegistryStore::openKey("K", false);
        QVERIFY(h >= 0);
        QVERIFY(RegistryStore::setDword(h, "Exposure", 7));
        // The second write works on the file as the first one left it, so a section shifted by the
        // first rewrite would be noticed here.
        QVERIFY(RegistryStore::setDword(h, "Gain", 8));
        QCOMPARE(RegistryStore::queryValue(h, "Exposure").data, (std::vector<uint8_t>{7, 0, 0, 0}));
        QCOMPARE(RegistryStore::openKey("a=sz:b", false), -1);
        RegistryStore::close(h);
    }

    // A key line without its "]" starts a section of its own: its entries belong to no key,
    // not to the key before it, and the lines stay in the file through later writes.
    void keyLineWithoutBracket()
    {
        const QString file = m_dir->filePath("sub/registry.ini");
        QVERIFY(QDir().mkpath(m_dir->filePath("sub")));
        // The missing "]" makes the first line invalid as a key. The Exposure=120 below it must
        // not show up in the Camera section, which comes just before it in the file.
        const QByteArray damaged = "[Software\\Telvaro\\Other\nExposure=dword:120\n";
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("before=dword:1\n[Software\\Telvaro\\Camera]\nGain=dword:4\n" + damaged);
        f.close();
        const int camera = RegistryStore::openKey("Software\\Telvaro\\Camera", false);
        QVERIFY(camera >= 0);
        QVERIFY(!RegistryStore::queryValue(camera, "Exposure").exists);
        // An entry ahead of the first key line belongs to no key either.
        QVERIFY(!RegistryStore::queryValue(camera, "before").exists);
        QCOMPARE(RegistryStore::queryValue(camera, "Gain").data, (std::vector<uint8_t>{4, 0, 0, 0}));
        QVERIFY(RegistryStore::setDword(camera, "Exposure", 300));
        // 300 is 1 * 256 + 44, so the bytes are 44, 1, 0, 0. The value differs from the stray 120,
        // which shows that the new entry is the one being read.
        QCOMPARE(RegistryStore::queryValue(camera, "Exposure").data, (std::vector<uint8_t>{44, 1, 0, 0}));
        RegistryStore::close(camera);
        QCOMPARE(RegistryStore::openKey("Software\\Telvaro\\Other", false), -1);

        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray text = f.readAll();
        QVERIFY(text.startsWith("before=dword:1\n"));
        // The new entry goes at the end of its own section, ahead of the damaged lines. Appended
        // to the end of the file, it would belong to no key.
        QVERIFY(text.contains("[Software\\Telvaro\\Camera]\nGain=dword:4\nExposure=dword:300\n"));
        // Both damaged lines must still stand together and unchanged.
        QVERIFY(text.contains(damaged));
    }

    // A value the file cannot hold as it is (a 2-byte dword would read back as binary) is
    // reported as not written and leaves the file as it was.
    void unreadableWriteFails()
    {
        // A dword needs exactly four bytes; two are refused, and the next line shows that four are
        // accepted for the same key.
        QVERIFY(!RegistryStore::seed("k", "short", RegistryStore::Type::Dword, {1, 2}));
        QVERIFY(RegistryStore::seed("k", "whole", RegistryStore::Type::Dword, {1, 2, 3, 4}));
        const int h = RegistryStore::openKey("k", false);
        QVERIFY(h >= 0);
        // The successful write after the refused one must not bring the refused value into the
        // file.
        QVERIFY(!RegistryStore::queryValue(h, "short").exists);
        RegistryStore::close(h);
    }

    // With no path set by the program, VANTACAM_REGISTRY names the file. Once that is unset too,
    // the path is vantacam/registry.ini under XDG_CONFIG_HOME.
    void environmentPath()
    {
        // Clears the path set by init, so that the environment decides.
        RegistryStore::setFilePath({});
        qputenv("VANTACAM_REGISTRY", m_dir->filePath("env.ini").toUtf8());
        QCOMPARE(QString::fromStdString(RegistryStore::filePath()), m_dir->filePath("env.ini"));
        qunsetenv("VANTACAM_REGISTRY");
        // Kept so that the variable can be restored, or removed again if it was not set.
        const QByteArray xdg = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", m_dir->path().toUtf8());
        QCOMPARE(QString::fromStdString(RegistryStore::filePath()), m_dir->filePath("vantacam/registry.ini"));
        if (xdg.isNull())
            qunsetenv("XDG_CONFIG_HOME");
        else
            qputenv("XDG_CONFIG_HOME", xdg);
    }

    void unopenableStores()
    {
        RegistryStore::setUnopenable(true);
        // The switch makes opening fail even when the key may be created.
        QCOMPARE(RegistryStore::openKey("k", true), -1);
        RegistryStore::setUnopenable(false);
        const int h = RegistryStore::openKey("k", true);
        QVERIFY(h >= 0);
        RegistryStore::close(h);
        QFile::setPermissions(m_dir->filePath("sub/registry.ini"), QFile::ReadOwner);
        // A user such as root can write despite the read-only mode, and the check below would then
        // prove nothing.
        if (QFileInfo(m_dir->filePath("sub/registry.ini")).isWritable())
            QSKIP("running as a user that ignores file permissions");
        // The key already exists from the step above, yet opening it for creation fails because
        // the file cannot be written.
        QCOMPARE(RegistryStore::openKey("k", true), -1);
    }
};

CORVANE_TEST_MAIN(TestRegistryStore)
#include "tst_registrystore.moc"
