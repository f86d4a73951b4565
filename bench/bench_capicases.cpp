// The capillaroscopy case manager over N cases with seven additional fields each:
// building it (opening the database, the case model); one search keystroke under an
// additional-field title that few cases match; and, with the manager shown, the first
// keystroke of a search under an additional field that every case matches, as a real key
// event with the event loop run to idle after it, so the list's repaint is paid.
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>
#include <QTemporaryDir>
#include <QVariant>
#include <benchmark/benchmark.h>

#include "bench/PaintCounter.h"
#include "framework/database/sql/SqlCipherDriver.h"
#include "framework/settings/AppSettings.h"
#include "modules/capillaroscopy/cases/CapiGUI.h"
#include "modules/capillaroscopy/database/CapiDatabase.h"
#include "bench/SetUpCheck.h"

namespace {
QTemporaryDir& tmp()
{
    static QTemporaryDir dir;
    return dir;
}

// A database of that many cases in a folder of its own, made once; the folder becomes the
// module's database folder.
void prepare(int cases)
{
    const QString folder = tmp().filePath(QStringLiteral("db%1").arg(cases)) + QLatin1Char('/');
    AppSettings s;
    s.setValue(QStringLiteral("Capillaroscopy/databaseDir"), folder);
    if (QDir(folder).exists())
        return;
    QDir().mkpath(folder);
    for (int i = 0; i < 7; ++i) {
        s.setValue(QStringLiteral("Capillaroscopy/additionalFields/fields/%1").arg(i), QStringLiteral("Field%1").arg(i));
        s.setValue(QStringLiteral("Capillaroscopy/additionalFields/checkbox/%1").arg(i), true);
    }
    CapiDatabase database;
    setUpStored(database.open(), "open");
    QSqlDatabase db = QSqlDatabase::database(QStringLiteral("CorvaneData"), false);
    db.transaction();
    QSqlQuery q(db);
    for (int c = 1; c <= cases; ++c) {
        q.prepare(QStringLiteral("INSERT INTO cases VALUES (?, ?, ?, ?, '1-01-1970', '')"));
        q.addBindValue(c);
        q.addBindValue(QStringLiteral("First%1").arg(c));
        q.addBindValue(QStringLiteral("Last%1").arg(c));
        q.addBindValue(QStringLiteral("ID-%1").arg(c));
        q.exec();
        q.prepare(QStringLiteral("INSERT INTO additionalFields VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
        q.addBindValue(c);
        q.addBindValue(c);
        for (int i = 0; i < 7; ++i) {
            q.addBindValue(QStringLiteral("Field%1").arg(i));
            q.addBindValue(QStringLiteral("Value %1 of %2").arg(i).arg(c % 97));
        }
        q.exec();
    }
    db.commit();
}

void BM_BuildCaseManager(benchmark::State& state)
{
    prepare(int(state.range(0)));
    for (auto _ : state) {
        CapiDatabase database;
        CapiGUI manager(nullptr, &database);
        benchmark::DoNotOptimize(manager.ui->comboBox->count());
    }
}
BENCHMARK(BM_BuildCaseManager)->Unit(benchmark::kMillisecond)->Iterations(5)->Arg(5000)->Arg(20000)->Arg(50000);

void BM_SearchAdditionalField(benchmark::State& state)
{
    prepare(int(state.range(0)));
    CapiDatabase database;
    CapiGUI manager(nullptr, &database);
    manager.show();
    manager.ui->comboBox->setCurrentIndex(manager.ui->comboBox->count() - 1);
    int n = 0;
    for (auto _ : state)
        manager.ui->searchField->setText(QStringLiteral("Value 6 of %1").arg(n++ % 97));
}
BENCHMARK(BM_SearchAdditionalField)->Unit(benchmark::kMillisecond)->Iterations(10)->Arg(5000)->Arg(20000)->Arg(50000);

void settle()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

void BM_FirstKeystrokeManyMatches(benchmark::State& state)
{
    prepare(int(state.range(0)));
    CapiDatabase database;
    CapiGUI manager(nullptr, &database);
    manager.show();
    if (!QTest::qWaitForWindowExposed(&manager)) {
        state.SkipWithError("the case manager was not shown");
        return;
    }
    manager.ui->comboBox->setCurrentIndex(manager.ui->comboBox->count() - 1);
    settle();
    QLineEdit* field = manager.ui->searchField;
    PaintCounter paints(manager.ui->tableView->viewport());
    for (auto _ : state) {
        const int paintsBefore = paints.paints;
        // Every case's last field reads "Value 6 of ...".
        QTest::keyClick(field, Qt::Key_V);
        settle();
        state.PauseTiming();
        const QAbstractItemModel* model = manager.ui->tableView->model();
        if (!model || model->rowCount() == 0 || paints.paints == paintsBefore) {
            state.SkipWithError("the matches were not listed and painted");
            break;
        }
        QTest::keyClick(field, Qt::Key_Backspace);
        settle();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_FirstKeystrokeManyMatches)->Unit(benchmark::kMillisecond)->Iterations(10)->Arg(5000)->Arg(20000)->Arg(50000);
}

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, tmp().filePath(QStringLiteral("config")));
    registerSqlCipherDriver();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
