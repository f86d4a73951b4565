#include "framework/database/OpeningProgress.h"
#include "framework/database/sql/SqlCipherDriver.h"
#include "framework/ui/LoadingDialog.h"
#include "tests/support/TestMain.h"

#include <QApplication>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTimer>

namespace {
bool loadingDialogShown()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (qobject_cast<LoadingDialog*>(widget) && widget->isVisible())
            return true;
    }
    return false;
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
            QSqlQuery query(db);
            {
                const OpeningProgress progress(db);
                QVERIFY(query.exec("WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM c "
                                   "WHERE x < 12000000) SELECT count(*) FROM c"));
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
