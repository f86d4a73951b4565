/*
 * Works the body tab the way a user does: a case is filled through the fixture, opened, its photo
 * view in slot 2 shown, and a scene position right-clicked. The tests then check the menu that was
 * offered, the rows left in the database and the circles drawn on the photo. Further tests read
 * the report built from the open case and run the case export against temporary folders. Prompts
 * are answered from a queue filled beforehand and recorded for checking. Moles, signatures and
 * views are stored before the case is opened, so that the tab loads them.
 */
#include "modules/dermatoscopy/module/DermoModuleBase.h"

#include "framework/settings/AppSettings.h"
#include "framework/settings/Common.h"
#include "modules/dermatoscopy/bodymap/BodyMapScene.h"
#include "modules/dermatoscopy/bodymap/BodyMapSceneItem.h"
#include "modules/dermatoscopy/bodymap/DermoView.h"
#include "modules/dermatoscopy/data/DermoModuleDataDermo.h"
#include "modules/dermatoscopy/database/DermoDatabase.h"
#include "modules/dermatoscopy/report/DermoCapiCreateReport.h"
#include "modules/dermatoscopy/report/DermoCreateReportMapView.h"
#include "modules/dermatoscopy/report/DermoCreateReportTable.h"
#include "modules/dermatoscopy/window/DermoModuleGUI.h"
#include "tests/modules/dermatoscopy/support/BodyTabFixture.h"
#include "tests/support/TestHelpers.h"
#include "tests/support/TestMain.h"

#include <QAction>
#include <QDir>
#include <QMenu>
#include <QPen>
#include <QTextDocument>

namespace {
// Examinations are looked up by this text, so it has to match the stored name exactly.
const QString Exam = QStringLiteral("01-03-2024 10.00");
const QPoint Mole(150, 80);

// Keeps the menu's order, so comparisons check the sequence of entries as well as their names.
QStringList texts(QMenu* menu)
{
    QStringList result;
    for (QAction* action : menu->actions())
        result << action->text();
    return result;
}
}

// The body tab's mole menu, report feed and case export.
class TestDermoMoleMenu : public QObject
{
    Q_OBJECT
    BodyTabFixture* f = nullptr;
    int caseId = 0;

    DermoModuleGUI* window() const { return f->window(); }
    DermoDatabase* db() const { return f->base.database; }
    // The case open on a 320 x 230 photo view in slot 2 (mole circles of radius 6).
    void showView()
    {
        // The view is stored before the case opens; clicking the slot's icon then shows its photo.
        f->addView(caseId, Exam, 2, 320, 230);
        f->tab->openCase(caseId);
        f->tab->imageIconClicked(2);
    }
    // A right click at a scene position; the menu is dismissed.
    void rightClick(QPointF at)
    {
        f->tab->rightClickScene(at, QPointF(400, 500));
    }
    int flagAt(QPoint at)
    {
        // Returns -1 when no mole is stored at the point, which keeps a deleted mole apart from
        // one that is there with flag 0.
        const QList<int> flags = db()->getFlag(caseId, Exam, 2, at.x(), at.y());
        return flags.value(0, -1);
    }

private slots:
    // Qt Test runs this before each test function and each data row, so rows do not see one
    // another's moles.
    void init()
    {
        f = new BodyTabFixture;
        caseId = f->base.addCase({Exam});
    }
    // Also runs after a failed check, which leaves the test function early, so the fixture is
    // still freed.
    void cleanup()
    {
        delete f;
    }

    // The rows fix two rules: text files get no entry of their own, and "Delete All" appears with
    // a second picture or with a sound note. A single picture with its text therefore offers just
    // "x.jpg", while a lone sound note offers just "Delete All".
    void deleteEntries_data()
    {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QStringList>("entries");
        QTest::newRow("picture and text") << QStringList{"x.jpg", "x.txt"} << QStringList{"x.jpg"};
        QTest::newRow("two pictures") << QStringList{"x.jpg", "x.txt", "y.jpg", "y.txt"}
                                      << QStringList{"x.jpg", "y.jpg", "Delete All"};
        QTest::newRow("and a sound note") << QStringList{"x.jpg", "x.txt", "n.wav"}
                                          << QStringList{"x.jpg", "Delete All"};
        QTest::newRow("sound note alone") << QStringList{"n.wav"} << QStringList{"Delete All"};
    }
    void deleteEntries()
    {
        QFETCH(QStringList, files);
        QFETCH(QStringList, entries);
        f->addMole(caseId, Exam, 2, Mole, 0, files);
        showView();
        rightClick(Mole);
        QCOMPARE(texts(window()->deleteMenu), entries);
        QCOMPARE(f->prompts().count("menu"), 1);
        // The recorded text joins the top-level entries with a bar; the file entries sit in the
        // Delete submenu checked above.
        QCOMPARE(f->prompts().last("menu")->text, QStringLiteral("Flags|Delete"));
    }

    void menuOnlyNearAMole_data()
    {
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<bool>("menu");
        QTest::newRow("on it") << Mole << true;
        // A diagonal offset of 4 and 4 is about 5.7 pixels away, just inside the circle's radius
        // of 6. The next row, at 10, is clearly outside.
        QTest::newRow("4 pixels off") << Mole + QPoint(4, -4) << true;
        QTest::newRow("10 pixels off") << Mole + QPoint(10, 0) << false;
    }
    void menuOnlyNearAMole()
    {
        QFETCH(QPoint, at);
        QFETCH(bool, menu);
        f->addMole(caseId, Exam, 2, Mole, 0, {"x.jpg", "x.txt"});
        showView();
        // The row 4 pixels off must still find its mole, so the click may not depend on the
        // tolerance it finds here.
        db()->moleTolerance = 1;   // as the hand tab's sync leaves it
        rightClick(at);
        QCOMPARE(f->prompts().count("menu"), menu ? 1 : 0);
        // Neither a hit nor a miss may switch the tab to another examination.
        QCOMPARE(data()->getCurrentExamination(), Exam);
    }

    // A signed examination offers nothing on a mole or a view slot: no greyed menu either.
    void signedExaminationShowsNoMenu()
    {
        f->addMole(caseId, Exam, 2, Mole, 0, {"x.jpg", "x.txt"});
        // Signed after the mole is stored and before the case opens, so the tab meets it as signed
        // from the start.
        f->sign(caseId, Exam);
        showView();
        rightClick(Mole);
        f->tab->rightClickIconView(QPointF(400, 500), 2);
        // Covers both clicks, the one on the mole and the one on the slot's icon.
        QCOMPARE(f->prompts().count("menu"), 0);
    }

    void zoomedViewFindsTheMole()
    {
        f->addView(caseId, Exam, 2, 1000, 1000);
        f->addMole(caseId, Exam, 2, Mole, 0, {"x.jpg", "x.txt"});
        f->tab->openCase(caseId);
        f->tab->imageIconClicked(2);
        // The visible part now starts at (100, 50), so the mole stored at (150, 80) appears at
        // scene position (50, 30). The click has to be converted back to photo coordinates before
        // the mole is looked up.
        window()->dermoView->selectedZoomRec(100, 50, 300, 200);
        rightClick(QPointF(50, 30));
        QCOMPARE(texts(window()->deleteMenu), QStringList{"x.jpg"});
    }

    void flags_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<int>("flag");
        QTest::addColumn<QColor>("colour");
        QTest::newRow("Follow Up") << "Follow Up" << 1 << QColor(Qt::blue);
        QTest::newRow("Surgical Removal") << "Surgical Removal" << 2 << QColor(Qt::black);
        QTest::newRow("Remove Flag") << "Remove Flag" << 0 << QColor(Qt::green);
    }
    void flags()
    {
        QFETCH(QString, entry);
        QFETCH(int, flag);
        QFETCH(QColor, colour);
        // The starting flag 4 differs from the results 0, 1 and 2, so no row can pass unless its
        // entry really changed something.
        f->addMole(caseId, Exam, 2, Mole, 4, {"x.jpg", "x.txt"});
        showView();
        // Clicked 2 pixels off on purpose: the flag must go to the stored position (150, 80).
        // Writing it at the clicked point would add a second row, which the count of 1 below rules
        // out.
        rightClick(Mole + QPoint(2, 2));
        for (QAction* action : window()->flagsMenu->actions()) {
            if (action->text() == entry)
                action->trigger();
        }
        QCOMPARE(flagAt(Mole), flag);
        QCOMPARE(f->base.number("SELECT COUNT(*) FROM flags"), 1);
        // The circle has to change colour on the open view, without reopening the case.
        QCOMPARE(window()->dermoView->getScene()->getMoleCircles().first()->pen().color(), colour);
    }

    // The entry deletes the picture of the mole the menu was opened on: another mole's
    // picture of the same name (older versions repeated names) stays.
    void deletePictureEntry()
    {
        const QPoint other(60, 150);
        f->addMole(caseId, Exam, 2, other, 0, {"x.jpg", "x.txt"});
        f->addMole(caseId, Exam, 2, Mole, 0, {"x.jpg", "x.txt", "y.jpg", "y.txt"});
        showView();
        // Queued before the click because the menu is answered while rightClick runs: first the
        // submenu, then the entry in it.
        f->prompts().answer(QStringList{"Delete", "x.jpg"});
        rightClick(Mole);
        QStringList names;
        QList<QByteArray> contents;
        db()->getFilesForXY(caseId, Exam, 2, Mole.x(), Mole.y(), &names, &contents);
        // Deleting x.jpg takes its text x.txt along, while the y pair stays. The flag is still 0
        // rather than -1, so the mole itself survives as long as it has files.
        QCOMPARE(names, (QStringList{"y.jpg", "y.txt"}));
        QCOMPARE(flagAt(Mole), 0);
        names.clear();
        db()->getFilesForXY(caseId, Exam, 2, other.x(), other.y(), &names, &contents);
        QCOMPARE(names, (QStringList{"x.jpg", "x.txt"}));
        QCOMPARE(flagAt(other), 0);
    }

    void deleteAllRemovesEveryFileAndTheMole()
    {
        f->addMole(caseId, Exam, 2, Mole, 0, {"x.jpg", "x.txt", "y.jpg", "y.txt", "n.wav"});
        showView();
        rightClick(Mole);
        // Needs the right click before it, which decides the mole the action works on.
        window()->deleteAllAction->trigger();
        QCOMPARE(f->base.number("SELECT COUNT(*) FROM files"), 0);
        QCOMPARE(f->base.number("SELECT COUNT(*) FROM flags"), 0);
        QVERIFY(window()->dermoView->getScene()->getMoleCircles().isEmpty());
        // the next menu starts afresh
        rightClick(Mole);
        // The point no longer holds a mole, so the entries for x.jpg and y.jpg from the first menu
        // must be gone.
        QVERIFY(window()->fileDeleteActions.isEmpty());
    }

    void reportTable()
    {
        AppSettings settings;
        settings.setValue("Capillaroscopy Perlan/additionalFields/fields/1", "Skin");
        // The value "dry" stands at index 1, matching the number in the settings key that holds
        // the label "Skin".
        QVERIFY(db()->writeAdditionalFields(caseId, {"", "Skin", "", "", "", "", ""}, {"", "dry", "", "", "", "", ""}));
        // The last of the eight texts is the printed name. The report returns it through
        // printedName and keeps it out of the table, as the final check requires.
        QVERIFY(db()->writeNotes(caseId, Exam, {"the notes", "anamnesis", "hereditary", "skin type", "previous",
                                                    "status", "actions", "Dr. Printed"},
            {true, false}));
        showView();
        DermoCapiCreateReport* report = f->tab->getReport();
        QCOMPARE(report->printedName(), QStringLiteral("Dr. Printed"));
        QVERIFY(report->table()->workingLabels().contains(QStringLiteral("Skin")));
        const QString table = report->table()->document()->toPlainText();
        // Checks presence and order together: a value must start after the one before it. indexOf
        // gives -1 for a missing value, and since last starts at -1, even a missing first value
        // fails.
        int last = -1;
        for (const char* value : {"Anna Berg", "512", "7-03-1984", "dry", "anamnesis", "actions", "the notes"}) {
            const int at = table.indexOf(QLatin1String(value));
            QVERIFY2(at > last, value);
            last = at;
        }
        QVERIFY(!table.contains(QLatin1String("Dr. Printed")));
    }

    void reportViews()
    {
        f->addView(caseId, Exam, 5, 400, 300);
        f->addView(caseId, Exam, 2, 400, 300);
        f->tab->openCase(caseId);
        QList<int> ids;
        for (DermoCreateReportMapView* view : f->tab->getReport()->mapViews())
            ids << view->viewId();
        // Sorted because the order of the views is not under test. Slots 2 and 5 were given photos
        // here; 0, 1 and 1000 are expected without any being added.
        std::sort(ids.begin(), ids.end());
        QCOMPARE(ids, (QList<int>{0, 1, 2, 5, 1000}));
        f->tab->createReportTriggered();
        QVERIFY(f->tab->getReport()->isVisible());
    }

    void exportWithoutFiles()
    {
        f->tab->openCase(caseId);
        QTemporaryDir target;
        // The answer is queued first, as the folder is asked for during the export call.
        f->prompts().answer(target.path());
        f->tab->exportCaseTriggered();
        QCOMPARE(f->prompts().last("information")->text, QStringLiteral("There are no files to export"));
        QVERIFY(QDir(target.path()).isEmpty());
        // The chosen folder is remembered even though nothing was written to it.
        QCOMPARE(Common::getFolderLocation(), target.path());
    }

    void exportCancelled()
    {
        f->addMole(caseId, Exam, 2, Mole, 0, {"x.jpg", "x.txt"});
        showView();
        // No answer is queued, so the folder choice counts as cancelled and no closing message may
        // follow.
        f->tab->exportCaseTriggered();
        QCOMPARE(f->prompts().count("information"), 0);
    }

    void exportWithFiles()
    {
        f->addMole(caseId, Exam, 2, Mole, 0, {"x.jpg", "x.txt"});
        showView();
        QTemporaryDir target;
        f->prompts().answer(target.path());
        f->tab->exportCaseTriggered();
        const int files = f->data()->amountOfFilesToExport();
        // Prompts are kept in the order they were shown; index 1 is the second, the box announcing
        // the count.
        QCOMPARE(f->prompts().asked.at(1).text,
            QStringLiteral("Exporting an examination may take several minutes.\nNumber of Files to write: %1 files")
                .arg(files));
        // The test does not know the name of the export folder, so it reads it from disk: exactly
        // one must have appeared, and the closing message must name it.
        const QStringList folders = QDir(target.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        QCOMPARE(folders.size(), 1);
        QCOMPARE(f->prompts().last("information")->text,
            QStringLiteral("The case is exported to current location: ") + target.path() + "/" + folders.first());
    }

    void exportIntoAFileFails()
    {
        f->addMole(caseId, Exam, 2, Mole, 0, {"x.jpg", "x.txt"});
        showView();
        QTemporaryDir target;
        // An ordinary file chosen as the target, so no folder can be created beneath it.
        writeFile(target.path() + "/plain", "not a folder");
        f->prompts().answer(target.path() + "/plain");
        f->tab->exportCaseTriggered();
        // Said with the count of the first box and the cause.
        const QString told = f->prompts().last("warning")->text;
        // The case holds one view photo and the mole's two files. Only the start and end of the
        // message are compared, which leaves the quoted path between them open.
        QVERIFY2(told.startsWith("The case could not be exported.\n\n3 file(s) could not be written.\n\"")
                && told.endsWith("\" could not be written. The folder that would hold it does not exist."),
            qPrintable(told));
    }

private:
    DermoModuleDataDermo* data() const { return f->data(); }
};

CORVANE_TEST_MAIN(TestDermoMoleMenu)
#include "tst_dermomolemenu.moc"
