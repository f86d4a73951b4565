#include "framework/module/KeptTexts.h"

#include "tests/support/SettingsSandbox.h"
#include "tests/support/TestMain.h"
#include "tests/support/TmpfsMount.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {
std::optional<QStringList> texts(const QStringList& list)
{
    return list;
}

KeptTexts::Key notesKey()
{
    KeptTexts::Key key;
    key.module = "Capillaroscopy";
    key.database = "/data/CorvaneData.dbb2";
    key.caseId = 3;
    key.examination = "05-03-2014 14.22";
    return key;
}

KeptTexts::Key commentsKey()
{
    KeptTexts::Key key = notesKey();
    key.kind = KeptTexts::Kind::Comments;
    key.place = "R4";
    key.fileName = "a.txt";
    return key;
}
}

class TestKeptTexts : public QObject
{
    Q_OBJECT
    SettingsSandbox* m_sandbox = nullptr;
    QString m_path;

private slots:
    void init()
    {
        m_sandbox = new SettingsSandbox;
        m_path = m_sandbox->path() + "/profile/kept.json";
    }
    void cleanup() { delete m_sandbox; }

    void theProfileFolderHoldsThem()
    {
        QCOMPARE(QFileInfo(KeptTexts::profileFile()).absolutePath(),
            QFileInfo(m_sandbox->settingsFile()).absolutePath());
        QVERIFY(KeptTexts::ofProfile().keep(notesKey(), {"typed"}));
        QVERIFY(QFile::exists(KeptTexts::profileFile()));
    }

    // What one run kept, the next reads back, key by key; the file is the owner's alone and
    // goes once nothing is kept.
    void keptTextsSurviveARestart()
    {
        {
            KeptTexts kept(m_path);
            QVERIFY(kept.keep(notesKey(), {"notes", "", "anamnesis", "", "Dr. X"}));
            QVERIFY(kept.keep(commentsKey(), {QString::fromUtf8("Kommentar \xc3\xa4\n zwei")}));
            QVERIFY(kept.keep(notesKey(), {"notes, changed", "", "anamnesis", "", "Dr. X"}));
        }
        QCOMPARE(QFile::permissions(m_path) & 0x0077, QFileDevice::Permissions());
        {
            KeptTexts next(m_path);
            QCOMPARE(next.find(notesKey()), texts({"notes, changed", "", "anamnesis", "", "Dr. X"}));
            QCOMPARE(next.find(commentsKey()), texts({QString::fromUtf8("Kommentar \xc3\xa4\n zwei")}));
            QVERIFY(next.keptThisRun().isEmpty());
            QVERIFY(next.forget(notesKey()));
        }
        KeptTexts last(m_path);
        QVERIFY(!last.find(notesKey()));
        QVERIFY(last.find(commentsKey()));
        QVERIFY(last.forget(commentsKey()));
        QVERIFY(!QFile::exists(m_path));
    }

    // A text is found only by its whole key.
    void keysAreWhole_data()
    {
        QTest::addColumn<int>("part");
        QTest::newRow("module") << 0;
        QTest::newRow("case database") << 1;
        QTest::newRow("case") << 2;
        QTest::newRow("examination") << 3;
        QTest::newRow("kind") << 4;
        QTest::newRow("finger") << 5;
        QTest::newRow("file name") << 6;
    }
    void keysAreWhole()
    {
        QFETCH(int, part);
        KeptTexts::Key other = commentsKey();
        switch (part) {
        case 0: other.module = "Capillaroscopy Perlan"; break;
        case 1: other.database = "/other/CorvaneData.dbb2"; break;
        case 2: other.caseId = 4; break;
        case 3: other.examination = "05-03-2014 14.23"; break;
        case 4: other.kind = KeptTexts::Kind::Notes; break;
        case 5: other.place = "R5"; break;
        case 6: other.fileName = "b.txt"; break;
        }
        KeptTexts kept(m_path);
        QVERIFY(kept.keep(commentsKey(), {"first"}));
        QVERIFY(!kept.find(other));
        QVERIFY(kept.keep(other, {"second"}));
        QVERIFY(kept.forget(other));
        QCOMPARE(KeptTexts(m_path).find(commentsKey()), texts({"first"}));
    }

    // Exit asks about this run's texts only; discarding them leaves the earlier runs' kept,
    // and what the closing stores would keep afterwards is dropped too.
    void discardingThisRun()
    {
        KeptTexts::Key earlier = notesKey();
        earlier.examination = "01-01-2014 08.00";
        QVERIFY(KeptTexts(m_path).keep(earlier, {"from the run before"}));
        KeptTexts kept(m_path);
        QVERIFY(kept.keep(notesKey(), {"typed now"}));
        QVERIFY(kept.keep(earlier, {"from the run before", "changed now"}));
        QCOMPARE(kept.keptThisRun(), (QList<KeptTexts::Key> {earlier, notesKey()}));

        KeptTexts again(m_path);
        QVERIFY(again.keep(notesKey(), {"typed now"}));
        QVERIFY(again.discardThisRun());
        QVERIFY(again.keep(commentsKey(), {"while closing"}));
        QVERIFY(again.keptThisRun().isEmpty());
        KeptTexts next(m_path);
        QVERIFY(!next.find(notesKey()));
        QVERIFY(!next.find(commentsKey()));
        QCOMPARE(next.find(earlier), texts({"from the run before", "changed now"}));
    }

    void deletedExaminationsAndCasesTakeTheirTexts()
    {
        KeptTexts kept(m_path);
        KeptTexts::Key otherCase = notesKey();
        otherCase.caseId = 9;
        QVERIFY(kept.keep(notesKey(), {"n"}));
        QVERIFY(kept.keep(commentsKey(), {"c"}));
        QVERIFY(kept.keep(otherCase, {"o"}));
        QVERIFY(kept.forgetExamination(notesKey().database, notesKey().caseId, "another examination"));
        QCOMPARE(kept.keptThisRun().size(), 3);
        QVERIFY(kept.forgetExamination(notesKey().database, notesKey().caseId, notesKey().examination));
        QCOMPARE(kept.keptThisRun(), (QList<KeptTexts::Key> {otherCase}));
        QVERIFY(kept.forgetCase("/other/CorvaneData.dbb2", 9));
        QVERIFY(kept.forgetCase(otherCase.database, 9));
        QVERIFY(!QFile::exists(m_path));
    }

    // A file this version cannot read is put aside, never written over.
    void anUnreadableFileIsPutAside()
    {
        QDir().mkpath(QFileInfo(m_path).absolutePath());
        QFile file(m_path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("{\"format\": \"something else\"}");
        file.close();
        KeptTexts kept(m_path);
        QVERIFY(kept.keptThisRun().isEmpty());
        QVERIFY(kept.keep(notesKey(), {"typed"}));
        const QStringList aside = QDir(QFileInfo(m_path).absolutePath()).entryList({"kept.json.unreadable-*"});
        QCOMPARE(aside.size(), 1);
        QFile putAside(QFileInfo(m_path).absolutePath() + "/" + aside.first());
        QVERIFY(putAside.open(QIODevice::ReadOnly));
        QCOMPARE(putAside.readAll(), QByteArray("{\"format\": \"something else\"}"));
        QVERIFY(KeptTexts(m_path).find(notesKey()));
    }

    // A full disk under the profile: the texts stay kept while the program runs, the boxes
    // say so, and once there is room the file takes them.
    void aFileTheDiskRefuses()
    {
        TmpfsMount disk(256 * 1024);
        if (!disk.isMounted())
            QSKIP("mounting a small disk needs root");
        const QString path = disk.path() + "/kept.json";
        KeptTexts kept(path);
        QVERIFY(kept.keptSentence().startsWith("They are kept until they are stored, also when"));
        QVERIFY(disk.fill());
        QVERIFY(!kept.keep(notesKey(), {"typed"}));
        QVERIFY(!kept.isWritten());
        QCOMPARE(kept.find(notesKey()), texts({"typed"}));
        QCOMPARE(kept.keptThisRun(), (QList<KeptTexts::Key> {notesKey()}));
        QVERIFY2(kept.keptSentence().startsWith("They are kept only while the program runs: ")
                && kept.keptSentence().contains(QDir::toNativeSeparators(path))
                && kept.keptSentence().endsWith(StorageProblem::sentence(StorageProblem::Kind::Full)),
            qPrintable(kept.keptSentence()));
        QVERIFY(!kept.writeAgain());
        QVERIFY(QFile::remove(disk.path() + "/filler"));
        QVERIFY(kept.writeAgain());
        QVERIFY(kept.isWritten());
        QCOMPARE(KeptTexts(path).find(notesKey()), texts({"typed"}));
    }
};

CORVANE_TEST_MAIN(TestKeptTexts)
#include "tst_kepttexts.moc"
