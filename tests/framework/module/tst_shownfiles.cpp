// The picture list's folder kept in step with the rows of one place: rows added at the end
// are the only ones read again, anything else rewrites the folder as before.
#include "framework/module/ModuleDataBase.h"
#include "tests/support/TestHelpers.h"
#include "tests/support/TestMain.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {
// A data object whose rows are a list the test changes; it counts what is read.
class ListedData : public ModuleDataBase
{
public:
    using ModuleDataBase::ModuleDataBase;
    // Runs parallel to contents: the same index is the same row, and a name may occur twice.
    QStringList names;
    QList<QByteArray> contents;
    // With readOne this tells the two ways of reading apart: a rewrite raises the count, an added
    // row leaves its name in readOne.
    int readAllCount = 0;
    QStringList readOne;

    // Passes the names with two readers and lets showFiles pick between them. The default place
    // stays the same, so repeated calls differ only in their rows.
    void show(const QString& place = QStringLiteral("1/exam/R5"))
    {
        QVERIFY(showFiles(place, names, [this] { ++readAllCount; return contents; },
            [this](const QString& name) {
                readOne << name;
                // Finds the first row of that name. For a name stored twice this would be the
                // older data, so the "twice" case can only get its "A2" from the full read.
                return contents.at(names.indexOf(name));
            }));
    }
    void add(const QString& name, const QByteArray& content)
    {
        names << name;
        contents << content;
    }
    void forget() { forgetShownFiles(); }

    // The overrides from here on are stubs; the tests work through show and forget.
    void openCase(int) override {}
    void openExamination(QString) override {}
    bool newExamination() override { return true; }
    bool deleteCurrentExamination() override { return true; }
    int writeFile(QString, QByteArray) override { return 0; }
    int deleteFile(QString) override { return 0; }
    LaidOut getFiles() override { return {}; }
    int amountOfFilesToExport() override { return 0; }
    QString exportCaseToDir(QString) override { return QString(); }
    QString getName() override { return QStringLiteral("Listed"); }
};
}

class TestShownFiles : public QObject
{
    Q_OBJECT
    QTemporaryDir m_tmp;

    QStringList listed() const { return QDir(m_tmp.path()).entryList(QDir::Files, QDir::Name); }

private slots:
    // The directory outlives a single test, and files left by the one before would count as
    // strangers in the folder.
    void init()
    {
        for (const QString& name : listed())
            QFile::remove(m_tmp.filePath(name));
    }

    void addedRowsAreTheOnlyOnesRead()
    {
        ListedData data(m_tmp.path() + "/");
        data.add("a.jpg", "A");
        // This row is expected to stay out of the folder, while b.txt, which has b.jpg beside it,
        // is written.
        data.add("report.txt", "notes");
        data.show();
        QCOMPARE(data.readAllCount, 1);
        data.add("b.jpg", "B");
        data.add("b.txt", "x\ny");
        data.show();
        QCOMPARE(data.readAllCount, 1);
        QCOMPARE(data.readOne, (QStringList {"b.jpg", "b.txt"}));
        QCOMPARE(listed(), (QStringList {"a.jpg", "b.jpg", "b.txt"}));
        // Texts get \r\n line ends in the folder: the three bytes of "x\ny" become four.
        QCOMPARE(readAll(m_tmp.filePath("b.txt")), QByteArray("x\r\ny"));
        // Nothing new: nothing read, nothing written.
        data.show();
        QCOMPARE(data.readAllCount, 1);
        // Still the two names from the previous call.
        QCOMPARE(data.readOne.size(), 2);
    }

    void anythingElseRewritesTheFolder_data()
    {
        QTest::addColumn<QString>("change");
        QTest::newRow("another place") << "place";
        QTest::newRow("a row removed") << "removed";
        QTest::newRow("a name stored twice") << "twice";
        QTest::newRow("a file changed in the folder") << "edited";
        QTest::newRow("a file removed from the folder") << "deleted";
        QTest::newRow("a stranger in the folder") << "stranger";
        QTest::newRow("a row's data changed") << "forgotten";
    }
    // Every case shows the same two rows, changes one thing and shows again. The second call must
    // read everything once more and read no row singly.
    void anythingElseRewritesTheFolder()
    {
        QFETCH(QString, change);
        ListedData data(m_tmp.path() + "/");
        data.add("a.jpg", "A");
        data.add("b.jpg", "B");
        data.show();
        QString place = "1/exam/R5";
        if (change == "place") {
            place = "1/exam/L2";
        } else if (change == "removed") {
            // Takes the first row away, so the names shown before are no longer the start of the
            // new list.
            data.names.removeFirst();
            data.contents.removeFirst();
        } else if (change == "twice") {
            // Added at the end, but under a name already listed, so it is not a plain addition.
            // The later row wins and a.jpg holds "A2".
            data.add("a.jpg", "A2");
        } else if (change == "edited") {
            writeFile(m_tmp.filePath("a.jpg"), "edited by hand");
        } else if (change == "deleted") {
            QFile::remove(m_tmp.filePath("b.jpg"));
        } else if (change == "stranger") {
            writeFile(m_tmp.filePath("c.jpg"), "C");
        } else {
            // Only the bytes change. The names are the same as before, so forget has to say that
            // the shown files are out of date.
            data.contents[0] = "A2";
            data.forget();
        }
        data.show(place);
        QCOMPARE(data.readAllCount, 2);
        QVERIFY(data.readOne.isEmpty());
        // The stranger c.jpg is not among these, so the rewrite must also remove files that belong
        // to no row.
        const QStringList expectedNames = change == "removed" ? QStringList {"b.jpg"} : QStringList {"a.jpg", "b.jpg"};
        QCOMPARE(listed(), expectedNames);
        const QByteArray expected = change == "twice" || change == "forgotten" ? "A2" : "A";
        if (change != "removed")
            QCOMPARE(readAll(m_tmp.filePath("a.jpg")), expected);
    }
};

CORVANE_TEST_MAIN(TestShownFiles)
#include "tst_shownfiles.moc"
