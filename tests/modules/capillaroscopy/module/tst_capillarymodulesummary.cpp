/*
 * Tests how an opened capillaroscopy case shows and keeps what its examinations hold: the hover
 * popup of older pictures, the report table, the summary form and the pictures taken into the
 * report. A test first writes its case straight into a new database, then lets the module open
 * case 1 and drives it through window actions, selector changes and signals. Results are read back
 * from the database, the widgets and the lists that TestCapillaryModule records. init() builds the
 * sandbox, database and module anew for each test, so the case made by makeCase() gets id 1, which
 * the helpers and tests rely on.
 */
#include "modules/capillaroscopy/module/CapillaryModuleBase.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QCursor>
#include <QGraphicsPixmapItem>
#include <QGraphicsSimpleTextItem>
#include <QLineEdit>
#include <QSignalSpy>

#include "framework/audio/AudioSampleConverter.h"
#include "framework/database/sql/SqlCipherDriver.h"
#include "framework/module/KeptTexts.h"
#include "modules/capillaroscopy/data/CapillaryModuleDataCapi.h"
#include "modules/capillaroscopy/database/CapiDatabase.h"
#include "modules/capillaroscopy/history/DermoHistory.h"
#include "modules/capillaroscopy/history/DermoHistoryScene.h"
#include "modules/capillaroscopy/history/DermoHistoryView.h"
#include "modules/capillaroscopy/summary/CapiDocument.h"
#include "modules/capillaroscopy/summary/SummaryForm.h"
#include "modules/capillaroscopy/window/CapillaryModuleGUI.h"
#include "tests/modules/capillaroscopy/CapiFixtures.h"
#include "tests/modules/capillaroscopy/TestCapillaryModule.h"
#include "tests/support/FakeAudioSource.h"
#include "tests/support/FakePrompts.h"
#include "tests/support/SettingsSandbox.h"
#include "tests/support/TestMain.h"

using namespace capi;

namespace {
// Compares the exact type() of an item, so pictures and texts are counted apart. items() lists
// child items too, so nesting hides none of them.
int itemsOf(DermoHistory* popup, int type)
{
    int n = 0;
    for (QGraphicsItem* item : popup->view()->historyScene()->items())
        n += item->type() == type ? 1 : 0;
    return n;
}

// The form stored for an examination, loaded; the caller owns it.
QWidget* storedForm(CapiDatabase* db, const QString& exam)
{
    return SummaryForm::load(db->getSummary(1, exam));
}

QString field(QWidget* form, const char* name)
{
    return form ? form->findChild<QLineEdit*>(name)->text() : QStringLiteral("<none>");
}
}

class TestCapillaryModuleSummary : public QObject
{
    Q_OBJECT
    SettingsSandbox* m_sandbox = nullptr;
    FakeAudioSource* m_audio = nullptr;
    FakePrompts* m_prompts = nullptr;
    QTemporaryDir* m_root = nullptr;
    // Ends with a slash, as tests append file names to it directly.
    QString m_folder;
    CapiDatabase* m_db = nullptr;
    TestCapillaryModule* m_module = nullptr;
    QStringList m_exams;   // newest first

    CapillaryModuleGUI* window() const { return m_module->window(); }
    CapiDocument* summary() const { return m_module->summary(); }
    // Call it before openCase(1). m_exams is read once, at the end, and does not follow when a
    // test adds an examination later.
    void makeCase(int examinations)
    {
        QVERIFY(m_db->addCase({"John", "Doe", "ID-1", "5-03-1970"}) > 0);
        for (int i = 0; i < examinations; ++i)
            QVERIFY(!m_db->addExamination(1).isEmpty());
        m_exams = m_db->getPatientCases(1);
    }
    // A file is addressed by name, examination and finger, in this order, always within case 1.
    void store(const QString& exam, const QString& finger, const QString& name, const QByteArray& data)
    {
        QVERIFY(m_db->writeFileToDatabase(1, {name, exam, finger}, data));
    }
    // Searches the form held at the moment of the call, so call it again after a change of
    // examination rather than keep the pointer.
    QLineEdit* edit(const char* name) { return summary()->getFormWidget()->findChild<QLineEdit*>(name); }

private slots:
    // Qt has to know the driver before init() opens the first database.
    void initTestCase() { registerSqlCipherDriver(); }
    void init()
    {
        m_sandbox = new SettingsSandbox;
        m_audio = new FakeAudioSource(AudioSampleConverter::noteFormat());
        m_prompts = new FakePrompts;
        m_root = new QTemporaryDir;
        QDir(m_root->path()).mkpath("db");
        QDir(m_root->path()).mkpath("module");
        m_folder = m_root->path() + "/module/";
        // The folder has to be set before the database is opened, as the file belongs in it.
        setDatabaseDir(m_root->path() + "/db/");
        m_db = new CapiDatabase;
        QVERIFY(m_db->open());
        // A fixed clock makes the examinations independent of the day the test runs.
        m_db->setClock([] { return QDateTime(QDate(2014, 3, 5), QTime(14, 22)); });
        m_module = new TestCapillaryModule(m_db, m_folder);
    }
    void cleanup()
    {
        // Undoes init() in reverse order: the module was given the database pointer, so it goes
        // first, and the database goes before the temporary folder that holds its file.
        delete m_module;
        delete m_db;
        delete m_root;
        delete m_prompts;
        delete m_audio;
        delete m_sandbox;
    }

    void hover_data()
    {
        QTest::addColumn<int>("current");     // selector index
        QTest::addColumn<int>("flag");
        QTest::addColumn<bool>("onlyWav");    // the first older examination holds a sound note only
        QTest::addColumn<QSize>("size");      // invalid: no popup
        // Three pictures in the widest row give 342 pixels, one picture gives 122: the two further
        // pictures add 110 each. The height is 199 in both cases, as both show two older
        // examinations.
        QTest::newRow("carried") << 0 << 4 << false << QSize(342, 199);
        QTest::newRow("date row without pictures") << 0 << 4 << true << QSize(122, 199);
        // Index 2 is the oldest of the three examinations, so nothing older is left to show.
        QTest::newRow("oldest current") << 2 << 4 << false << QSize();
        QTest::newRow("follow up") << 0 << 1 << false << QSize();
    }
    void hover()
    {
        QFETCH(int, current);
        QFETCH(int, flag);
        QFETCH(bool, onlyWav);
        QFETCH(QSize, size);
        makeCase(3);
        if (onlyWav) {
            store(m_exams.at(1), "R3", "n.wav", "RIFF");
        } else {
            for (int i = 0; i < 3; ++i)
                store(m_exams.at(1), "R3", QString("a%1.jpg").arg(i), jpeg(400, 300));
        }
        store(m_exams.at(2), "R3", "b.jpg", jpeg(400, 300));
        // The text and sound files beside b.jpg must add no picture to the popup; the pixmap count
        // below would reveal it.
        store(m_exams.at(2), "R3", "b.txt", "results");
        store(m_exams.at(2), "R3", "b.wav", "RIFF");
        m_module->openCase(1);
        window()->examinationBox->setCurrentIndex(current);
        DermoHistory* popup = window()->history;
        m_module->mouseHoverEvent(flag, "R3");
        QCOMPARE(popup->isVisible(), size.isValid());
        // Rows without a popup end here, as the checks below need one on the screen.
        if (!size.isValid())
            return;
        QCOMPARE(popup->size(), size);
        // Beside the finger's indicator and the pointer, never over them.
        QVERIFY(!popup->geometry().intersects(window()->indicatorOnScreen("R3")));
        QVERIFY(!popup->geometry().contains(QCursor::pos()));
        // One date text for each of the two older examinations, even when the first of them has no
        // picture. The pixmaps are 3 + 1 = 4 with pictures in both, and 0 + 1 = 1 when the first
        // holds the sound note only.
        QCOMPARE(itemsOf(popup, QGraphicsSimpleTextItem::Type), 2);
        QCOMPARE(itemsOf(popup, QGraphicsPixmapItem::Type), onlyWav ? 1 : 4);
        QCOMPARE(m_module->data()->getHistoryFinger(), QStringLiteral("R3"));

        // Flag 1 neither counts nor hides; the 26th event away hides.
        m_module->mouseHoverEvent(1, "R3");
        // Had the flag 1 event above been counted, these 25 events would make 26 and the popup
        // would be gone already.
        for (int i = 0; i < 25; ++i)
            m_module->mouseHoverEvent(1000, QString());
        QVERIFY(popup->isVisible());
        m_module->mouseHoverEvent(1000, QString());
        QVERIFY(!popup->isVisible());
    }

    void reportTable()
    {
        makeCase(1);
        // Only the titles at positions 1, 3 and 5 are filled. The table closes the gaps: three
        // titles remain, and w, i and r follow each other in the same order.
        QVERIFY(m_db->writeAdditionalFields(1, {"", "Ward", "", "Insurer", "", "Room", ""}, {"", "w", "", "i", "", "r", ""}));
        QVERIFY(m_db->writeNotes(1, m_exams.first(), {"notes", "an", "st", "ac", "Dr. X"}, {false}));
        m_module->openCase(1);
        // The first note text stored, "notes", comes last in the table, after an, st and ac. The
        // fifth, "Dr. X", is left out of the table and goes to printedName.
        QCOMPARE(m_module->tableValues, (QStringList{"John Doe", "ID-1", "5-03-1970", m_exams.first(), "w", "i", "r",
                                            "", "an", "st", "ac", "notes"}));
        QCOMPARE(m_module->tableTitles, (QStringList{"Ward", "Insurer", "Room"}));
        QCOMPARE(m_module->printedName, QStringLiteral("Dr. X"));
    }

    void summaryFollowsItsExamination()
    {
        makeCase(2);
        m_module->openCase(1);
        window()->summaryAction->trigger();
        QVERIFY(summary()->isVisible());
        edit("density1_R3")->setText("9");
        // Changing the selector while the form is open has to save the typed 9 under the
        // examination being left, not under the one chosen.
        window()->examinationBox->setCurrentIndex(1);
        QScopedPointer<QWidget> first(storedForm(m_db, m_exams.at(0)));
        QCOMPARE(field(first.data(), "density1_R3"), QStringLiteral("9"));
        QVERIFY(summary()->isVisible());
        // The second examination starts with an empty field, and merely showing it has stored
        // nothing.
        QCOMPARE(edit("density1_R3")->text(), QString());
        QVERIFY(m_db->getSummary(1, m_exams.at(1)).isEmpty());

        // Closing saves, once.
        edit("density1_R2")->setText("7");
        // Cleared so that the count covers the closing alone and not the save made at the change
        // of examination.
        m_module->log.clear();
        summary()->close();
        QCOMPARE(m_module->log.count("setReportSummary"), 1);
        QScopedPointer<QWidget> second(storedForm(m_db, m_exams.at(1)));
        QCOMPARE(field(second.data(), "density1_R2"), QStringLiteral("7"));

        // "New Examination" saves the open one first.
        window()->examinationBox->setCurrentIndex(0);
        window()->summaryAction->trigger();
        edit("density1_L5")->setText("5");
        window()->newExaminationAction->trigger();
        // m_exams still holds the list from before the new examination, so at(0) is the one that
        // was open when the action was triggered.
        QScopedPointer<QWidget> third(storedForm(m_db, m_exams.at(0)));
        QCOMPARE(field(third.data(), "density1_L5"), QStringLiteral("5"));
        QVERIFY(!summary()->isVisible());
        QCOMPARE(window()->examinationBox->count(), 3);
    }

    // A summary the database does not take: said once closed, the report keeps the stored
    // one, and the values typed come back when the summary is opened again.
    void summaryTheDatabaseRefuses()
    {
        makeCase(1);
        m_module->openCase(1);
        window()->summaryAction->trigger();
        edit("density1_R3")->setText("9");
        // A TEMP trigger belongs to the connection that made it and is not written to the file, so
        // it has to be made on the connection the summary is saved through. ABORT undoes the
        // INSERT and returns an error, which the module meets as a failed save.
        exec(connection(), "CREATE TEMP TRIGGER refuse BEFORE INSERT ON summary BEGIN SELECT RAISE(ABORT, 'full'); END");
        m_module->log.clear();
        summary()->close();
        QVERIFY(m_db->getSummary(1, m_exams.first()).isEmpty());
        QCOMPARE(m_module->log.count("setReportSummary"), 0);
        QCOMPARE(m_prompts->count("warning"), 1);
        QCOMPARE(m_prompts->last("warning")->title, QStringLiteral("Examination Summary"));
        // This file appears with the refused save and has to be gone again after the save that
        // succeeds, as the last check of the test shows.
        QVERIFY(QFile::exists(KeptTexts::profileFile()));

        window()->summaryAction->trigger();
        QCOMPARE(edit("density1_R3")->text(), QStringLiteral("9"));
        // With the trigger gone the same closing succeeds. The log was not cleared since the
        // refusal, which added nothing to it, so the count of 1 below belongs to this save.
        exec(connection(), "DROP TRIGGER temp.refuse");
        summary()->close();
        QScopedPointer<QWidget> stored(storedForm(m_db, m_exams.first()));
        QCOMPARE(field(stored.data(), "density1_R3"), QStringLiteral("9"));
        QCOMPARE(m_module->log.count("setReportSummary"), 1);
        QVERIFY(!QFile::exists(KeptTexts::profileFile()));
    }

    void storedModeIsRestored()
    {
        makeCase(1);
        QWidget* form = SummaryForm::loadDefault();
        // The mode is set through a document that holds the form, so that SummaryForm::save()
        // writes it out together with the fields.
        CapiDocument maker;
        maker.addWidget(form);
        maker.setCSURIChecked(true);
        QVERIFY(m_db->writeSummary(1, m_exams.first(), SummaryForm::save(form)));
        m_module->openCase(1);
        window()->summaryAction->trigger();
        QVERIFY(summary()->isCSURIChecked());
        // The mode is more than a check mark: it also locks this text field, and both have to come
        // back from the stored bytes.
        QVERIFY(!edit("background1_Text")->isEnabled());
        summary()->close();
        window()->summaryAction->trigger();
        QVERIFY(summary()->isCSURIChecked());
    }

    void signedSummaryIsReadOnly()
    {
        makeCase(2);
        QVERIFY(m_db->writeSummary(1, m_exams.first(), SummaryForm::save(SummaryForm::loadDefault())));
        const QByteArray before = m_db->getSummary(1, m_exams.first());
        // The true flag is written for the first examination only, so the second one stays
        // editable.
        QVERIFY(m_db->writeNotes(1, m_exams.first(), {"", "", "", "", ""}, {true}));
        m_module->openCase(1);
        window()->examinationBox->setCurrentIndex(1);
        window()->summaryAction->trigger();
        QVERIFY(summary()->isEnabled());
        window()->examinationBox->setCurrentIndex(0);
        QVERIFY(summary()->isVisible());
        QVERIFY(!summary()->isEnabled());
        // setText() works on a disabled widget too, so the form now differs from what is stored.
        // Closing must still leave the stored bytes as they were.
        edit("density1_R3")->setText("3");
        m_module->log.clear();
        summary()->close();
        QCOMPARE(m_db->getSummary(1, m_exams.first()), before);
    }

    void unreadableSummaries_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::newRow("garbage") << QByteArray("\x01\x02 not a form at all");
        // Well-formed form XML, and the object name is there, but the root is a QLabel. It has to
        // be turned down just like bytes that are no XML.
        QTest::newRow("foreign root")
            << QByteArray("<ui version=\"4.0\"><widget class=\"QLabel\" name=\"capiDocument\"/></ui>");
    }
    void unreadableSummaries()
    {
        QFETCH(QByteArray, stored);
        makeCase(1);
        QVERIFY(m_db->writeSummary(1, m_exams.first(), stored));
        m_module->openCase(1);
        window()->summaryAction->trigger();
        QCOMPARE(m_prompts->count("information"), 1);
        QCOMPARE(m_prompts->last("information")->title, QStringLiteral("Examination Summary"));
        QVERIFY(!summary()->isEnabled());
        // A form with its usual fields is shown all the same, only disabled, and closing it must
        // not replace the bytes that could not be read.
        QVERIFY(edit("density1_R3"));
        summary()->close();
        QCOMPARE(m_db->getSummary(1, m_exams.first()), stored);
    }

    void openingOlderPictures()
    {
        makeCase(2);
        const QByteArray picture = jpeg(64, 48);
        store(m_exams.at(1), "R3", "old.jpg", picture);
        store(m_exams.at(1), "R3", "old.txt", QByteArray("Line 1\0junk", 11));
        store(m_exams.at(1), "R3", "empty.jpg", QByteArray());
        QVERIFY(m_db->writeFlags(1, m_exams.at(1), "R3", 1));
        m_module->openCase(1);
        // The signal below carries only a file name and an examination, so the finger has to be
        // set in the data first, as a hover over R3 does.
        m_module->data()->setHistoryFinger("R3");
        QStringList order;
        connect(m_module, &CapillaryModuleBase::openImage, this, [&](QImage image) {
            order << QString("openImage %1x%2").arg(image.width()).arg(image.height());
        });
        // Six characters are recorded, so the comparison holds whether or not the bytes from the
        // zero byte on are sent along.
        connect(m_module, &CapillaryModuleBase::loadMeasurement, this,
            [&](QByteArray text) { order << "loadMeasurement " + QString::fromLatin1(text.left(6)); });
        emit window()->openImageSlot("old.jpg", m_exams.at(1));
        QCOMPARE(order, (QStringList{"openImage 64x48", "loadMeasurement Line 1"}));
        QVERIFY(m_module->pictures.isEmpty());

        // Pictures are collected only while the report is visible, so the same signal that added
        // nothing above now adds one entry, with the flag 1 stored by writeFlags().
        m_module->reportVisible = true;
        emit window()->openImageSlot("old.jpg", m_exams.at(1));
        QCOMPARE(m_module->pictures.size(), 1);
        QCOMPARE(m_module->pictures.first().finger, QStringLiteral("R3"));
        QCOMPARE(m_module->pictures.first().flag, 1);
        QCOMPARE(m_module->pictures.first().text, QStringLiteral("Line 1"));

        order.clear();
        // An empty file sends neither signal and adds no entry: the size of 1 is left from the
        // opening before.
        emit window()->openImageSlot("empty.jpg", m_exams.at(1));
        QVERIFY(order.isEmpty());
        QCOMPARE(m_module->pictures.size(), 1);
    }

    void picturesChosenInTheList()
    {
        makeCase(1);
        store(m_exams.first(), "R5", "p.jpg", jpeg(64, 48));
        store(m_exams.first(), "R5", "p.txt", "results");
        // These bytes do not decode as an image, so choosing the entry must leave the report at
        // one picture.
        store(m_exams.first(), "R5", "bad.jpg", "no picture");
        QVERIFY(m_db->writeFlags(1, m_exams.first(), "R5", 0));
        m_module->openCase(1);
        // The report is still hidden here, so this choice adds nothing; the same choice is made
        // again once it is visible.
        emit m_module->Module::imageSelected(m_folder + "p.jpg");
        QVERIFY(m_module->pictures.isEmpty());
        m_module->reportVisible = true;
        emit m_module->Module::imageSelected(m_folder + "p.jpg");
        emit m_module->Module::imageSelected(m_folder + "bad.jpg");
        QCOMPARE(m_module->pictures.size(), 1);
        QCOMPARE(m_module->pictures.first().fileName, QStringLiteral("p.jpg"));
        QCOMPARE(m_module->pictures.first().finger, QStringLiteral("R5"));
        QCOMPARE(m_module->pictures.first().flag, 0);
        QCOMPARE(m_module->pictures.first().text, QStringLiteral("results"));
    }
};

// The class with Q_OBJECT is declared in a .cpp, so the moc output has to be included below it.
CORVANE_TEST_MAIN(TestCapillaryModuleSummary)
#include "tst_capillarymodulesummary.moc"
