/*
 * Checks when the notes widget emits saveNote and what it carries: a list of eight texts and a
 * pair of flags, consent first and signed second. The texts run from the notes at index 0 through
 * the six sections to the printed name at index 7. Edits and loading start a timer whose end sends
 * the save, while closing, signing and an explicit flush send it without waiting. Each test gets a
 * new widget with its own settings sandbox and fake prompts. The tests also check that the signed
 * flag locks the inputs and that an unsaved edit goes out before another record replaces it.
 */
#include "modules/dermatoscopy/notes/DermoNotes.h"

#include "framework/cases/TextEditNotes.h"
#include "tests/support/FakePrompts.h"
#include "tests/support/SettingsSandbox.h"
#include "tests/support/TestMain.h"

#include <QCheckBox>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>

namespace {
// Generous: only a guard against a hang.
const int Guard = 5000;

// The number in each text is its index in the record, so a field that shows the wrong text tells
// which entry it was given. Section editor 5 shows "locked 6", because index 0 belongs to the
// notes.
QStringList record(const QString& tag)
{
    QStringList texts;
    for (int i = 0; i < 8; ++i)
        texts << QStringLiteral("%1 %2").arg(tag).arg(i);
    return texts;
}
}

class TestDermoNotes : public QObject
{
    Q_OBJECT
    SettingsSandbox* m_sandbox = nullptr;
    FakePrompts* m_prompts = nullptr;
    DermoNotes* m_notes = nullptr;

    // The widgets that lock when an examination is signed. The sign button is left out because it
    // stays enabled after signing, which signing() checks by itself.
    QList<QWidget*> inputs() const
    {
        QList<QWidget*> widgets{m_notes->notesEditor, m_notes->printedNameEdit, m_notes->consentBox};
        for (TextEditNotes* editor : m_notes->sectionEditors)
            widgets << editor;
        return widgets;
    }
    // Compares each input with the wanted state, so allEnabled(false) means that they are all
    // disabled. A half-locked form fails with either argument.
    bool allEnabled(bool enabled) const
    {
        for (QWidget* w : inputs()) {
            if (w->isEnabled() != enabled)
                return false;
        }
        return true;
    }
    // Finds the save timer as a QTimer child of the widget. The timer has to stay a child object
    // for this to work, since findChild returns null when there is none.
    bool pending() const { return m_notes->findChild<QTimer*>()->isActive(); }

private slots:
    void init()
    {
        m_sandbox = new SettingsSandbox;
        m_prompts = new FakePrompts;
        m_notes = new DermoNotes;
    }
    void cleanup()
    {
        // The widget goes first, while the prompts and settings it was created with still exist.
        delete m_notes;
        delete m_prompts;
        delete m_sandbox;
    }

    void window()
    {
        QStringList titles;
        for (QLabel* label : m_notes->sectionLabels)
            titles << label->text();
        QCOMPARE(titles, (QStringList{"Anamnesis", "Medical History", "Physical Examination", "Previous skin diseases",
                             "Status", "Actions"}));
        QCOMPARE(m_notes->sectionLabels.first()->font().family(), QStringLiteral("Verdana"));
        QCOMPARE(m_notes->sectionLabels.first()->font().pointSize(), 10);
        QCOMPARE(m_notes->sectionEditors.first()->maximumHeight(), 80);
        QCOMPARE(m_notes->notesEditor->minimumHeight(), 70);
        QCOMPARE(m_notes->consentBox->text(), QStringLiteral("Patient accepts to store captured images"));
        QCOMPARE(m_notes->layout()->contentsMargins(), QMargins(6, 0, 6, 0));
        QVERIFY(m_notes->findChild<QGroupBox*>()->title() == QStringLiteral("Key Words"));
    }

    // Three insertions less than one save delay apart must end in a single save that holds all of
    // them.
    void savesAfterAPause()
    {
        QSignalSpy saved(m_notes, &DermoNotes::saveNote);
        TextEditNotes* anamnesis = m_notes->sectionEditors.at(0);
        anamnesis->insertPlainText("a");
        // Each insertion has to restart the timer. With a delay of 500 ms counted from the "a",
        // the save would come about 340 ms after the "c" and fail the elapsed check below.
        QTest::qWait(80);
        anamnesis->insertPlainText("b");
        QTest::qWait(80);
        anamnesis->insertPlainText("c");
        QElapsedTimer sinceLast;
        sinceLast.start();
        // Without this check an early save would go unnoticed here, since wait() looks for the
        // next emission.
        QCOMPARE(saved.count(), 0);
        QVERIFY(saved.wait(Guard));
        // A coarse timer may fire up to 5 % early.
        QVERIFY(sinceLast.elapsed() >= 470);
        QCOMPARE(saved.count(), 1);
        QVERIFY(!pending());
        const QStringList texts = saved.at(0).at(0).toStringList();
        QCOMPARE(texts.size(), 8);
        QCOMPARE(texts.at(1), QStringLiteral("abc"));
        QCOMPARE(saved.at(0).at(1).value<QList<bool>>(), (QList<bool>{false, false}));
    }

    // Ticking the box has to start the timer as typing does. The box starts unchecked, so one
    // click gives consent and sets the first flag.
    void consentAloneIsSaved()
    {
        QSignalSpy saved(m_notes, &DermoNotes::saveNote);
        m_notes->consentBox->click();
        QVERIFY(saved.wait(Guard));
        QCOMPARE(saved.at(0).at(1).value<QList<bool>>(), (QList<bool>{true, false}));
    }

    void plainTextOnly()
    {
        QSignalSpy saved(m_notes, &DermoNotes::saveNote);
        m_notes->notesEditor->insertHtml("<b>bold</b> <i>and</i> <font color='red'>red</font>");
        // saveNotes emits during the call, so the spy can be read without waiting.
        m_notes->saveNotes();
        QCOMPARE(saved.at(0).at(0).toStringList().at(0), QStringLiteral("bold and red"));
    }

    // Closing saves even when nothing was edited, whereas flushPendingSave does nothing while no
    // save is pending.
    void closeSavesAtOnce()
    {
        QSignalSpy saved(m_notes, &DermoNotes::saveNote);
        m_notes->show();
        m_notes->close();
        QCOMPARE(saved.count(), 1);
        m_notes->printedNameEdit->setText("Dr. Lind");
        m_notes->show();
        m_notes->close();
        QCOMPARE(saved.count(), 2);
        QCOMPARE(saved.at(1).at(0).toStringList().at(7), QStringLiteral("Dr. Lind"));
        // A timer still running after the close would send the same record again.
        QVERIFY(!pending());
    }

    void signing_data()
    {
        QTest::addColumn<int>("answer");
        QTest::newRow("Ok") << int(QMessageBox::Ok);
        QTest::newRow("Cancel") << int(QMessageBox::Cancel);
    }
    void signing()
    {
        QFETCH(int, answer);
        QSignalSpy saved(m_notes, &DermoNotes::saveNote);
        // The answer has to be in place before the click, because the question is asked and
        // answered while the click is handled.
        m_prompts->answer(answer);
        m_notes->signButton->click();
        QCOMPARE(m_prompts->last("question")->title, QStringLiteral("Sign Examination"));
        QCOMPARE(m_prompts->last("question")->text, QStringLiteral("Are you sure to sign and lock the examination?"));
        const bool ok = answer == QMessageBox::Ok;
        // Ok saves at the click, without the timer, and locks the inputs. Cancel emits nothing and
        // leaves them open.
        QCOMPARE(saved.count(), ok ? 1 : 0);
        if (ok)
            QCOMPARE(saved.at(0).at(1).value<QList<bool>>(), (QList<bool>{false, true}));
        QVERIFY(allEnabled(!ok));
        QVERIFY(m_notes->signButton->isEnabled());
    }

    void loadingLocksAndUnlocks()
    {
        // The second flag does the locking, the first ticks the consent box.
        m_notes->addNotes(record("locked"), {true, true});
        QVERIFY(allEnabled(false));
        QCOMPARE(m_notes->sectionEditors.at(5)->toPlainText(), QStringLiteral("locked 6"));
        QCOMPARE(m_notes->printedNameEdit->text(), QStringLiteral("locked 7"));
        QVERIFY(m_notes->consentBox->isChecked());
        // A signed record must not leave its lock or its tick behind for an unsigned one.
        m_notes->addNotes(record("open"), {false, false});
        QVERIFY(allEnabled(true));
        QVERIFY(!m_notes->consentBox->isChecked());
        // Loading restarts the timer: the loaded record goes out again.
        QSignalSpy saved(m_notes, &DermoNotes::saveNote);
        QVERIFY(saved.wait(Guard));
        QCOMPARE(saved.at(0).at(0).toStringList(), record("open"));
    }

    void pendingEditGoesOutBeforeTheNextRecord()
    {
        m_notes->addNotes(record("first"), {false, false});
        // Loading has started the timer. Flushing here, before the connection below is made, keeps
        // the save of "first" out of the recorded list.
        m_notes->flushPendingSave();
        QStringList shownAtSave;
        QList<QStringList> savedTexts;
        // The slot runs inside the emission, so it sees what the editor shows at that moment. It
        // must still be "edited", which proves that the save comes before the new texts are filled
        // in.
        connect(m_notes, &DermoNotes::saveNote, this, [&](QStringList texts, QList<bool>) {
            savedTexts << texts;
            shownAtSave << m_notes->sectionEditors.at(0)->toPlainText();
        });
        m_notes->sectionEditors.at(0)->setPlainText("edited");
        // Shorter than the save delay, so the edit is still pending when the next record is
        // loaded.
        QTest::qWait(100);
        m_notes->addNotes(record("second"), {false, false});
        QCOMPARE(savedTexts.size(), 1);
        QCOMPARE(savedTexts.at(0).at(1), QStringLiteral("edited"));
        QCOMPARE(savedTexts.at(0).at(0), QStringLiteral("first 0"));
        QCOMPARE(shownAtSave.at(0), QStringLiteral("edited"));
        // The second save comes from the timer that loading "second" started.
        QTRY_COMPARE_WITH_TIMEOUT(savedTexts.size(), 2, Guard);
        QCOMPARE(savedTexts.at(1), record("second"));
    }

    void flushPendingSave()
    {
        QSignalSpy saved(m_notes, &DermoNotes::saveNote);
        // With no edit pending, a flush emits nothing.
        m_notes->flushPendingSave();
        QCOMPARE(saved.count(), 0);
        m_notes->notesEditor->setPlainText("x");
        m_notes->flushPendingSave();
        QCOMPARE(saved.count(), 1);
        QVERIFY(!pending());
    }
};

CORVANE_TEST_MAIN(TestDermoNotes)
#include "tst_dermonotes.moc"
