/*
 * Works on the views of one examination through DermoModuleDataDermo and then reads the fixture's
 * database to see what was really stored. A test calls open first, which creates the case and
 * opens its examination; loading a view then makes its slot the current one, on which turning,
 * files and flags act. Moles and signatures are written directly to the database, to set up states
 * without going through the code under test. Fixture, database and clock are renewed for every
 * function and row, so counts over whole tables belong to that test alone.
 */
#include "modules/dermatoscopy/data/DermoModuleDataDermo.h"

#include "framework/settings/AppSettings.h"
#include "modules/dermatoscopy/database/DermoDatabase.h"
#include "tests/modules/dermatoscopy/support/DermoFixture.h"
#include "tests/support/TestHelpers.h"
#include "tests/support/TestMain.h"

#include <QImage>

namespace {
const QString Exam = QStringLiteral("06-05-2014 14.00");
using Change = DermoModuleDataDermo::ViewChange;
}

// The view pictures of an examination: loading, storing, dropping, turning, flags.
class TestDermoViews : public QObject
{
    Q_OBJECT
    DermoFixture* f = nullptr;
    DermoDatabase* db = nullptr;
    DermoModuleDataDermo* data = nullptr;
    // Set by open; the helpers below use it, so they have to be called after it.
    int caseId = 0;

    void open(int gender = 0)
    {
        caseId = f->addCase({Exam}, "512", gender);
        data->openCase(caseId);
        data->openExamination(Exam);
    }
    void sign()
    {
        QVERIFY(db->writeNotes(caseId, Exam, QStringList{"", "", "", "", "", "", "", ""}, {false, true}));
        // The notes were written past data, so the examination is opened again for it to take up
        // the signature.
        data->openExamination(Exam);
        QVERIFY(data->isSigned());
    }
    // A mole with one file at the point of a view.
    void mole(int view, QPoint at, int flag, const QString& file = QStringLiteral("m.jpg"))
    {
        // File and flag are separate rows tied together by view and position, so both are written
        // at the same point.
        QVERIFY(db->writeFileToDatabase(caseId, Exam, view, at.x(), at.y(), file, "x"));
        QVERIFY(db->writeFlags(caseId, Exam, view, at.x(), at.y(), flag));
    }
    QList<QPoint> flagPoints(int view, QList<int>* flags = nullptr)
    {
        QList<int> values;
        const QList<QPoint> points = db->getFlags(caseId, Exam, view, &values);
        if (flags)
            *flags = values;
        return points;
    }
    int rows(const QString& table)
    {
        return f->number(QStringLiteral("SELECT COUNT(*) FROM %1").arg(table));
    }
    // The current point on slot 2 with a stored view.
    void viewOnSlot(int width, int height)
    {
        QVERIFY(db->writeViewsToDatabase(caseId, Exam, 2, DermoFixture::jpeg(width, height)));
        QVERIFY(!data->loadView(2).isNull());
    }

private slots:
    void init()
    {
        f = new DermoFixture;
        db = f->database;
        data = new DermoModuleDataDermo(db, f->tempFolder());
        // A fixed clock makes generated names predictable: 14:30:15.123 on 6 May 2014 becomes
        // 2014-05-06-T143015123.jpg.
        data->setClock([] { return QDateTime(QDate(2014, 5, 6), QTime(14, 30, 15, 123)); });
    }
    void cleanup()
    {
        // data was built on the fixture's database, so it goes before the fixture.
        delete data;
        delete f;
    }

    void loadView()
    {
        AppSettings().setValue("Capillaroscopy Perlan/genitals", false);
        open(1);
        // With no stored view, slots 0 and 1 show a body map; for gender 1 with this setting off
        // these are maps 2 and 3.
        QCOMPARE(data->loadView(0).toImage(), data->getBodyMap(2).toImage());
        QCOMPARE(data->getCurrentView(), 0);
        QCOMPARE(data->loadView(1).toImage(), data->getBodyMap(3).toImage());
        QVERIFY(db->writeViewsToDatabase(caseId, Exam, 4, DermoFixture::jpeg(64, 48)));
        QCOMPARE(data->loadView(4).size(), QSize(64, 48));
        QCOMPARE(data->getCurrentView(), 4);
        // A slot with neither a stored view nor a body map gives a null picture but still becomes
        // the current one.
        QVERIFY(data->loadView(7).isNull());
        QCOMPARE(data->getCurrentView(), 7);
    }

    void writeView_data()
    {
        QTest::addColumn<QSize>("received");
        QTest::addColumn<QSize>("stored");
        // A reduced picture ends 1500 high with its proportions kept: 2592 * 1500 / 1944 = 2000.
        QTest::newRow("2000 x 2000") << QSize(2000, 2000) << QSize(1500, 1500);
        QTest::newRow("1999 x 2000") << QSize(1999, 2000) << QSize(1999, 2000);
        QTest::newRow("2592 x 1944") << QSize(2592, 1944) << QSize(2000, 1500);
        // Larger than 2000 x 1500 on both sides and yet stored as it is: being above the reduced
        // size does not by itself cause a reduction.
        QTest::newRow("2048 x 1536") << QSize(2048, 1536) << QSize(2048, 1536);
    }
    void writeView()
    {
        QFETCH(QSize, received);
        QFETCH(QSize, stored);
        open();
        const QString path = f->tempFolder() + "received.jpg";
        writeFile(path, DermoFixture::jpeg(received.width(), received.height()));
        const DermoModuleDataDermo::ViewResult written = data->writeView(3, path);
        QCOMPARE(written.change, Change::Done);
        QCOMPARE(written.picture.size(), stored);
        QCOMPARE(QImage::fromData(db->getView(caseId, Exam, 3)).size(), stored);
        QStringList names;
        QList<QByteArray> pictures;
        db->getImages(caseId, Exam, 3, &names, &pictures);
        QCOMPARE(names, QStringList{"2014-05-06-T143015123.jpg"});
        // One received file gives two rows, the view and an entry among the view's images, with
        // the same bytes in both.
        QCOMPARE(pictures.first(), db->getView(caseId, Exam, 3));
        QCOMPARE(rows("views"), 1);
        QVERIFY(QFile::exists(path));   // the receiver's file is the module's to remove
    }

    // A kept picture stored before it could leave the keep is not stored again; another
    // picture under the same name is.
    void keptPictureStoredOnce()
    {
        open();
        const QString path = f->tempFolder() + "received.jpg";
        const QString name = "2024-01-01-T100000000.jpg";
        writeFile(path, DermoFixture::jpeg(40, 30));
        QCOMPARE(data->writeView(3, path, name).change, Change::Done);
        // Held although another view is asked for: name and content together decide, not the slot.
        // The count stays at the two rows of the first call.
        QCOMPARE(data->writeView(4, path, name).change, Change::Held);
        QCOMPARE(rows("views") + rows("images"), 2);
        // Same path and name but other content, so it is stored as a new picture and adds two more
        // rows.
        writeFile(path, DermoFixture::jpeg(40, 30, Qt::blue));
        QCOMPARE(data->writeView(4, path, name).change, Change::Done);
        QCOMPARE(rows("views") + rows("images"), 4);
    }

    // Nothing is stored from a file that is no picture, from empty data, or while signed.
    void nothingStoredWithoutAPicture()
    {
        open();
        const QString path = f->tempFolder() + "text.jpg";
        writeFile(path, "no picture");
        QCOMPARE(data->writeView(3, path).change, Change::Nothing);
        QVERIFY(!data->dropImage(3, QByteArray()));
        QVERIFY(!data->writeImage(3, "x.jpg", QByteArray()));
        QVERIFY(!data->insertExternalImage("x.jpg", QByteArray()));
        QCOMPARE(rows("views") + rows("images"), 0);

        // The same calls with a real picture succeed, which shows that it was the missing data
        // that was refused above.
        QVERIFY(data->dropImage(3, DermoFixture::jpeg(10, 10)));
        QVERIFY(data->insertExternalImage("y.jpg", DermoFixture::jpeg(10, 10)));
        QCOMPARE(rows("views") + rows("images"), 2);
        sign();
        QVERIFY(!data->dropImage(4, DermoFixture::jpeg(10, 10)));
        QVERIFY(!data->writeImage(4, "z.jpg", DermoFixture::jpeg(10, 10)));
        QCOMPARE(rows("views") + rows("images"), 2);
    }

    void rotateMovesFilesAndMoles()
    {
        open();
        viewOnSlot(1000, 600);
        mole(2, QPoint(100, 50), 0);
        QVERIFY(data->insertExternalImage("kept.jpg", DermoFixture::jpeg(20, 20)));
        const DermoModuleDataDermo::ViewResult turned = data->rotateCurrentView();
        QCOMPARE(turned.change, Change::Done);
        QCOMPARE(turned.picture.size(), QSize(600, 1000));
        QCOMPARE(QImage::fromData(db->getView(caseId, Exam, 2)).size(), QSize(600, 1000));
        // A turn is a quarter anticlockwise: (x, y) becomes (y, width - x), so (100, 50) on a
        // width of 1000 becomes (50, 900).
        QCOMPARE(flagPoints(2), QList<QPoint>{QPoint(50, 900)});
        QCOMPARE(db->getFileXY(caseId, Exam, 2, "m.jpg"), QPointF(50, 900));
        QStringList names;
        QList<QByteArray> pictures;
        db->getImages(caseId, Exam, 2, &names, &pictures);
        // Other pictures belonging to the view are not turned; the 20 x 20 one keeps its name and
        // its size.
        QCOMPARE(names, QStringList{"kept.jpg"});
        QCOMPARE(QImage::fromData(pictures.first()).size(), QSize(20, 20));

        // the second turn uses the new width
        QCOMPARE(data->rotateCurrentView().change, Change::Done);
        // After the first turn the width is 600, so (50, 900) becomes (900, 600 - 50). Using the
        // old width would give 950.
        QCOMPARE(flagPoints(2), QList<QPoint>{QPoint(900, 550)});
    }

    void fourTurnsComeBack()
    {
        open();
        // On a square of 800 the first mole goes (123, 456), (456, 677), (677, 344), (344, 123)
        // and back to (123, 456). Its flag of 2 does not prevent turning, unlike 1 and 4 in
        // notRotated.
        viewOnSlot(800, 800);
        mole(2, QPoint(123, 456), 2);
        mole(2, QPoint(700, 10), 0, "n.jpg");
        // older versions stored one name at two moles: each file turns with its own mole
        mole(2, QPoint(300, 20), 0, "n.jpg");
        for (int i = 0; i < 4; ++i)
            QCOMPARE(data->rotateCurrentView().change, Change::Done);
        // The order is compared too, so a turn must not shuffle the moles.
        QCOMPARE(flagPoints(2), (QList<QPoint>{QPoint(123, 456), QPoint(700, 10), QPoint(300, 20)}));
        QStringList names;
        QList<QPointF> positions;
        db->getFilesXY(caseId, Exam, 2, &names, &positions);
        // Names alone could not tell the two n.jpg files apart; the positions show that neither
        // took the other's place.
        QCOMPARE(positions, (QList<QPointF>{QPointF(123, 456), QPointF(700, 10), QPointF(300, 20)}));
    }

    void notRotated_data()
    {
        QTest::addColumn<int>("slot");
        QTest::addColumn<int>("flag");
        QTest::addColumn<bool>("pictureStored");
        // Flags 1 and 4 block the turn, and slot 0 is blocked whatever its flag. The last row has
        // bytes that do not decode, so there is nothing to turn.
        QTest::newRow("followed up") << 2 << 1 << true;
        QTest::newRow("carried follow-up") << 2 << 4 << true;
        QTest::newRow("front body picture") << 0 << 0 << true;
        QTest::newRow("view is no picture") << 2 << 0 << false;
    }
    void notRotated()
    {
        QFETCH(int, slot);
        QFETCH(int, flag);
        QFETCH(bool, pictureStored);
        open();
        const QByteArray view = pictureStored ? DermoFixture::jpeg(1000, 600) : QByteArray("broken");
        QVERIFY(db->writeViewsToDatabase(caseId, Exam, slot, view));
        // Called to make the slot current; the result goes unchecked because the broken view
        // yields no picture.
        data->loadView(slot);
        mole(slot, QPoint(100, 50), flag);
        QCOMPARE(data->rotateCurrentView().change, Change::Nothing);
        // The stored bytes are compared, so even saving the same picture again with a new
        // compression would fail.
        QCOMPARE(db->getView(caseId, Exam, slot), view);
        QCOMPARE(flagPoints(slot), QList<QPoint>{QPoint(100, 50)});
        QCOMPARE(db->getFileXY(caseId, Exam, slot, "m.jpg"), QPointF(100, 50));
    }

    void viewChangesAreWhole_data()
    {
        // Completes a CREATE TRIGGER ... BEFORE statement, so the text has to be an SQL event and
        // a table.
        QTest::addColumn<QString>("refused");   // the statement the database refuses
        QTest::addColumn<QString>("change");
        QTest::newRow("received picture, its picture row") << "INSERT ON images" << "receive";
        QTest::newRow("dropped picture, its picture row") << "INSERT ON images" << "drop";
        QTest::newRow("turn, the view") << "INSERT ON views" << "turn";
        QTest::newRow("turn, a mole") << "UPDATE ON flags" << "turn";
        QTest::newRow("Delete View, the moles") << "DELETE ON flags" << "delete";
    }
    // A change to a view that the database does not take in full is not made at all, and
    // says so: a view without its moles, or moles on a picture they were not marked on,
    // is never left behind.
    void viewChangesAreWhole()
    {
        QFETCH(QString, refused);
        QFETCH(QString, change);
        open();
        viewOnSlot(1000, 600);
        mole(2, QPoint(100, 50), 0);
        QVERIFY(data->insertExternalImage("kept.jpg", DermoFixture::jpeg(20, 20)));
        const QString path = f->tempFolder() + "received.jpg";
        writeFile(path, DermoFixture::jpeg(300, 200, Qt::blue));
        // Taken after the whole setup, so any difference later comes from the change under test.
        const QStringList before = f->viewRows();
        // RAISE(ABORT) undoes the refused statement but not earlier ones in the same transaction.
        // The rows match again only if the change rolls those back itself.
        f->exec("CREATE TRIGGER refuse BEFORE " + refused + " BEGIN SELECT RAISE(ABORT, 'refused'); END");
        // Made once refused, and once more with the database taking it.
        const auto made = [&] {
            // Slot 4 has no view yet, so a failed receipt must not leave a new one there; the
            // other changes act on the stored view in slot 2.
            if (change == "receive")
                return data->writeView(4, path).change == Change::Done;
            if (change == "drop")
                return data->dropOnView(2, "shot.jpg", DermoFixture::jpeg(300, 200, Qt::blue));
            if (change == "turn")
                return data->rotateCurrentView().change == Change::Done;
            return data->deleteView(2);
        };
        QVERIFY(!made());
        QCOMPARE(f->viewRows(), before);
        f->exec("DROP TRIGGER refuse");
        // Success now shows that the trigger caused the refusal, and that the failed attempt left
        // nothing open that blocks the next one.
        QVERIFY(made());
        QVERIFY(f->viewRows() != before);
    }

    // A new file at a mole also settles its flag: 1 stays 1 and 4 becomes 1, while 0, 2 and no
    // mole end as 0.
    void writeFileKeepsTheMoleFlag_data()
    {
        QTest::addColumn<int>("before");   // -1: no mole there
        QTest::addColumn<int>("after");
        QTest::newRow("no mole") << -1 << 0;
        QTest::newRow("0") << 0 << 0;
        QTest::newRow("1") << 1 << 1;
        QTest::newRow("2") << 2 << 0;
        QTest::newRow("4") << 4 << 1;
    }
    void writeFileKeepsTheMoleFlag()
    {
        QFETCH(int, before);
        QFETCH(int, after);
        open();
        viewOnSlot(400, 300);
        data->setSnapTolerance(4);
        if (before >= 0)
            mole(2, QPoint(100, 100), before, "old.jpg");
        // Two pixels across and one up from the mole at (100, 100), within the tolerance of 4.
        data->setCurrentPoint(102, 99);
        QCOMPARE(data->writeFile("new.jpg", "picture"), 3);
        QList<int> flags;
        const QList<QPoint> points = flagPoints(2, &flags);
        // A single flag also proves that no second mole was made beside the old one.
        QCOMPARE(flags, QList<int>{after});
        // The file goes to the position of the existing mole; without one, the point is used as
        // given.
        QCOMPARE(points.first(), before >= 0 ? QPoint(100, 100) : QPoint(102, 99));
    }

    void writeFileRefusedWhileSigned()
    {
        open();
        viewOnSlot(400, 300);
        sign();
        QList<int> results;
        for (int i = 0; i < 4; ++i)
            results << data->writeFile(QString("f%1.jpg").arg(i), "x");
        // The result depends on the call before: refusals alternate between 0 and 2. Neither value
        // means that something was stored, as the row counts confirm.
        QCOMPARE(results, (QList<int>{0, 2, 0, 2}));
        QCOMPARE(rows("files") + rows("flags"), 0);
    }

    void flagAtTheMenuPoint()
    {
        open();
        viewOnSlot(400, 300);
        mole(2, QPoint(100, 100), 0);
        data->setSnapTolerance(4);
        // Three pixels from the mole and within the tolerance, so writeFlag changes the existing
        // row at (100, 100) and does not add one at (103, 100).
        data->setRotation(103, 100);
        QVERIFY(data->writeFlag(2));
        QList<int> flags;
        QCOMPARE(flagPoints(2, &flags), QList<QPoint>{QPoint(100, 100)});
        QCOMPARE(flags, QList<int>{2});
        // Far outside the tolerance, so here the flag makes a second mole.
        data->setFlagMenuPoint(200, 200);
        QVERIFY(data->writeFlag(1));
        QCOMPARE(rows("flags"), 2);
    }

    void setters()
    {
        open();
        // Sets the same tolerance in the database as setSnapTolerance does, and a negative value
        // is passed on unchanged.
        data->setCurrentViewField(-1);
        QCOMPARE(db->moleTolerance, -1);
        data->setSnapTolerance(27);
        QCOMPARE(db->moleTolerance, 27);
        data->setCurrentPoint(5, 6);
        QCOMPARE(data->getCurrentPoint(), QPoint(5, 6));
        QCOMPARE(data->newPictureName(), QStringLiteral("2014-05-06-T143015123.jpg"));
    }
};

CORVANE_TEST_MAIN(TestDermoViews)
#include "tst_dermoviews.moc"
