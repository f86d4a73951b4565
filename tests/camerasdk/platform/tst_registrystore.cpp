#include "camerasdk/platform/RegistryStore.h"
#include "tests/support/TestMain.h"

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
        RegistryStore::setFilePath(m_dir->filePath("sub/registry.ini").toStdString());
    }
    void cleanup()
    {
        RegistryStore::setFilePath({});
        RegistryStore::setUnopenable(false);
        delete m_dir;
    }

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
        QVERIFY(text.contains("Color Correct Enable =dword:1\n"));
        QVERIFY(text.contains("Gamma=sz:120\n"));
        QVERIFY(text.contains("Contrast=bin:0102\n"));
        QVERIFY(!QFile::exists(m_dir->filePath("sub/registry.ini.tmp")));
    }

    void environmentPath()
    {
        RegistryStore::setFilePath({});
        qputenv("VANTACAM_REGISTRY", m_dir->filePath("env.ini").toUtf8());
        QCOMPARE(QString::fromStdString(RegistryStore::filePath()), m_dir->filePath("env.ini"));
        qunsetenv("VANTACAM_REGISTRY");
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
        QCOMPARE(RegistryStore::openKey("k", true), -1);
        RegistryStore::setUnopenable(false);
        const int h = RegistryStore::openKey("k", true);
        QVERIFY(h >= 0);
        RegistryStore::close(h);
        QFile::setPermissions(m_dir->filePath("sub/registry.ini"), QFile::ReadOwner);
        if (QFileInfo(m_dir->filePath("sub/registry.ini")).isWritable())
            QSKIP("running as a user that ignores file permissions");
        QCOMPARE(RegistryStore::openKey("k", true), -1);
    }
};

CORVANE_TEST_MAIN(TestRegistryStore)
#include "tst_registrystore.moc"
