/*
 * Tests the capillaroscopy summary: loading and storing its form, and the index M x D / N² worked
 * out from it. init() gives each test a document that holds the default form with the index
 * switched on. Tests type into edits found by the name row_finger, call calculateCSURI() and read
 * back labels, edit colours and the result text. N comes from row density1, M from morphology1 and
 * D from morphology2. The form is added first, because the edits that the index relabels and reads
 * live in it.
 */
#include "modules/capillaroscopy/summary/CapiDocument.h"

#include <QFormBuilder>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTimer>

#include "modules/capillaroscopy/map/MapScene.h"
#include "modules/capillaroscopy/summary/SummaryForm.h"
#include "tests/support/TestMain.h"

namespace {
// Object name prefixes of the nine rows, in the same order as Defaults, since resourceForm() pairs
// the two lists by position.
const QStringList Rows = {"density1", "density2", "background1", "background2", "morphology1", "morphology2",
    "morphology3", "morphology4", "morphology5"};
const QStringList Defaults = {"# Capillaries / mm", "Avascular Areas", "Edema", "Micro Bleeding", "Enlarged Loops",
    "Giant Capillary", "Ramification", "Bushy Capillaries", "Tortous Capillaries"};
const QString Formula = QStringLiteral("CSURI Index: M x D / N<sup>2</sup> = ");

// "R3:2" sets that finger; "*:10" every finger.
using Values = QStringList;
}

class TestCapiDocument : public QObject
{
    Q_OBJECT
    CapiDocument* m_doc = nullptr;

    QLineEdit* edit(const QString& row, const QString& suffix)
    {
        // Asks the document for its current form on each call, so the lookup still works after a
        // test has put in another form. An edit that does not exist gives null.
        return m_doc->getFormWidget()->findChild<QLineEdit*>(row + "_" + suffix);
    }
    QLabel* label(const char* name) { return m_doc->findChild<QLabel*>(name); }
    // Applies the entries in order, so a later one overrides an earlier one: "*:9" followed by
    // "R4:5" puts 9 on every finger and then 5 on R4. An entry with nothing after the colon, such
    // as "L5:", empties that finger's edit.
    void fill(const QString& row, const Values& values)
    {
        for (const QString& v : values) {
            const QString finger = v.section(':', 0, 0);
            const QString text = v.section(':', 1);
            for (const QString& f : FingerOrder) {
                if (finger == "*" || finger == f)
                    edit(row, f)->setText(text);
            }
        }
    }

private slots:
    void init()
    {
        m_doc = new CapiDocument;
        QWidget* form = SummaryForm::loadDefault();
        QVERIFY(form);
        m_doc->addWidget(form);
        m_doc->setCSURIChecked(true);
    }
    void cleanup() { delete m_doc; }

    void resourceForm()
    {
        QWidget* form = m_doc->getFormWidget();
        QCOMPARE(form->objectName(), QStringLiteral("capiDocument"));
        QCOMPARE(form->size(), QSize(590, 431));
        QCOMPARE(form->minimumSize(), QSize(517, 360));
        QCOMPARE(form->maximumSize(), QSize(600, 465));
        // init() switched the index on, which replaces three of the row titles. Switching it off
        // brings back the titles that are compared with Defaults below.
        m_doc->setCSURIChecked(false);
        // Nine rows of nine edits, a title and eight fingers, make 81; nine more edits lie outside
        // those rows, title_L4 among them.
        QCOMPARE(form->findChildren<QLineEdit*>().size(), 81 + 9);
        for (int r = 0; r < Rows.size(); ++r) {
            QCOMPARE(edit(Rows.at(r), "Text")->text(), Defaults.at(r));
            for (const QString& f : FingerOrder) {
                QLineEdit* e = edit(Rows.at(r), f);
                // Names the missing edit in the failure and stops before the null pointer is used.
                QVERIFY2(e, qPrintable(Rows.at(r) + "_" + f));
                QCOMPARE(e->maxLength(), 3);
                QCOMPARE(e->minimumSize(), QSize(30, 20));
                QCOMPARE(e->maximumSize(), QSize(30, 20));
                QVERIFY(e->font().bold());
                QCOMPARE(e->font().pointSize(), 9);
                QCOMPARE(e->alignment(), Qt::AlignCenter);
            }
        }
        QCOMPARE(edit("density1", "Text")->font().family(), QStringLiteral("Verdana"));
        QCOMPARE(form->findChild<QLineEdit*>("title_L4")->text(), QStringLiteral("L4"));
        QCOMPARE(form->findChild<QWidget*>("densityGroupBox")->property("title").toString(), QStringLiteral("Densitiy"));
        QCOMPARE(m_doc->windowTitle(), QStringLiteral("Examination Summary"));
        QVERIFY(m_doc->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QCOMPARE(m_doc->minimumSize(), QSize(557, 415));
        QCOMPARE(m_doc->maximumSize(), QSize(610, 520));
    }

    // n, m and d are fill() entries for the rows density1, morphology1 and morphology2. An empty
    // value marks a row that expects an error, and csuri() branches on that.
    void csuri_data()
    {
        QTest::addColumn<Values>("n");
        QTest::addColumn<Values>("m");
        QTest::addColumn<Values>("d");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("value");    // "" for an error
        QTest::addColumn<QString>("text");
        // 2 x 60 / 10² = 1.20. In a green result the second line of the text starts with a space;
        // in a red one it does not.
        QTest::newRow("1.20 green") << Values{"*:10"} << Values{"R3:2"} << Values{"R3:60"}
                                    << "Calculated on finger R3" << "1.20"
                                    << "CSURI Index = 1.20\n Calculated on finger R3";
        // 49 and 50 sit on both sides of the smallest accepted diameter. 50 passes and gives 2 x
        // 50 / 10² = 1.00.
        QTest::newRow("D 49") << Values{"*:10"} << Values{"R3:2"} << Values{"R3:49"}
                              << "Giant capillary cannot be smaller than 50um" << "" << "";
        QTest::newRow("D 50") << Values{"*:10"} << Values{"R3:2"} << Values{"R3:50"}
                              << "Calculated on finger R3" << "1.00"
                              << "CSURI Index = 1.00\n Calculated on finger R3";
        // 4 x 74 / 10² = 2.96 is the highest value that is still green; the next row, 3 x 99 / 10²
        // = 2.97, is already red.
        QTest::newRow("2.96 green") << Values{"*:10"} << Values{"R3:4"} << Values{"R3:74"}
                                    << "Calculated on finger R3" << "2.96"
                                    << "CSURI Index = 2.96\n Calculated on finger R3";
        QTest::newRow("2.97 red") << Values{"*:10"} << Values{"R3:3"} << Values{"R3:99"}
                                  << "Calculated on finger R3" << "2.97"
                                  << "CSURI Index = 2.97\nCalculated on finger R3";
        // R4 and L2 have equal values, and R4 wins because it comes earlier in the finger order.
        // The result is 3 x 60 / 5² = 7.20; the 9 on the other fingers plays no part.
        QTest::newRow("tie goes first") << Values{"*:9", "R4:5", "L2:5"} << Values{"R4:3", "L2:3"}
                                        << Values{"R4:60", "L2:60"} << "Calculated on finger R4" << "7.20"
                                        << "CSURI Index = 7.20\nCalculated on finger R4";
        // R5 has the lowest N but no giant capillary, so it is passed over and L5 is used: 2 x 60
        // / 10² = 1.20.
        QTest::newRow("no giant, lowest N") << Values{"*:10", "R5:2"} << Values{"L5:2"} << Values{"L5:60"}
                                            << "Calculated on finger L5" << "1.20"
                                            << "CSURI Index = 1.20\n Calculated on finger L5";
        // With N equal everywhere, the finger with a giant capillary decides. R5 comes first and
        // has a diameter of 99, but without an M it does not count.
        QTest::newRow("same N, no giant") << Values{"*:10"} << Values{"L4:2"} << Values{"L4:60", "R5:99"}
                                          << "Calculated on finger L4" << "1.20"
                                          << "CSURI Index = 1.20\n Calculated on finger L4";
        // The second entry empties L5 after the first has put 10 everywhere. One finger without N
        // is enough to refuse the calculation, although R3 is complete.
        QTest::newRow("empty N") << Values{"*:10", "L5:"} << Values{"R3:2"} << Values{"R3:60"}
                                 << "All fingers should have at least 1 capillary" << "" << "";
        QTest::newRow("no giant") << Values{"*:10"} << Values{} << Values{"R3:60"}
                                  << "At least one giant capillary should be present" << "" << "";
        // Text that is not a number reads as 0, so R3 has no giant capillary and the message is
        // the same as for an empty field.
        QTest::newRow("letters count 0") << Values{"*:10"} << Values{"R3:ab"} << Values{"R3:60"}
                                         << "At least one giant capillary should be present" << "" << "";
    }

    // A stored form is not bound to three characters: larger values read as empty fields.
    void storedValuesBeyondTheField_data()
    {
        QTest::addColumn<QString>("giant");
        QTest::addColumn<QString>("diameter");
        QTest::addColumn<QString>("message");
        // 99999 x 99999 is 9999800001, beyond a 32-bit int. M already reads as empty, so the
        // product is not reached and the message is the one for a missing giant capillary.
        QTest::newRow("both 99999") << "99999" << "99999" << "At least one giant capillary should be present";
        QTest::newRow("largest int") << "2147483647" << "2147483647" << "At least one giant capillary should be present";
        // Here M counts and D reads as empty, so the calculation gets one check further and fails
        // on the diameter.
        QTest::newRow("diameter only") << "3" << "99999" << "Giant capillary cannot be smaller than 50um";
        // Three digits are still accepted. N is 1 on every finger, so the result is 999 x 999 / 1²
        // = 998001.00.
        QTest::newRow("999 still counts") << "999" << "999" << "Calculated on finger R3";
    }
    void storedValuesBeyondTheField()
    {
        QFETCH(QString, giant);
        QFETCH(QString, diameter);
        QFETCH(QString, message);
        // The form is written out as XML because the default form's edits are limited to three
        // characters and would cut longer text. These edits set no limit, and the check on
        // morphology1_R3 after loading proves that the full value arrived.
        QString form = R"(<ui version="4.0"><widget class="QWidget" name="capiDocument">)";
        auto addEdit = [&form](const QString& name, const QString& text) {
            form += "<widget class=\"QLineEdit\" name=\"" + name + "\"><property name=\"text\"><string>" + text
                + "</string></property></widget>";
        };
        for (const QString& f : FingerOrder)
            addEdit("density1_" + f, "1");
        addEdit("morphology1_R3", giant);
        addEdit("morphology2_R3", diameter);
        QWidget* stored = SummaryForm::load((form + "</widget></ui>").toUtf8());
        QVERIFY(stored);
        QCOMPARE(stored->findChild<QLineEdit*>("morphology1_R3")->text(), giant);
        // Takes the place of the default form from init(). The index is switched on again
        // afterwards so that it applies to the edits of this form.
        m_doc->addWidget(stored);
        m_doc->setCSURIChecked(true);
        m_doc->calculateCSURI();
        QCOMPARE(label("messageLabel")->text(), message);
        if (message.startsWith("Calculated"))
            QCOMPARE(m_doc->getCSURIText(), QStringLiteral("CSURI Index = 998001.00\nCalculated on finger R3"));
    }
    void csuri()
    {
        QFETCH(Values, n);
        QFETCH(Values, m);
        QFETCH(Values, d);
        QFETCH(QString, message);
        QFETCH(QString, value);
        QFETCH(QString, text);
        fill("density1", n);
        fill("morphology1", m);
        fill("morphology2", d);
        // The second round calculates on a form that the first has already coloured and labelled.
        // Both rounds must agree, so nothing left over from a result may feed into the next one.
        for (int round = 0; round < 2; ++round) {
            m_doc->calculateCSURI();
            QCOMPARE(label("messageLabel")->text(), message);
            // For an error row value is empty, so the label must show the bare formula with no
            // number after the equals sign.
            QCOMPARE(label("indexLabel")->text(), Formula + value);
            QCOMPARE(m_doc->getCSURIText(), text);
        }
        // Collects the edits in the three input rows that are not plain white, row by row and in
        // finger order. The comparisons below therefore also catch colour on a finger that was not
        // chosen.
        QStringList coloured;
        for (const QString& row : {"density1", "morphology1", "morphology2"}) {
            for (const QString& f : FingerOrder) {
                const QString style = edit(row, f)->styleSheet();
                if (style != "QLineEdit{background: white}")
                    coloured << row + "_" + f + "=" + style;
            }
        }
        // An error shows a red message and leaves all three rows white. The checks further down
        // need a finger name at the end of the message, so they must not run here.
        if (value.isEmpty()) {
            QCOMPARE(label("messageLabel")->styleSheet(), QStringLiteral("QLabel { color : red }"));
            QCOMPARE(coloured, QStringList());
            return;
        }
        const bool green = value.toDouble() <= 2.96;
        // The last two characters of the message are the finger: "Calculated on finger R3" gives
        // R3.
        const QString finger = message.right(2);
        const QString editStyle = green ? "QLineEdit{background-color: lightgreen}" : "QLineEdit{background: #FF6347}";
        // Exactly one edit in each of the three rows is coloured, namely those of the finger whose
        // values went into the result.
        QCOMPARE(coloured, (QStringList{"density1_" + finger + "=" + editStyle, "morphology1_" + finger + "=" + editStyle,
                               "morphology2_" + finger + "=" + editStyle}));
        QCOMPARE(label("spacerLabel")->styleSheet(),
            green ? QStringLiteral("QLabel { color : green; }") : QStringLiteral("QLabel { color : red; }"));
    }

    void errorAfterResultEmptiesTheText()
    {
        fill("density1", {"*:10"});
        fill("morphology1", {"R3:2"});
        fill("morphology2", {"R3:60"});
        m_doc->calculateCSURI();
        QVERIFY(!m_doc->getCSURIText().isEmpty());
        // 40 is below the limit of 50, so the next calculation fails. It has to take back both the
        // earlier text and the colour on R3; otherwise a stale index would stay beside an error.
        edit("morphology2", "R3")->setText("40");
        m_doc->calculateCSURI();
        QCOMPARE(m_doc->getCSURIText(), QString());
        QCOMPARE(edit("density1", "R3")->styleSheet(), QStringLiteral("QLineEdit{background: white}"));
        // Off: nothing is computed.
        m_doc->setCSURIChecked(false);
        // The inputs are valid again and would give 1.20, so the empty text and label below can
        // only come from the index being off.
        edit("morphology2", "R3")->setText("60");
        m_doc->calculateCSURI();
        QCOMPARE(m_doc->getCSURIText(), QString());
        QCOMPARE(label("indexLabel")->text(), QString());
    }

    void toggling()
    {
        QCOMPARE(edit("density1", "Text")->text(), QStringLiteral("# Capillaries (N)"));
        QCOMPARE(edit("morphology1", "Text")->text(), QStringLiteral("Giant Capillary (M)"));
        QCOMPARE(edit("morphology2", "Text")->text(), QStringLiteral("Max Diameter  (D)"));
        // With the index on, edits outside its three input rows are disabled, titles as well as
        // fingers, while the input rows stay open for typing.
        QVERIFY(!edit("background1", "Text")->isEnabled());
        QVERIFY(!edit("morphology5", "L5")->isEnabled());
        QVERIFY(edit("morphology2", "L5")->isEnabled());
        // Before the first calculation the message label holds 43 spaces and is not empty.
        // Switching the index off does empty it.
        QCOMPARE(label("messageLabel")->text(), QString(43, ' '));
        // Switching off writes the default title back, even over text that was typed in the
        // meantime.
        edit("density1", "Text")->setText("typed");
        m_doc->setCSURIChecked(false);
        QCOMPARE(edit("density1", "Text")->text(), QStringLiteral("# Capillaries / mm"));
        for (QLineEdit* e : m_doc->getFormWidget()->findChildren<QLineEdit*>())
            QVERIFY(e->isEnabled());
        QCOMPARE(label("indexLabel")->text(), QString());
        QCOMPARE(label("messageLabel")->text(), QString());
        QCOMPARE(m_doc->getCSURIText(), QString());
    }

    void roundTripAndRows()
    {
        fill("density1", {"*:10"});
        fill("morphology1", {"R3:2"});
        fill("morphology2", {"R3:60"});
        m_doc->calculateCSURI();
        const QByteArray stored = SummaryForm::save(m_doc->getFormWidget());
        QVERIFY(stored.contains("capiDocument"));

        // The second document starts from the stored bytes alone: this test neither switches the
        // index on nor calculates in it. Disabled edits, values and the green colour must
        // therefore arrive with the form.
        CapiDocument other;
        QWidget* form = SummaryForm::load(stored);
        QVERIFY(form);
        other.addWidget(form);
        QVERIFY(!form->findChild<QLineEdit*>("background1_Text")->isEnabled());
        QCOMPARE(form->findChild<QLineEdit*>("density1_R3")->text(), QStringLiteral("10"));
        QCOMPARE(form->findChild<QLineEdit*>("density1_R3")->styleSheet(),
            QStringLiteral("QLineEdit{background-color: lightgreen}"));
        const QList<QStringList> rows = other.getSummaryData();
        QCOMPARE(rows.size(), 9);
        for (const QStringList& row : rows)
            QCOMPARE(row.size(), 9);
        QCOMPARE(rows.at(0), (QStringList{"# Capillaries (N)", "10", "10", "10", "10", "10", "10", "10", "10"}));
        // Entry 0 is the row title and the fingers follow in order. R3 is the third finger, so its
        // value is at index 3.
        QCOMPARE(rows.at(4), (QStringList{"Giant Capillary (M)", "", "", "2", "", "", "", "", ""}));
        QCOMPARE(rows.at(8).first(), QStringLiteral("Tortous Capillaries"));
        // A document without a form gives an empty list, not nine empty rows.
        QCOMPARE(CapiDocument().getSummaryData(), QList<QStringList>());
    }

    void formsThatAreNotSummaries()
    {
        // load() gives null for bytes that are no form, for a root of another class and for a root
        // with another name. Both the class QWidget and the name capiDocument are required.
        QVERIFY(!SummaryForm::load("garbage bytes"));
        QVERIFY(!SummaryForm::load(R"(<ui version="4.0"><widget class="QLabel" name="capiDocument"/></ui>)"));
        QVERIFY(!SummaryForm::load(R"(<ui version="4.0"><widget class="QWidget" name="other"/></ui>)"));
        // A summary form lacking edits reads them as empty.
        QWidget* sparse = SummaryForm::load(R"(<ui version="4.0"><widget class="QWidget" name="capiDocument">
            <widget class="QLineEdit" name="density1_R3"><property name="text"><string>7</string></property></widget>
            </widget></ui>)");
        QVERIFY(sparse);
        m_doc->addWidget(sparse);
        // The index is still on from init(), so calculating and switching off both have to cope
        // with edits that the form does not have.
        m_doc->calculateCSURI();
        m_doc->setCSURIChecked(false);
        const QList<QStringList> rows = m_doc->getSummaryData();
        // density1_Text is missing, so even the title entry is empty; the 7 on R3 lands at index
        // 3.
        QCOMPARE(rows.at(0), (QStringList{"", "", "", "7", "", "", "", "", ""}));
    }

    void closing()
    {
        QSignalSpy closed(m_doc, &CapiDocument::windowClosed);
        m_doc->show();
        // The timer is started explicitly, so the later check shows that close() stopped a running
        // timer and not one that was idle anyway. The document is findable as its parent, because
        // findChild() searches the object tree.
        m_doc->startCalculationTimer();
        QTimer* timer = m_doc->findChild<QTimer*>();
        QVERIFY(timer->isActive());
        QCOMPARE(timer->interval(), 500);
        m_doc->close();
        QVERIFY(!timer->isActive());
        QCOMPARE(closed.count(), 1);
    }
};

CORVANE_TEST_MAIN(TestCapiDocument)
#include "tst_capidocument.moc"
