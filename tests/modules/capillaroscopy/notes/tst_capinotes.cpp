/*
 * Drives a CapiNotes widget through its child widgets and checks when saveNote is emitted and with
 * what. Before each test, init builds the settings sandbox, the fake prompts and then the widget.
 * A test changes fields by setting their text or through addNotes, then waits for the timer,
 * flushes, closes or clicks Sign. A QSignalSpy records the result: argument 0 holds the five
 * texts, argument 1 the list with the signed flag.
 */
#include "modules/capillaroscopy/notes/CapiNotes.h"

#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>

#include "framework/cases/TextEditNotes.h"
#include "tests/support/FakePrompts.h"
#include "tests/support/SettingsSandbox.h"
#include "tests/support/TestMain.h"

namespace {
// Same order as the first argument of saveNote: the notes come first and the physician's name
// last, so a record can be compared with a save directly.
const QStringList Record = {"notes", "anamnesis", "status", "actions", "Dr. X"};
}

class TestCapiNotes : public QObject
{
    Q_OBJECT
    SettingsSandbox* m_sandbox = nullptr;
    FakePrompts* m_prompts = nullptr;
    CapiNotes* m_notes = nullptr;

    // Found through the object tree, so the timer must stay a child of the widget; the tests use
    // the result without a null check.
    QTimer* timer() { return m_notes->findChild<QTimer*>(); }
    // The notes edit has the minimum height of 200.
    TextEditNotes* notesEdit()
    {
        for (TextEditNotes* e : m_notes->findChildren<TextEditNotes*>()) {
            if (e->minimumHeight() == 200)
                return e;
        }
        return nullptr;
    }
    // Gathers the text edits and the one line edit. layoutAndFonts expects five in all, which is
    // why 5 means fully open in the other tests.
    QList<QWidget*> fields()
    {
        QList<QWidget*> out;
        for (TextEditNotes* e : m_notes->findChildren<TextEditNotes*>())
            out << e;
        out << m_notes->findChild<QLineEdit*>();
        return out;
    }
    int enabledFields()
    {
        int n = 0;
        for (QWidget* w : fields())
            n += w->isEnabled() ? 1 : 0;
        return n;
    }
    QPushButton* sign() { return m_notes->findChild<QPushButton*>(); }

private slots:
    // QSignalSpy can store the second argument of saveNote only if its type is known to the
    // meta-object system, so this runs before the first spy is made.
    void initTestCase() { qRegisterMetaType<QList<bool>>(); }
    void init()
    {
        m_sandbox = new SettingsSandbox;
        m_prompts = new FakePrompts;
        m_notes = new CapiNotes;
    }
    void cleanup()
    {
        // Reverse order of init: the widget goes first, while the prompts and settings it was
        // built with still exist.
        delete m_notes;
        delete m_prompts;
        delete m_sandbox;
    }

    void layoutAndFonts()
    {
        QCOMPARE(m_notes->findChild<QGroupBox*>()->title(), QStringLiteral("Key Words"));
        QStringList labels;
        for (QLabel* l : m_notes->findChildren<QLabel*>()) {
            labels << l->text();
            QCOMPARE(l->font().family(), QStringLiteral("Verdana"));
            QCOMPARE(l->font().pointSize(), 10);
        }
        labels.sort();
        QCOMPARE(labels, (QStringList{"Actions", "Anamnesis", "Notes", "Printed name of physician", "Status"}));
        QCOMPARE(sign()->text(), QStringLiteral("Sign"));
        QCOMPARE(fields().size(), 5);
        QCOMPARE(m_notes->layout()->contentsMargins(), QMargins());
        QVERIFY(!m_notes->parent());
    }

    void oneSaveAfterTheLastChange()
    {
        QSignalSpy saved(m_notes, &CapiNotes::saveNote);
        notesEdit()->setPlainText("a");
        QVERIFY(timer()->isActive());
        notesEdit()->setPlainText("ab");
        m_notes->findChild<QLineEdit*>()->setText("Dr. Y");
        // The interval is 500 ms, so right after the third change more than 400 ms must be left
        // and nothing may have been saved.
        QVERIFY(timer()->remainingTime() > 400);
        QCOMPARE(saved.count(), 0);
        QVERIFY(saved.wait(2000));
        QCOMPARE(saved.count(), 1);
        QCOMPARE(saved.first().at(0).toStringList(), (QStringList{"ab", "", "", "", "Dr. Y"}));
        QCOMPARE(saved.first().at(1).value<QList<bool>>(), QList<bool>{false});
        QVERIFY(!timer()->isActive());
        // Longer than the interval, so a timer that repeats, or that the save itself starts again,
        // would show up as a second save.
        QTest::qWait(600);
        QCOMPARE(saved.count(), 1);
    }

    void showingARecordSavesItAgain()
    {
        QSignalSpy saved(m_notes, &CapiNotes::saveNote);
        // Filling the fields from code counts as a change too, so loading a record starts the same
        // timer as typing does.
        m_notes->addNotes(Record, {false});
        QVERIFY(timer()->isActive());
        QCOMPARE(timer()->interval(), 500);
        QVERIFY(saved.wait(2000));
        QCOMPARE(saved.count(), 1);
        QCOMPARE(saved.first().at(0).toStringList(), Record);
    }

    void flushAndClose()
    {
        QSignalSpy saved(m_notes, &CapiNotes::saveNote);
        m_notes->flushPendingSave();
        QCOMPARE(saved.count(), 0);
        notesEdit()->setPlainText("pending");
        m_notes->flushPendingSave();
        QCOMPARE(saved.count(), 1);
        QCOMPARE(saved.first().at(0).toStringList().first(), QStringLiteral("pending"));
        QVERIFY(!timer()->isActive());
        // With nothing pending a flush emits nothing, while close below emits even then: the count
        // stays at 1 here and reaches 2 after close.
        m_notes->flushPendingSave();
        QCOMPARE(saved.count(), 1);
        m_notes->close();
        QCOMPARE(saved.count(), 2);
    }

    void signing()
    {
        QSignalSpy saved(m_notes, &CapiNotes::saveNote);
        m_notes->addNotes(Record, {false});
        // addNotes has started the timer; stopping it leaves the Sign clicks as the source of the
        // saves counted below.
        timer()->stop();
        // The answer must be set before the click, because the question is asked and answered
        // while the click is being handled.
        m_prompts->answer(QMessageBox::Cancel);
        QTest::mouseClick(sign(), Qt::LeftButton);
        QCOMPARE(m_prompts->count("question"), 1);
        QCOMPARE(m_prompts->last("question")->title, QStringLiteral("Sign Examination"));
        QCOMPARE(m_prompts->last("question")->text, QStringLiteral("Are you sure to sign and lock the examination?"));
        QCOMPARE(saved.count(), 0);
        QCOMPARE(enabledFields(), 5);

        m_prompts->answer(QMessageBox::Ok);
        QTest::mouseClick(sign(), Qt::LeftButton);
        QCOMPARE(saved.count(), 1);
        QCOMPARE(saved.first().at(0).toStringList(), Record);
        QCOMPARE(saved.first().at(1).value<QList<bool>>(), QList<bool>{true});
        QCOMPARE(enabledFields(), 0);
        // Signing locks the five fields but leaves the button usable.
        QVERIFY(sign()->isEnabled());

        // The lock follows the flag of the record shown: false opens the fields that signing has
        // just locked, true locks them again.
        m_notes->addNotes(Record, {false});
        QCOMPARE(enabledFields(), 5);
        m_notes->addNotes(Record, {true});
        QCOMPARE(enabledFields(), 0);
        QVERIFY(sign()->isEnabled());
    }

    void shortRecordsReadSafely()
    {
        QSignalSpy saved(m_notes, &CapiNotes::saveNote);
        // One text and no flag: the four missing texts are saved as empty strings and the missing
        // flag as false, so the fields stay open.
        m_notes->addNotes({"only notes"}, {});
        QCOMPARE(enabledFields(), 5);
        m_notes->flushPendingSave();
        QCOMPARE(saved.first().at(0).toStringList(), (QStringList{"only notes", "", "", "", ""}));
        QCOMPARE(saved.first().at(1).value<QList<bool>>(), QList<bool>{false});
    }
};

CORVANE_TEST_MAIN(TestCapiNotes)
#include "tst_capinotes.moc"
