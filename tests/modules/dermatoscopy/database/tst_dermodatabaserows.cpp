/*
 * Checks which rows DermoDatabase writes, replaces and removes in the tables of a case, often by
 * reading them with plain SQL beside its own getters. fillCase() puts one row into each table of
 * CaseTables, and count() later tells which tables lost theirs. Neighbouring case numbers and
 * minutes show that deletions are exact. Other tests cover row ids on rewriting, incomplete notes,
 * failing tables and note texts staying out of the trace. Each test has a new fixture, so expected
 * ids depend on the order of writes within it.
 */
#include "modules/dermatoscopy/database/DermoDatabase.h"

#include "framework/ui/Trace.h"
#include "tests/modules/dermatoscopy/support/DermoFixture.h"
#include "tests/support/TestMain.h"

namespace {
const QString Exam = QStringLiteral("01-02-2024 10.00");
const QString Later = QStringLiteral("01-02-2024 10.01");
// These tables are counted by their caseId column. The cases table is not among them because its
// key is id, so tests query it separately.
const QStringList CaseTables = {"files", "views", "images", "flags", "report", "examinations", "additionalFields",
    "summary"};

// Returns eight texts numbered 0 to 7, the number writeNotes() requires. The tag tells later which
// write a stored text came from.
QStringList notes(const QString& tag)
{
    QStringList texts;
    for (int i = 0; i < 8; ++i)
        texts << QStringLiteral("%1 %2").arg(tag).arg(i);
    return texts;
}

// A Qt message handler is a plain function pointer without captured state, so collect() has to
// leave its messages in a global.
QStringList g_trace;
void collect(QtMsgType, const QMessageLogContext&, const QString& message)
{
    g_trace << message;
}
}

class TestDermoDatabaseRows : public QObject
{
    Q_OBJECT
    DermoFixture* f = nullptr;
    DermoDatabase* m_db = nullptr;

    int count(const QString& table, int caseId)
    {
        return f->column(QStringLiteral("SELECT count(*) FROM %1 WHERE caseId = %2").arg(table).arg(caseId)).value(0).toInt();
    }
    // A case with one row in every table of the case.
    void fillCase(int caseId, const QString& exam = Exam)
    {
        f->exec(QStringLiteral("INSERT OR IGNORE INTO cases VALUES (%1, 'N', 'L', 1, 'ID%1', '1-01-1980')").arg(caseId));
        // The new id is the highest one plus one. On an empty table max() is NULL, and coalesce()
        // turns that into 0, so the first id is 1.
        f->exec(QStringLiteral("INSERT INTO examinations VALUES ((SELECT coalesce(max(id), 0) + 1 FROM examinations), "
                            "'%1', %2)")
                 .arg(exam)
                 .arg(caseId));
        // A failed check from here on ends fillCase() only, so the test would go on with a partly
        // filled case.
        QVERIFY(m_db->writeFileToDatabase(caseId, exam, 2, 10, 10, "a.jpg", "a"));
        QVERIFY(m_db->writeFlags(caseId, exam, 2, 10, 10, 0));
        QVERIFY(m_db->writeImagesToDatabase(caseId, exam, 2, "v.jpg", "v"));
        QVERIFY(m_db->writeViewsToDatabase(caseId, exam, 2, "view"));
        QVERIFY(m_db->writeNotes(caseId, exam, notes("n"), {false, false}));
        QVERIFY(m_db->writeSummary(caseId, exam, "form"));
        QVERIFY(m_db->writeAdditionalFields(caseId, {"Town"}, {"Oslo"}));
    }

private slots:
    void init()
    {
        f = new DermoFixture;
        m_db = f->database;
    }
    void cleanup() { delete f; }

    void deleteCaseIsExactAndWhole()
    {
        // 10 and 11 both begin with 1, so a deletion that matched case numbers by prefix would
        // take their rows as well.
        for (int id : {1, 10, 11})
            fillCase(id);
        QVERIFY(m_db->deleteCase(1));
        for (const QString& table : CaseTables) {
            QCOMPARE(count(table, 1), 0);
            QCOMPARE(count(table, 10), 1);
            QCOMPARE(count(table, 11), 1);
        }
        QCOMPARE(f->column("SELECT id FROM cases ORDER BY id"), (QStringList{"10", "11"}));
        // The default summary row belongs to case 0 and has to outlive the deletion of a case.
        QCOMPARE(f->column("SELECT id FROM summary WHERE caseId = 0"), QStringList{"1"});

        // A failing statement undoes the whole deletion.
        f->exec("DROP TABLE flags");
        QVERIFY(!m_db->deleteCase(10));
        // The dropped flags table can no longer be counted, so this list is written out instead of
        // using CaseTables.
        for (const char* table : {"files", "views", "images", "report", "examinations", "summary"})
            QCOMPARE(count(table, 10), 1);
        QCOMPARE(f->column("SELECT id FROM cases ORDER BY id"), (QStringList{"10", "11"}));
    }

    void deleteExamination_data()
    {
        // withFiles adds rows to four tables and signedNotes sets the second notes flag. deleted
        // is the expected return value and also decides whether no rows or all rows must remain.
        QTest::addColumn<bool>("withFiles");
        QTest::addColumn<bool>("signedNotes");
        QTest::addColumn<bool>("deleted");
        QTest::newRow("examination with rows everywhere") << true << false << true;
        QTest::newRow("examination without files, views or flags") << false << false << true;
        QTest::newRow("signed examination") << true << true << false;
    }
    void deleteExamination()
    {
        QFETCH(bool, withFiles);
        QFETCH(bool, signedNotes);
        QFETCH(bool, deleted);
        // Case 2 gets another minute and case 21 the same minute, so a deletion that ignored the
        // date or matched only the leading 2 would be noticed.
        fillCase(2, Later);
        fillCase(21, Exam);
        f->exec(QStringLiteral("INSERT INTO examinations VALUES (9, '%1', 2)").arg(Exam));
        if (withFiles) {
            QVERIFY(m_db->writeFileToDatabase(2, Exam, 3, 10, 10, "a.jpg", "a"));
            QVERIFY(m_db->writeFlags(2, Exam, 3, 10, 10, 0));
            QVERIFY(m_db->writeViewsToDatabase(2, Exam, 3, "view"));
            QVERIFY(m_db->writeImagesToDatabase(2, Exam, 3, "v.jpg", "v"));
        }
        QVERIFY(m_db->writeNotes(2, Exam, notes("n"), {true, signedNotes}));
        QVERIFY(m_db->writeSummary(2, Exam, "form"));
        // Counts what case 2 holds at Exam: seven rows with files (six tables plus the
        // examination), three without (report, summary and the examination).
        auto rowsOfExam = [this] {
            int n = 0;
            for (const char* table : {"files", "views", "images", "flags", "report", "summary"})
                n += f->column(QStringLiteral("SELECT count(*) FROM %1 WHERE caseId = 2 AND examinationDate = '%2'")
                                .arg(QLatin1String(table), Exam))
                         .value(0)
                         .toInt();
            // The examinations table keeps the minute in a column called date, not
            // examinationDate, so it needs its own query.
            return n + f->column(QStringLiteral("SELECT count(*) FROM examinations WHERE caseId = 2 AND date = '%1'")
                                  .arg(Exam))
                           .value(0)
                           .toInt();
        };
        const int before = rowsOfExam();

        QCOMPARE(m_db->deleteExamination(2, Exam), deleted);
        QCOMPARE(rowsOfExam(), deleted ? 0 : before);
        // The same minute of another case and another minute of this case stay.
        for (const QString& table : CaseTables)
            QCOMPARE(count(table, 21), 1);
        QCOMPARE(f->column(QStringLiteral("SELECT count(*) FROM files WHERE caseId = 2 AND examinationDate = '%1'")
                            .arg(Later)),
            QStringList{"1"});
        // Exam comes before Later although its row has the higher id, 9 against 1, so the list
        // does not follow the ids.
        QCOMPARE(m_db->getPatientCases(2), deleted ? QStringList{Later} : (QStringList{Exam, Later}));
    }

    void rowsKeepTheirIds()
    {
        QVERIFY(m_db->writeNotes(1, Exam, notes("first"), {false, false}));
        QVERIFY(m_db->writeNotes(1, Later, notes("second"), {false, false}));
        // Writing the same case and examination again updates the row in place: id 1 stays and its
        // first text changes from "first 0" to "again 0".
        QVERIFY(m_db->writeNotes(1, Exam, notes("again"), {true, false}));
        QCOMPARE(f->column("SELECT id || ' ' || data FROM report ORDER BY id"),
            (QStringList{"1 again 0", "2 second 0"}));

        // The default row holds id 1.
        QVERIFY(m_db->writeSummary(1, Exam, "form 1"));
        // With id 1 taken, the first form got id 2, and this write replaces its content without
        // adding a third row.
        QVERIFY(m_db->writeSummary(1, Exam, "form 2"));
        QCOMPARE(f->column("SELECT id FROM summary ORDER BY id"), (QStringList{"1", "2"}));
        QCOMPARE(m_db->getSummary(1, Exam), QByteArray("form 2"));
        QCOMPARE(m_db->getSummary(1, Later), QByteArray());

        // Case, examination and slot together identify a view. The same slot keeps row 1, while
        // slot 6 and the examination Later add rows 2 and 3.
        QVERIFY(m_db->writeViewsToDatabase(1, Exam, 4, "first picture"));
        QVERIFY(m_db->writeViewsToDatabase(1, Exam, 4, "second picture"));
        QCOMPARE(f->column("SELECT id FROM views"), QStringList{"1"});
        QCOMPARE(m_db->getView(1, Exam, 4), QByteArray("second picture"));
        QVERIFY(m_db->writeViewsToDatabase(1, Exam, 6, "other slot"));
        QVERIFY(m_db->writeViewsToDatabase(1, Later, 4, "other examination"));
        QCOMPARE(f->column("SELECT id FROM views ORDER BY id"), (QStringList{"1", "2", "3"}));
    }

    void notesRecord()
    {
        QStringList texts{"kept 1", "kept 2"};
        QList<bool> flags{true, true};
        // Without a record the getter still appends a full set, eight empty texts and two false
        // flags. The two texts already there make 2 + 8 = 10.
        m_db->getNotes(1, Exam, &texts, &flags);
        QCOMPARE(texts.size(), 10);
        QCOMPARE(texts.mid(2), QVector<QString>(8).toList());
        QCOMPARE(flags, (QList<bool>{true, true, false, false}));
        QVERIFY(!m_db->getSigned(1, Exam));

        QVERIFY(m_db->writeNotes(1, Exam, notes("t"), {true, false}));
        texts.clear();
        flags.clear();
        m_db->getNotes(1, Exam, &texts, &flags);
        QCOMPARE(texts, notes("t"));
        QCOMPARE(flags, (QList<bool>{true, false}));
        QVERIFY(!m_db->getSigned(1, Exam));
        // Only the second flag means signed; with just the first one set, getSigned() stayed
        // false.
        QVERIFY(m_db->writeNotes(1, Exam, notes("t"), {false, true}));
        QVERIFY(m_db->getSigned(1, Exam));

        // A short record writes nothing.
        QVERIFY(!m_db->writeNotes(1, Later, notes("t").mid(1), {false, false}));
        // Seven texts are refused above and a single flag here, because a record needs eight and
        // two. The one report row counted next is that of Exam.
        QVERIFY(!m_db->writeNotes(1, Later, notes("t"), {false}));
        QCOMPARE(f->column("SELECT count(*) FROM report"), QStringList{"1"});
    }

    void viewSlots()
    {
        // Slots are written out of order to tell the getters apart: getViewIds() sorts them, while
        // getViews() appends them in storage order 7, 2, 5.
        for (int slot : {7, 2, 5})
            QVERIFY(m_db->writeViewsToDatabase(1, Exam, slot, QByteArray::number(slot)));
        QCOMPARE(m_db->getViewIds(1, Exam), (QList<int>{2, 5, 7}));
        QCOMPARE(m_db->getView(1, Exam, 3), QByteArray());
        QList<int> ids{99};
        QList<QByteArray> pictures;
        m_db->getViews(1, Exam, &ids, &pictures);
        QCOMPARE(ids, (QList<int>{99, 7, 2, 5}));
        QCOMPARE(pictures, (QList<QByteArray>{"7", "2", "5"}));
        QVERIFY(m_db->deleteView(1, Exam, 5));
        QCOMPARE(m_db->getViewIds(1, Exam), (QList<int>{2, 7}));
    }

    void unreadableTablesGetNothingWritten()
    {
        QVERIFY(m_db->writeNotes(1, Exam, notes("t"), {false, false}));
        // The rows stay countable under the new name, so the count of 1 shows that the refused
        // write added nothing.
        f->exec("ALTER TABLE report RENAME TO reportAway");
        QVERIFY(!m_db->writeNotes(1, Later, notes("u"), {false, false}));
        QCOMPARE(f->column("SELECT count(*) FROM reportAway"), QStringList{"1"});
        f->exec("ALTER TABLE summary RENAME TO summaryAway");
        QVERIFY(!m_db->writeSummary(1, Exam, "form"));
        // The row counted here is the default summary, present before the write was tried.
        QCOMPARE(f->column("SELECT count(*) FROM summaryAway"), QStringList{"1"});
        f->exec("ALTER TABLE views RENAME TO viewsAway");
        QVERIFY(!m_db->writeViewsToDatabase(1, Exam, 2, "view"));
        QCOMPARE(f->column("SELECT count(*) FROM viewsAway"), QStringList{"0"});
    }

    void notesNeverTraced()
    {
        // setEnabled() is not const, but lcTrace() gives a const reference, hence the cast.
        auto& category = const_cast<QLoggingCategory&>(lcTrace());
        category.setEnabled(QtDebugMsg, true);
        g_trace.clear();
        QtMessageHandler previous = qInstallMessageHandler(collect);
        // The result is checked only after the handler and category are restored. A QVERIFY
        // failing here would return at once and leave both changed for later tests.
        const bool stored = m_db->writeNotes(1, Exam, notes("Melanoma suspected"), {true, true});
        QStringList texts;
        m_db->getNotes(1, Exam, &texts, nullptr);
        qInstallMessageHandler(previous);
        category.setEnabled(QtDebugMsg, false);
        QVERIFY(stored);
        const QString all = g_trace.join('\n');
        // Shows that tracing really ran; otherwise an empty trace would pass the next check as
        // well.
        QVERIFY(all.contains("DermoDatabase::writeNotes"));
        QVERIFY(!all.contains("Melanoma"));
    }
};

CORVANE_TEST_MAIN(TestDermoDatabaseRows)
#include "tst_dermodatabaserows.moc"
