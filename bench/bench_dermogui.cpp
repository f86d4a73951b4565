// The combined module's case manager: what one keystroke in the search field costs with
// 5,000 cases (the re-query, the model and the column sizing).
#include "modules/dermatoscopy/cases/DermoGUI.h"
#include "modules/dermatoscopy/database/DermoDatabase.h"

#include "framework/database/sql/SqlCipherDriver.h"
#include "framework/settings/AppSettings.h"

#include <QApplication>
#include <QLineEdit>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QVariant>
#include <benchmark/benchmark.h>

namespace {
// A function-local static, so the folder is made at the first call and goes, with the settings and
// the database in it, when the process ends normally.
QTemporaryDir& tmp()
{
    static QTemporaryDir dir;
    return dir;
}

void BM_SearchKeystroke(benchmark::State& state)
{
    // Written before the database and the window exist, so whatever they look up already points
    // into the temporary folder.
    AppSettings().setValue(QStringLiteral("Capillaroscopy Perlan/databaseDir"), tmp().path() + QLatin1Char('/'));
    DermoDatabase database;
    DermoGUI gui(nullptr, &database);
    {
        // Passing false fetches the named connection without opening it. The inner block lets the
        // query and this handle go before the timing starts.
        QSqlDatabase connection = QSqlDatabase::database(QStringLiteral("dermoDatabase"), false);
        // One transaction around all 5,000 inserts saves a commit for each row.
        connection.transaction();
        QSqlQuery q(connection);
        const QStringList lastNames = {"Berg", "Lind", "Dahl", "Holm", "Sund", "Berglund", "Ek", "Nord"};
        for (int id = 1; id <= 5000; ++id) {
            q.prepare(QStringLiteral("INSERT INTO cases VALUES (?, ?, ?, ?, ?, ?)"));
            q.addBindValue(id);
            q.addBindValue(QStringLiteral("Name%1").arg(id));
            // The remainder picks the name: id 8 gives index 0, "Berg", and id 13 gives index 5,
            // "Berglund". These two are the names with a B, 1,250 of the 5,000 rows.
            q.addBindValue(lastNames.at(id % lastNames.size()));
            q.addBindValue(id % 2);
            q.addBindValue(QStringLiteral("ID-%1").arg(id));
            // Days run from 1 to 28 and years from 1910 to 1999, so each date exists: id 5000
            // gives 17-03-1960.
            q.addBindValue(QStringLiteral("%1-03-19%2").arg(1 + id % 28).arg(10 + id % 90));
            q.exec();
        }
        connection.commit();
    }
    QLineEdit* search = gui.ui->searchField;
    bool letter = false;
    for (auto _ : state) {
        // QLineEdit emits textChanged only when the text differs, so the text has to alternate.
        // The mean therefore mixes searches for "B" with empty ones.
        letter = !letter;
        // One keystroke: a letter typed, or taken away again.
        search->setText(letter ? QStringLiteral("B") : QString());
    }
}
BENCHMARK(BM_SearchKeystroke)->Unit(benchmark::kMillisecond);
}

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Must come before the first QSettings object, as setPath() does not affect existing ones.
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, tmp().filePath(QStringLiteral("config")));
    registerSqlCipherDriver();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
