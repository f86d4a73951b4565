/*
 * Checks the data object behind the body map: its views and moles, lookups at the hover point,
 * storing, replacing and deleting pictures, and the export of a case to folders. A test opens a
 * case with openWith(), puts rows in place through store() or the database, points the data object
 * at a view and mole with at(), and then acts through the data object. What must stay is checked
 * as closely as what must change, so many tests keep a second mole, view or examination beside the
 * one acted on. The fixed clock set in init() makes the names of export folders predictable.
 */
#include "modules/dermatoscopy/data/DermoModuleDataDermo.h"

#include "framework/settings/AppSettings.h"
#include "modules/dermatoscopy/database/DermoDatabase.h"
#include "tests/modules/dermatoscopy/support/DermoFixture.h"
#include "tests/support/TestHelpers.h"
#include "tests/support/TestMain.h"
#include "tests/support/TmpfsMount.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QSignalSpy>

namespace {
// Oldest first, which is the order the data tables below use for their columns; openWith() without
// a name opens the newest one given.
const QStringList Exams = {"01-01-2024 10.00", "01-02-2024 10.00", "01-03-2024 10.00"};
const QPoint Mole(50, 50);

// Opens up the inherited position, so that a test can choose view and point without the steps of
// the user interface.
class Data : public DermoModuleDataDermo
{
public:
    using DermoModuleDataDermo::DermoModuleDataDermo;
    void at(int view, QPoint point)
    {
        currentViewId = view;
        currentX = point.x();
        currentY = point.y();
    }
    // The hover point is kept apart from the current point, so the two can differ, as
    // hoverLookups() needs.
    void hover(QPoint point) { hoverPoint = point; }
};

// Sorted by name with capitals before small letters, so "A1.wav" and "Image view nr.0.png" stand
// before "a-x.jpg" in the expected lists. A folder that does not exist gives an empty list.
QStringList entries(const QString& path)
{
    return QDir(path).entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name);
}
}

class TestDermoModuleDataDermo : public QObject
{
    Q_OBJECT
    DermoFixture* f = nullptr;
    // Owned by the fixture and valid until cleanup() deletes that.
    DermoDatabase* db = nullptr;
    Data* data = nullptr;
    int caseId = 0;

    // An empty name means the examination that openCase() made current. Gender matters for the
    // choice of the body maps and for nothing else in these tests.
    void openWith(const QStringList& examinations, int gender = 0, const QString& exam = QString())
    {
        caseId = f->addCase(examinations, "512", gender);
        data->openCase(caseId);
        data->openExamination(exam.isEmpty() ? data->getCurrentExamination() : exam);
    }
    // Stores past the data object, so neither its check of names nor that of the signature
    // applies. The flag is written as 0 in place of one already at that point; a test that wants
    // another flag there must write it after this call.
    void store(const QString& exam, int view, QPoint point, const QString& name, const QByteArray& content = "x")
    {
        QVERIFY(db->writeFileToDatabase(caseId, exam, view, point.x(), point.y(), name, content));
        QVERIFY(db->writeFlags(caseId, exam, view, point.x(), point.y(), 0));
    }
    // Looks for the exact point and knows no tolerance. -1 means that no mole is stored there,
    // which keeps a missing mole apart from one with flag 0. Points and flags come back as two
    // lists with matching positions.
    int flagOf(const QString& exam, int view = 2, QPoint point = Mole)
    {
        QList<int> flags;
        const QList<QPoint> points = db->getFlags(caseId, exam, view, &flags);
        const int i = points.indexOf(point);
        return i < 0 ? -1 : flags.at(i);
    }

private slots:
    void init()
    {
        f = new DermoFixture;
        db = f->database;
        data = new Data(db, f->tempFolder());
        // A time with seconds, because the name of an export folder includes them.
        data->setClock([] { return QDateTime(QDate(2025, 6, 15), QTime(9, 41, 58)); });
    }
    void cleanup()
    {
        delete data;
        delete f;
    }

    void bodyPictures_data()
    {
        QTest::addColumn<int>("gender");
        QTest::addColumn<QVariant>("genitals");
        QTest::addColumn<QList<int>>("pictures");
        QTest::newRow("male, genitals shown") << 1 << QVariant(true) << QList<int>{0, 1};
        QTest::newRow("male, genitals hidden") << 1 << QVariant(false) << QList<int>{2, 3};
        // An invalid QVariant leaves the setting unwritten, and the answer is then the same as for
        // hidden.
        QTest::newRow("male, setting absent") << 1 << QVariant() << QList<int>{2, 3};
        QTest::newRow("female, shown") << 0 << QVariant(true) << QList<int>{4, 5};
        QTest::newRow("gender 2") << 2 << QVariant(false) << QList<int>{4, 5};
    }
    void bodyPictures()
    {
        QFETCH(int, gender);
        QFETCH(QVariant, genitals);
        QFETCH(QList<int>, pictures);
        openWith({Exams[0]}, gender);
        // Written after the case has been opened, so the setting has to be read when the pictures
        // are asked for and not remembered from opening.
        if (genitals.isValid())
            AppSettings().setValue("Capillaroscopy Perlan/genitals", genitals);
        QCOMPARE(data->getBodyMapPictures(), pictures);
        // There are six pictures, 0 to 5; a number on either side of that range gives a null
        // picture and no error.
        for (int i = 0; i < 6; ++i)
            QVERIFY(!data->getBodyMap(i).isNull());
        QVERIFY(data->getBodyMap(6).isNull());
        QVERIFY(data->getBodyMap(-1).isNull());
        QCOMPARE(data->getViews().at(0).picture.toImage(), data->getBodyMap(pictures.at(0)).toImage());
    }

    void views()
    {
        openWith({Exams[0]});
        store(Exams[0], 0, Mole, "a.jpg");
        store(Exams[0], 0, QPoint(200, 200), "b.jpg");
        QList<ViewRecord> records = data->getViews();
        // The two body maps are listed even when nothing is stored on them, so stored views start
        // at position 2.
        QCOMPARE(records.size(), 2);
        QCOMPARE(records.at(0).imageId, 0);
        QCOMPARE(records.at(0).count, 2);
        QCOMPARE(records.at(1).count, 0);
        // View 5 is stored before view 2 and is expected first: the list keeps the order of
        // storing and is not sorted by id.
        QVERIFY(db->writeViewsToDatabase(caseId, Exams[0], 5, DermoFixture::jpeg(40, 30)));
        QVERIFY(db->writeViewsToDatabase(caseId, Exams[0], 2, DermoFixture::jpeg(40, 30)));
        store(Exams[0], 2, Mole, "c.jpg");
        records = data->getViews();
        QCOMPARE(records.size(), 4);
        QCOMPARE(records.at(2).imageId, 5);
        QCOMPARE(records.at(3).imageId, 2);
        QCOMPARE(records.at(3).count, 1);
        QCOMPARE(records.at(3).picture.size(), QSize(40, 30));
    }

    void moles_data()
    {
        // For example "b.jpg@150" stores b.jpg at (150, 50).
        QTest::addColumn<QStringList>("files");   // "name@x" at (x, 50)
        QTest::addColumn<int>("flagRows");
        QTest::addColumn<QList<int>>("numbers");
        QTest::newRow("one picture and its text") << QStringList{"a.jpg@50", "a.txt@50"} << 1 << QList<int>{1};
        QTest::newRow("three pictures and texts")
            << QStringList{"a.jpg@50", "a.txt@50", "b.jpg@50", "b.txt@50", "c.jpg@50", "c.txt@50"} << 1
            << QList<int>{3};
        QTest::newRow("recordings do not count")
            << QStringList{"a.jpg@50", "a.txt@50", "V1.avi@50", "A1.wav@50"} << 1 << QList<int>{1};
        // Markers come from the flag rows: the picture at x = 250 has no flag, so three groups of
        // files give two markers.
        QTest::newRow("three groups, two flag rows")
            << QStringList{"a.jpg@50", "b.jpg@150", "c.jpg@250"} << 2 << QList<int>{1, 1};
    }
    void moles()
    {
        QFETCH(QStringList, files);
        QFETCH(int, flagRows);
        QFETCH(QList<int>, numbers);
        openWith({Exams[0]});
        for (const QString& file : files) {
            // section('@', 1) is the part after the sign, here x, and section('@', 0, 0) below is
            // the file name.
            const QPoint point(file.section('@', 1).toInt(), 50);
            QVERIFY(db->writeFileToDatabase(caseId, Exams[0], 3, point.x(), point.y(), file.section('@', 0, 0), "x"));
        }
        // The row number serves as the flag as well: row 0 lies at x = 50 with flag 0, row 1 at x
        // = 150 with flag 1. Flags that got mixed up between moles would show.
        for (int i = 0; i < flagRows; ++i)
            QVERIFY(db->writeFlags(caseId, Exams[0], 3, 50 + 100 * i, 50, i));
        data->at(3, Mole);
        const QList<MoleMarker> marks = data->getMoles();
        QCOMPARE(marks.size(), flagRows);
        for (int i = 0; i < marks.size(); ++i) {
            QCOMPARE(marks.at(i).number, numbers.at(i));
            QCOMPARE(marks.at(i).flagPoint, QPoint(50 + 100 * i, 50));
            QCOMPARE(marks.at(i).flag, i);
            QCOMPARE(marks.at(i).labelPoint, QPoint(50 + 100 * i, 50));
        }
        QCOMPARE(data->getMoleCount(3), flagRows);
    }

    void hoverLookups()
    {
        // The later examination is open while the files belong to the earlier one, so the lookups
        // must use the name they are given.
        openWith({Exams[0], Exams[1]});
        db->moleTolerance = 4;
        store(Exams[0], 2, Mole, "old.jpg", "old picture");
        QVERIFY(db->writeFileToDatabase(caseId, Exams[0], 2, 50, 50, "old.txt", "old text"));
        QVERIFY(db->writeFlags(caseId, Exams[0], 2, 50, 50, 1));
        // The current point is far from the mole, so a lookup that used it in place of the hover
        // point would find nothing.
        data->at(2, QPoint(1, 1));
        data->hover(Mole);
        QByteArray picture, text;
        QList<int> flags;
        data->getHoverFile(Exams[0], "old.jpg", &picture, &text, &flags);
        QCOMPARE(picture, QByteArray("old picture"));
        QCOMPARE(text, QByteArray("old text"));
        QCOMPARE(flags, QList<int>{1});
        // After the hover lookup the current point is the mole and no longer (1, 1).
        QCOMPARE(data->getCurrentPoint(), Mole);
        QCOMPARE(data->getHoverFlags(Exams[0]), QList<int>{1});
        QStringList names;
        QList<QByteArray> thumbnails;
        data->getHoverThumbnails(Exams[0], &names, &thumbnails);
        QCOMPARE(names, (QStringList{"old.jpg", "old.txt"}));
        // (52, 48) is 2 off the mole on both axes and within the tolerance of 4. The shorter call
        // on the next line asks the open examination, where the mole does not exist.
        QCOMPARE(data->getFlagsAt(Exams[0], 52, 48), QList<int>{1});
        QVERIFY(data->getFlagsAt(52, 48).isEmpty());
        // The name is not stored in the open examination, and the answer for that is (0, 0).
        QCOMPARE(data->getFileXY("old.jpg"), QPoint(0, 0));
    }

    void deleteLastPicture_data()
    {
        QTest::addColumn<QList<int>>("before");   // flag at the mole per examination, oldest first; -1 none
        QTest::addColumn<int>("current");          // index, oldest first
        QTest::addColumn<QList<int>>("after");
        QTest::newRow("only examination") << QList<int>{0} << 0 << QList<int>{-1};
        // With no older examination to follow up from, the carried flag 4 in the newer one goes
        // together with the mole.
        QTest::newRow("oldest of two, a newer carry") << QList<int>{1, 4} << 0 << QList<int>{-1, -1};
        // The older examination asks for a follow-up with 1, so the current one returns to the
        // carried state 4, and the 4 that came after it is dropped.
        QTest::newRow("middle, followed up before") << QList<int>{1, 1, 4} << 1 << QList<int>{1, 4, -1};
        // The older flag is 0, so nothing was to be followed up: the mole goes from the current
        // examination, and the newer one is left as it is.
        QTest::newRow("middle, not followed up before") << QList<int>{0, 1, 4} << 1 << QList<int>{0, -1, 4};
        // There is no newer examination to adjust; the current one goes back to 4 because the
        // older one still has 1.
        QTest::newRow("newest, followed up before") << QList<int>{1, 0} << 1 << QList<int>{1, 4};
    }
    void deleteLastPicture()
    {
        QFETCH(QList<int>, before);
        QFETCH(int, current);
        QFETCH(QList<int>, after);
        const QStringList exams = Exams.mid(0, before.size());
        openWith(exams, 0, exams.at(current));
        db->moleTolerance = 4;
        // Flags are written in all examinations before the files are stored, so that the
        // neighbours of the current one are in place when the picture is deleted.
        for (int e = 0; e < before.size(); ++e)
            QVERIFY(db->writeFlags(caseId, exams.at(e), 2, Mole.x(), Mole.y(), before.at(e)));
        store(exams.at(current), 2, Mole, "p.jpg");
        store(exams.at(current), 2, Mole, "p.txt");
        // A view image with the picture's name, which has to go together with it.
        QVERIFY(db->writeImagesToDatabase(caseId, exams.at(current), 2, "p.jpg", "v"));
        data->at(2, Mole);
        // The answer tells the kind: in these tests 5 for a picture, 4 for a results text or a
        // sound, 3 for a movie and 0 for a refusal.
        QCOMPARE(data->deleteFile("p.jpg"), 5);
        QCOMPARE(db->getAmountOfFiles(caseId, exams.at(current)), 0);
        QCOMPARE(db->getAmountOfImages(caseId, exams.at(current)), 0);
        QList<int> flags;
        for (const QString& exam : exams)
            flags << flagOf(exam);
        QCOMPARE(flags, after);
    }

    // Save Image over a stored name of the current mole: the old picture with its results and
    // view rows goes in the step that stores the new one, and the mole keeps its follow-up; a
    // full database keeps all of the old.
    void replacingAPicture()
    {
        openWith({Exams[0]});
        db->moleTolerance = 4;
        store(Exams[0], 2, Mole, "p.jpg", "old picture");
        store(Exams[0], 2, Mole, "p.txt", "old results");
        QVERIFY(db->writeImagesToDatabase(caseId, Exams[0], 2, "p.jpg", "v"));
        // Comes after store(), which sets the flag to 0; the 1 is what has to outlast the
        // replacement.
        QVERIFY(db->writeFlags(caseId, Exams[0], 2, Mole.x(), Mole.y(), 1));
        data->at(2, Mole);
        // Large enough to need more pages than the database has once its size is capped below.
        const QByteArray picture = DermoFixture::jpeg(2000, 1500);
        // Caps the file at its present number of pages. SQLite then reports a full database as
        // soon as the new picture needs another page, with no need for a disk that is really full.
        f->exec(QString("PRAGMA max_page_count = %1").arg(f->number("PRAGMA page_count")));
        QCOMPARE(data->writeFiles({"p.jpg", "p.txt"}, {picture, "new"}, true), int(ModuleDataBase::WriteFailed));
        QCOMPARE(db->getFile(caseId, Exams[0], 2, "p.jpg", Mole.x(), Mole.y()), QByteArray("old picture"));
        QCOMPARE(db->getFile(caseId, Exams[0], 2, "p.txt", Mole.x(), Mole.y()), QByteArray("old results"));
        QCOMPARE(db->getAmountOfImages(caseId, Exams[0]), 1);

        // Lifts the cap again, so that the same call can go through.
        f->exec("PRAGMA max_page_count = 1073741823");
        QCOMPARE(data->writeFiles({"p.jpg", "p.txt"}, {picture, "new"}, true), 3);
        // Still two files: the new picture and text took the places of the old ones and were not
        // added beside them.
        QCOMPARE(db->getAmountOfFiles(caseId, Exams[0]), 2);
        QCOMPARE(db->getFile(caseId, Exams[0], 2, "p.jpg", Mole.x(), Mole.y()), picture);
        QCOMPARE(db->getAmountOfImages(caseId, Exams[0]), 0);
        QCOMPARE(flagOf(Exams[0]), 1);
    }

    // An examination holds a name once: a name another mole, view or finger keeps is refused,
    // replacing or not, saying where it is; nothing is stored or removed.
    void oneNamePerExamination_data()
    {
        QTest::addColumn<int>("view");
        QTest::addColumn<QPoint>("point");
        // True stores the name among the images of the view and not at a mole; the point is then
        // not used.
        QTest::addColumn<bool>("image");   // a slot image of the view, not a mole's file
        QTest::addColumn<QString>("place");
        // The expected text depends on where the name is kept: a mole of the same view, a mole of
        // a body map, a finger by its name, or an image of the view.
        QTest::newRow("another mole") << 2 << QPoint(150, 150) << false << "another mole of Image view nr.2";
        QTest::newRow("a mole of another view") << 0 << Mole << false << "a mole of the Front Body Map";
        QTest::newRow("a finger") << 1000 << QPoint(40, 180) << false << "finger R4 of the Hand Map";
        QTest::newRow("a slot image") << 3 << QPoint() << true << "a picture of Image view nr.3";
    }
    void oneNamePerExamination()
    {
        QFETCH(int, view);
        QFETCH(QPoint, point);
        QFETCH(bool, image);
        QFETCH(QString, place);
        openWith({Exams[0]});
        db->moleTolerance = 4;
        if (image)
            QVERIFY(db->writeImagesToDatabase(caseId, Exams[0], view, "k.jpg", "kept"));
        else
            store(Exams[0], view, point, "k.jpg", "kept");
        data->at(2, Mole);
        const StoredName stored = data->storedName("k.jpg");
        QVERIFY(!stored.here);
        QCOMPARE(stored.elsewhere, place);
        // Only k.jpg is taken and k.txt is free, yet the pair is refused as a whole below, so the
        // free name may not slip in by itself.
        QVERIFY(!data->storedName("k.txt").isTaken());
        // Permission to replace covers a name at the current mole; for one kept elsewhere both
        // values must lead to the same refusal.
        for (const bool replace : {false, true}) {
            QCOMPARE(data->writeFiles({"k.jpg", "k.txt"}, {"new", "new"}, replace), int(ModuleDataBase::WriteFailed));
            QVERIFY(data->writeFailureText().contains("(" + place + ")"));
        }
        QCOMPARE(db->getAmountOfFiles(caseId, Exams[0]), image ? 0 : 1);
        QCOMPARE(db->getAmountOfImages(caseId, Exams[0]), image ? 1 : 0);
        // The refused write has not created a mole at the current point either.
        QCOMPARE(flagOf(Exams[0]), -1);
    }

    // Older versions stored one name at two moles of a view, or at two fingers: deleting,
    // replacing or writing the comments of one leaves the other's files and flag.
    void repeatedNamesStayApart_data()
    {
        QTest::addColumn<int>("view");
        // Both points hold files with the same names; "acted" is where the operation happens and
        // "kept" is the one that must not notice it.
        QTest::addColumn<QPoint>("kept");
        QTest::addColumn<QPoint>("acted");
        QTest::addColumn<QString>("operation");
        // Three operations on two moles and on two fingers, six rows in all.
        for (const char* operation : {"delete", "replace", "comments"}) {
            QTest::addRow("two moles, %s", operation) << 2 << QPoint(150, 150) << Mole << operation;
            QTest::addRow("two fingers, %s", operation) << 1000 << QPoint(15, 150) << QPoint(40, 180) << operation;
        }
    }
    void repeatedNamesStayApart()
    {
        QFETCH(int, view);
        QFETCH(QPoint, kept);
        QFETCH(QPoint, acted);
        QFETCH(QString, operation);
        openWith({Exams[0]});
        db->moleTolerance = 4;
        for (const QPoint point : {kept, acted}) {
            store(Exams[0], view, point, "k.jpg", "picture");
            store(Exams[0], view, point, "k.txt", "results");
        }
        // A finger is chosen by its name, and R4 lies at (40, 180), the point in the column
        // "acted". On other views the point is set directly.
        if (view == 1000)
            data->setCurrentFinger("R4");
        else
            data->at(view, acted);
        QVERIFY(data->storedName("k.jpg").here);
        if (operation == "delete") {
            QCOMPARE(data->deleteFile("k.jpg"), 5);
            // Deleting the picture takes its results text along, and with no file left the mole
            // goes too.
            QCOMPARE(db->getFile(caseId, Exams[0], view, "k.txt", acted.x(), acted.y()), QByteArray());
            QCOMPARE(flagOf(Exams[0], view, acted), -1);
        } else if (operation == "replace") {
            QCOMPARE(data->writeFiles({"k.jpg", "k.txt"}, {"new", "new results"}, true), 3);
            QCOMPARE(db->getFile(caseId, Exams[0], view, "k.jpg", acted.x(), acted.y()), QByteArray("new"));
        } else {
            QVERIFY(data->changeFileWithData("k.txt", "edited"));
            QCOMPARE(db->getFile(caseId, Exams[0], view, "k.txt", acted.x(), acted.y()), QByteArray("edited"));
        }
        // A statement that picks rows by view and name alone, without the point, would change
        // these two files as well.
        QCOMPARE(db->getFile(caseId, Exams[0], view, "k.jpg", kept.x(), kept.y()), QByteArray("picture"));
        QCOMPARE(db->getFile(caseId, Exams[0], view, "k.txt", kept.x(), kept.y()), QByteArray("results"));
        QCOMPARE(flagOf(Exams[0], view, kept), 0);
    }

    void deletingOtherKinds()
    {
        openWith({Exams[0]});
        db->moleTolerance = 4;
        data->at(2, Mole);
        store(Exams[0], 2, Mole, "p.jpg");
        store(Exams[0], 2, Mole, "p.txt");
        store(Exams[0], 2, Mole, "A1.wav");
        // A results text alone keeps its picture; a file left keeps the mole.
        QCOMPARE(data->deleteFile("p.txt"), 4);
        QCOMPARE(db->getFileXY(caseId, Exams[0], 2, "p.jpg"), QPointF(Mole));
        // The picture is still there, so the mole stays with its flag 0; it goes with p.jpg, the
        // last file.
        QCOMPARE(data->deleteFile("A1.wav"), 4);
        QCOMPARE(flagOf(Exams[0]), 0);
        QCOMPARE(data->deleteFile("p.jpg"), 5);
        QCOMPARE(flagOf(Exams[0]), -1);

        // Recordings: only one inside the database folder's "Videos" is removed from disk.
        QDir(f->folder.path()).mkpath("Videos");
        const QString inside = f->folder.filePath("Videos/V01022024_100000.avi");
        const QString outside = f->folder.filePath("V01022024_100000.avi");
        writeFile(inside, "movie");
        writeFile(outside, "movie");
        // For a movie the row holds the path of the file on disk and not its content.
        store(Exams[0], 2, Mole, "in.avi", inside.toUtf8());
        store(Exams[0], 2, QPoint(150, 150), "out.avi", outside.toUtf8());
        // The row goes but the file stays. The movie is found by its name, although it belongs to
        // a mole at (150, 150) and not to the current point.
        QCOMPARE(data->deleteFile("out.avi"), 3);
        QVERIFY(QFile::exists(outside));
        QCOMPARE(data->deleteFile("in.avi"), 3);
        QVERIFY(!QFile::exists(inside));
        QCOMPARE(db->getAmountOfFiles(caseId, Exams[0]), 0);
        // Both moles lost their last file, and their flags went with it.
        QCOMPARE(db->getFileNumbers(caseId, Exams[0], 2), 0);
    }

    void signedIsReadOnly()
    {
        openWith({Exams[0]});
        store(Exams[0], 2, Mole, "p.jpg");
        QVERIFY(db->writeViewsToDatabase(caseId, Exams[0], 2, "view"));
        QVERIFY(db->writeNotes(caseId, Exams[0], QVector<QString>(8).toList(), {false, true}));
        // The signature was written past the data object, so the examination is opened again to
        // make it known there.
        data->openExamination(Exams[0]);
        data->at(2, Mole);
        QCOMPARE(data->deleteFile("p.jpg"), 0);
        QVERIFY(!data->deleteView(2));
        QCOMPARE(db->getAmountOfFiles(caseId, Exams[0]), 1);
        QCOMPARE(db->getViewIds(caseId, Exams[0]), QList<int>{2});
    }

    // On a disk that takes nothing every store of the body map answers that it did not
    // store, says why, and leaves every row as it was.
    void storesOnADiskThatTakesNothing_data()
    {
        // Two kinds of disk and five changes give ten rows.
        QTest::addColumn<bool>("full");
        QTest::addColumn<QString>("change");
        for (const bool full : {true, false}) {
            for (const char* change : {"flag", "file", "delete", "import", "turn"})
                QTest::newRow(qPrintable(QString(full ? "full, " : "read-only, ") + change)) << full << change;
        }
    }
    void storesOnADiskThatTakesNothing()
    {
        QFETCH(bool, full);
        QFETCH(QString, change);
        // A file system of 1 MiB in memory. Mounting needs root, and without it the test is
        // skipped and does not count as failed.
        TmpfsMount disk(1024 * 1024);
        if (!disk.isMounted())
            QSKIP("mounting a small disk needs root");
        // The database has to be opened from the new place before openWith(), or the case would be
        // created in the fixture's usual folder and the disk would not matter.
        AppSettings().setValue("Capillaroscopy Perlan/databaseDir", disk.path() + "/");
        QVERIFY(db->open());
        openWith({Exams[0]});
        QVERIFY(db->writeViewsToDatabase(caseId, Exams[0], 2, DermoFixture::jpeg(400, 300)));
        store(Exams[0], 2, Mole, "p.jpg", DermoFixture::jpeg(40, 30));
        store(Exams[0], 2, Mole, "p.txt", "results");
        data->at(2, Mole);
        // Settles the mole for the flag menu, which is the one writeFlag() is meant to change.
        data->setFlagMenuPoint(Mole.x(), Mole.y());
        QVERIFY(data->listView());
        // Taken while the disk still accepts writes, and compared after the refused change.
        const QStringList before = f->viewRows();
        if (full) {
            QVERIFY(disk.fill());
        } else {
            // A disk is made read-only with no file open on it.
            db->remove();
            QVERIFY(disk.makeReadOnly());
            QVERIFY(db->open());
        }

        if (change == "flag")
            QVERIFY(!data->writeFlag(1));
        else if (change == "file")
            QCOMPARE(data->writeFile("q.jpg", DermoFixture::jpeg(40, 30)), int(ModuleDataBase::WriteFailed));
        else if (change == "delete")
            QCOMPARE(data->deleteListedFile("p.jpg"), 0);
        else if (change == "import")
            QVERIFY(!data->insertExternalImage("i.jpg", DermoFixture::jpeg(40, 30)));
        else
            QCOMPARE(data->rotateCurrentView().change, DermoModuleDataDermo::ViewChange::Failed);
        QCOMPARE(f->viewRows(), before);
        // The reason has to match the kind of disk, so one general message for both would fail.
        QCOMPARE(data->writeFailureText(), full ? QStringLiteral("The disk that holds it is full.")
                                                : QStringLiteral("The disk or folder that holds it cannot be written "
                                                                 "to (it is read-only)."));
        db->remove();   // before the disk goes
    }

    void deleteView()
    {
        openWith({Exams[0]});
        // Both views get the same names and the same point, so the view id is all that tells their
        // rows apart. One view, one image, one file and one mole must be left, those of view 3.
        for (int view : {2, 3}) {
            QVERIFY(db->writeViewsToDatabase(caseId, Exams[0], view, "view"));
            QVERIFY(db->writeImagesToDatabase(caseId, Exams[0], view, "v.jpg", "v"));
            store(Exams[0], view, Mole, "p.jpg");
        }
        QVERIFY(data->deleteView(2));
        QCOMPARE(db->getViewIds(caseId, Exams[0]), QList<int>{3});
        QCOMPARE(db->getAmountOfImages(caseId, Exams[0]), 1);
        QCOMPARE(db->getAmountOfFiles(caseId, Exams[0]), 1);
        QCOMPARE(db->getFileNumbers(caseId, Exams[0], 2), 0);
        QCOMPARE(db->getFileNumbers(caseId, Exams[0], 3), 1);
    }

    void exportCase()
    {
        openWith({Exams[0]}, 1);
        db->moleTolerance = 4;
        store(Exams[0], 0, QPoint(100, 300), "x.jpg", DermoFixture::jpeg(16, 12));
        store(Exams[0], 0, QPoint(100, 300), "x.txt", "line 1\nline 2");
        // One off the first point on both axes, so it counts as the same mole: x.jpg is "a" there
        // and y.jpg "a2". The text y.txt follows the prefix of its picture.
        store(Exams[0], 0, QPoint(101, 299), "y.jpg", DermoFixture::jpeg(16, 12));
        store(Exams[0], 0, QPoint(100, 300), "y.txt", "y results");
        // This mole has no picture and so uses up no letter: its files keep their plain names, and
        // the next mole with a picture is "b".
        store(Exams[0], 0, QPoint(300, 600), "z.txt", "alone");
        store(Exams[0], 0, QPoint(300, 600), "A1.wav", "RIFF");
        store(Exams[0], 1000, QPoint(15, 150), "finger.jpg", "f");
        // Names older versions repeated at two moles or two fingers are all written.
        store(Exams[0], 0, QPoint(500, 700), "x.jpg", DermoFixture::jpeg(16, 12));
        store(Exams[0], 0, QPoint(500, 700), "x.txt", "second x");
        store(Exams[0], 1000, QPoint(40, 180), "finger.jpg", "R4");
        // Eight texts, the first under "Notes:" and the last under "Printed name:"; the five empty
        // ones still get their labels in the file.
        QVERIFY(db->writeNotes(caseId, Exams[0], {"free", "anamnesis", "", "", "", "", "", "Dr. Lind"}, {true, false}));

        // Records the progress reported while the export runs, so it must be set up before the
        // call.
        QSignalSpy progress(data, &DermoModuleData::setLoading);
        const QString target = f->sandbox.path() + "/export";
        QDir().mkpath(target);
        const QString caseFolder = data->exportCaseToDir(target);
        // The folder name is made of the patient's initials and the clock's time down to the
        // second.
        QCOMPARE(caseFolder, target + "/AB 15-06-2025 09.41.58");
        QCOMPARE(data->exportFailures().count(), 0);
        const QString exam = caseFolder + "/" + Exams[0];
        QCOMPARE(entries(exam), (QStringList{"Back Body Map", "Front Body Map", "Hand Map", "notes.txt"}));
        QCOMPARE(entries(exam + "/Front Body Map"), (QStringList{"A1.wav", "Image view nr.0.png", "a-x.jpg", "a-x.txt",
                                                        "a2-y.jpg", "a2-y.txt", "b-x.jpg", "b-x.txt", "z.txt"}));
        QCOMPARE(readAll(exam + "/Front Body Map/b-x.txt"), QByteArray("second x"));
        QCOMPARE(entries(exam + "/Back Body Map"), QStringList{"Image view nr.1.png"});
        // Two fingers share a name: one file keeps it and R4's gets the finger in front, so
        // neither overwrites the other.
        QCOMPARE(entries(exam + "/Hand Map"), (QStringList{"Image view nr.1000.png", "R4 finger.jpg", "finger.jpg"}));
        QCOMPARE(readAll(exam + "/Hand Map/R4 finger.jpg"), QByteArray("R4"));
        // Line ends are written as "\\r\\n", also in the results text that was stored with a bare
        // "\\n".
        QCOMPARE(readAll(exam + "/Front Body Map/a-x.txt"), QByteArray("line 1\r\nline 2"));
        // For gender 1 with the setting absent the front map is picture 2, and the export must use
        // the same choice.
        QCOMPARE(QImage(exam + "/Front Body Map/Image view nr.0.png").size(), data->getBodyMap(2).size());
        QCOMPARE(QImage(exam + "/Hand Map/Image view nr.1000.png").size(), QSize(320, 230));
        const QByteArray notes = readAll(exam + "/notes.txt");
        QVERIFY(notes.startsWith("Current document includes the notes\r\n\r\nNotes:\r\nfree\r\n\r\nAnamnesis:\r\n"));
        // An empty text leaves its label, an empty line for the text and one more as a separator,
        // hence three line ends in a row.
        for (const char* label : {"Hereditary:", "Skin type:", "Previous skin diseases:", "Status:", "Actions:"})
            QVERIFY(notes.contains(QByteArray(label) + "\r\n\r\n\r\n"));
        QVERIFY(notes.endsWith("Printed name:\r\nDr. Lind\r\n\r\n"));
        // A doubled carriage return would mean that line ends were converted twice.
        QVERIFY(!notes.contains("\r\r"));
        int last = 0;
        // Progress may stand still but must not fall or pass 100, and it has to finish at exactly
        // 100.
        for (const QList<QVariant>& p : progress) {
            QVERIFY(p.at(0).toInt() <= 100);
            QVERIFY(p.at(0).toInt() >= last);
            last = p.at(0).toInt();
        }
        QCOMPARE(last, 100);
    }

    void exportSafety()
    {
        // The case is added by hand for the sake of a last name that begins with a path separator,
        // so its examination has to be inserted by hand as well.
        caseId = f->database->addCase({"J", "/etc", "0", "9", "1-01-1990"});
        f->exec(QString("INSERT INTO examinations VALUES (1, '%1', %2)").arg(Exams[0]).arg(caseId));
        data->openCase(caseId);
        data->openExamination(Exams[0]);
        // One name climbs out of its folder with "..", the other is an absolute path. Both must be
        // left out and counted as skipped.
        store(Exams[0], 0, Mole, "../e.jpg", "escape");
        QVERIFY(db->writeImagesToDatabase(caseId, Exams[0], 0, "/tmp/abs.jpg", "escape"));
        // A stored view that is no picture is told as such, not as the disk's fault.
        QVERIFY(db->writeViewsToDatabase(caseId, Exams[0], 3, "not a picture"));
        QVERIFY(db->writeNotes(caseId, Exams[0], {"a much longer first version of the notes", "", "", "", "", "", "", ""},
            {false, false}));
        const QString target = f->sandbox.path() + "/export";
        QDir().mkpath(target);
        const QString caseFolder = data->exportCaseToDir(target);
        // The slash that would be the second initial becomes an underscore; left in, it would
        // split the name into two folders.
        QCOMPARE(QFileInfo(caseFolder).fileName(), QStringLiteral("J_ 15-06-2025 09.41.58"));
        // The unsafe names apart from what could not be written.
        QCOMPARE(data->exportFailures().count(), 1);
        QCOMPARE(data->exportFailures().skippedCount(), 2);
        QCOMPARE(data->exportFailures().text(),
            QStringLiteral("1 file(s) could not be written.\n\"%1\" could not be written. The stored view is not a "
                           "picture.\n2 file(s) were left out: under their stored names they would have been written "
                           "outside the case's folder.")
                .arg(caseFolder + "/" + Exams[0] + "/Image view nr.3/Image view nr.3.png"));
        // Two places where "../e.jpg" might have ended up: beside the case folder, or in the
        // examination's folder, one level above the body map's.
        QVERIFY(!QFile::exists(target + "/e.jpg"));
        QVERIFY(!QFile::exists(caseFolder + "/" + Exams[0] + "/e.jpg"));
        QCOMPARE(entries(target), QStringList{"J_ 15-06-2025 09.41.58"});

        // A second export in the same second leaves no old tail bytes.
        QVERIFY(db->writeNotes(caseId, Exams[0], {"short", "", "", "", "", "", "", ""}, {false, false}));
        QCOMPARE(data->exportCaseToDir(target), caseFolder);
        QVERIFY(!readAll(caseFolder + "/" + Exams[0] + "/notes.txt").contains("version"));

        // A target that is a file: nothing written, no folder.
        writeFile(f->sandbox.path() + "/plainfile", "x");
        // An empty path is the answer when the case folder could not be made, and the file in the
        // way keeps its content.
        QCOMPARE(data->exportCaseToDir(f->sandbox.path() + "/plainfile"), QString());
        QCOMPARE(readAll(f->sandbox.path() + "/plainfile"), QByteArray("x"));
    }
};

CORVANE_TEST_MAIN(TestDermoModuleDataDermo)
#include "tst_dermomoduledatadermo.moc"
