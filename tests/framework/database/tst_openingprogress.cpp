#include "framework/database/OpeningProgress.h"
#include "framework/database/sql/SqlCipherDriver.h"
#include "framework/ui/LoadingDialog.h"
#include "tests/support/TestMain.h"

#include <QApplication>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlQuery>
#include <QTimer>

#include <sqlcipher/sqlite3.h>

namespace {
bool loadingDialogShown()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (qobject_cast<LoadingDialog*>(widget) && widget->isVisible())
            return true;
    }
    return false;
}

// turned(): 1 once the GUI had its turn, so the statement lasts until then on any machine.
void turnedFunction(sqlite3_context* context, int, sqlite3_value**)
{
    sqlite3_result_int(context, *static_cast<bool*>(sqlite3_user_data(context)) ? 1 : 0);
}
}

class TestOpeningProgress : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { registerSqlCipherDriver(); }

    // Work of a few seconds on the connection: after a second the loading dialog shows
    // and the GUI gets its turns while the statement still runs; afterwards it is gone.
    void longWorkShowsTheDialogAndKeepsTheGuiTurning()
    {
        {
            QSqlDatabase db = QSqlDatabase::addDatabase("QSQLCIPHER", "progress");
            db.setDatabaseName(":memory:");
            QVERIFY(db.open());
            bool turned = false;
            bool shownThen = false;
            QTimer::singleShot(OpeningProgress::ShowAfterMs + 300, [&] {
                turned = true;
                shownThen = loadingDialogShown();
            });
            auto* handle = static_cast<sqlite3*>(db.driver()->handle().value<void*>());
            QCOMPARE(sqlite3_create_function(handle, "turned", 0, SQLITE_UTF8, &turned, &turnedFunction, nullptr,
                         nullptr),
                SQLITE_OK);
            QSqlQuery query(db);
            {
                const OpeningProgress progress(db);
                // Ends when the GUI had its turn, or after a long while when it never does.
                QVERIFY(query.exec("WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM c "
                                   "WHERE turned() = 0 AND x < 400000000) SELECT count(*) FROM c"));
                QVERIFY(query.next());
                QVERIFY2(turned, "no turn of the GUI while the statement ran");
                QVERIFY(shownThen);
            }
            QVERIFY(!loadingDialogShown());
            query.finish();
            db.close();
        }
        QSqlDatabase::removeDatabase("progress");
    }
};

CORVANE_TEST_MAIN(TestOpeningProgress)
#include "tst_openingprogress.moc"
