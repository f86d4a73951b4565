/*
 * Checks two pure builders: one turns a mole's file names into delete menu entries, the other lays
 * out case values, notes and field titles as a report table. Qt runs a _data slot first and then
 * its test slot once per row. The columns are fetched by name and compared with the built struct,
 * and no state passes between rows.
 */
#include "modules/dermatoscopy/module/MoleDeleteMenu.h"
#include "modules/dermatoscopy/module/ReportTable.h"
#include "tests/support/TestMain.h"

// The body tab's widget-free rules: the mole menu's delete entries and the report table.
class TestBodyTabRules : public QObject
{
    Q_OBJECT

private slots:
    void deleteEntries_data()
    {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<QString>("last");
        QTest::addColumn<QStringList>("deleteAll");
        QTest::newRow("nothing") << QStringList() << QStringList() << "" << QStringList();
        // The text shares the picture's base name, so it gets no entry and is left out of the
        // delete list. With a single picture the last entry is the file name itself.
        QTest::newRow("one picture and its text") << QStringList{"x.jpg", "x.txt"} << QStringList() << "x.jpg"
                                                  << QStringList{"x.jpg"};
        QTest::newRow("one picture alone") << QStringList{"x.jpg"} << QStringList() << "x.jpg" << QStringList{"x.jpg"};
        QTest::newRow("two pictures") << QStringList{"x.jpg", "x.txt", "y.jpg", "y.txt"}
                                      << QStringList{"x.jpg", "y.jpg"} << "Delete All" << QStringList{"x.jpg", "y.jpg"};
        // The sound note gets no entry of its own but still counts as a second thing to delete, so
        // the last entry becomes "Delete All" and covers both files.
        QTest::newRow("picture and sound note") << QStringList{"x.jpg", "x.txt", "n.wav"} << QStringList{"x.jpg"}
                                                << "Delete All" << QStringList{"x.jpg", "n.wav"};
        QTest::newRow("sound note alone") << QStringList{"n.wav"} << QStringList() << "Delete All"
                                          << QStringList{"n.wav"};
        // No picture shares the base name t, so this text is listed for deletion, unlike x.txt
        // above.
        QTest::newRow("recording and lone text") << QStringList{"V1.avi", "t.txt"} << QStringList() << "Delete All"
                                                 << QStringList{"V1.avi", "t.txt"};
    }
    void deleteEntries()
    {
        QFETCH(QStringList, names);
        QFETCH(QStringList, entries);
        QFETCH(QString, last);
        QFETCH(QStringList, deleteAll);
        const MoleDeleteMenu menu = MoleDeleteMenu::build(names, QStringLiteral("Delete All"));
        QCOMPARE(menu.pictureEntries, entries);
        QCOMPARE(menu.lastEntry, last);
        QCOMPARE(menu.deleteAllFiles, deleteAll);
    }

    void reportTable_data()
    {
        const QStringList caseValues{"Jane Doe", "ID7", "7-03-1984", "01-02-2024 10.00"};
        // Position decides the use: items 1 to 6 stay together in order, item 0 moves behind them,
        // and item 7 becomes the printed name.
        const QStringList notes{"notes", "anamnesis", "hereditary", "skin", "previous", "status", "actions", "Dr. P"};
        const QStringList noTitles{"", "", "", "", "", "", ""};
        QTest::addColumn<QStringList>("notes");
        QTest::addColumn<QStringList>("titles");
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QString>("printed");
        QTest::newRow("no fields") << notes << noTitles
                                   << caseValues + notes.mid(1, 6) + QStringList{"notes"} << QStringList() << "Dr. P";
        // Titles at 1, 3 and 5 pick t1, t3 and t5. Three is odd, so one empty value pads the row:
        // 4 + 4 + 6 + 1 = 15 values.
        QTest::newRow("three fields") << notes << QStringList{"", "A", "", "B", "", "C", ""}
                                      << caseValues + QStringList{"t1", "t3", "t5", ""} + notes.mid(1, 6)
                + QStringList{"notes"}
                                      << QStringList{"A", "B", "C"} << "Dr. P";
        QTest::newRow("two fields") << notes << QStringList{"A", "B", "", "", "", "", ""}
                                    << caseValues + QStringList{"t0", "t1"} + notes.mid(1, 6) + QStringList{"notes"}
                                    << QStringList{"A", "B"} << "Dr. P";
        // Without notes neither the six texts nor the closing one is added, but the single field
        // is still padded, which gives 4 + 2 = 6 values.
        QTest::newRow("no notes record") << QStringList() << QStringList{"A", "", "", "", "", "", ""}
                                         << caseValues + QStringList{"t0", ""} << QStringList{"A"} << "";
    }
    void reportTable()
    {
        QFETCH(QStringList, notes);
        QFETCH(QStringList, titles);
        QFETCH(QStringList, values);
        QFETCH(QStringList, shown);
        QFETCH(QString, printed);
        const ReportTable table = ReportTable::build({"Jane Doe", "ID7", "7-03-1984", "01-02-2024 10.00"}, notes,
            titles, {"t0", "t1", "t2", "t3", "t4", "t5", "t6"});
        QCOMPARE(table.values, values);
        QCOMPARE(table.titles, shown);
        QCOMPARE(table.printedName, printed);
    }
};

CORVANE_TEST_MAIN(TestBodyTabRules)
#include "tst_bodytabrules.moc"
