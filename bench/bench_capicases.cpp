// The capillaroscopy case manager over 5,000 cases with seven additional fields each:
// building it (opening the database, the case model) and one search keystroke under an
// additional-field title.
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QVariant>
#include <benchmark/benchmark.h>

#include "framework/database/sql/SqlCipherDriver.h"
#include "framework/settings/AppSettings.h"
#include "modules/capillaroscopy/cases/CapiGUI.h"
#include "modules/capillaroscopy/database/CapiDatabase.h"

namespace {
QTemporaryDir& tmp()
{
    static QTemporaryDir dir;
    return dir;
}

const int Cases = 5000;

void prepare()
{
    const QString folder = tmp().filePath(QStringLiteral("db")) + QLatin1Char('/');
    QDir().mkpath(folder);
    AppSettings s;
    s.setValue(QStringLiteral("Capillaroscopy/databaseDir"), folder);
    for (int i = 0; i < 7; ++i) {
        s.setValue(QStringLiteral("Capillaroscopy/additionalFields/fields/%1").arg(i), QStringLiteral("Field%1").arg(i));
        s.setValue(QStringLiteral("Capillaroscopy/additionalFields/checkbox/%1").arg(i), true);
    }
    CapiDatabase database;
    database.open();
    QSqlDatabase db = QSqlDatabase::database(QStringLiteral("CorvaneData"), false);
    db.transaction();
    QSqlQuery q(db);
    for (int c = 1; c <= Cases; ++c) {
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
    for (auto _ : state) {
        CapiDatabase database;
        CapiGUI manager(nullptr, &database);
        benchmark::DoNotOptimize(manager.ui->comboBox->count());
    }
}
BENCHMARK(BM_BuildCaseManager)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_SearchAdditionalField(benchmark::State& state)
{
    CapiDatabase database;
    CapiGUI manager(nullptr, &database);
    manager.show();
    manager.ui->comboBox->setCurrentIndex(manager.ui->comboBox->count() - 1);
    int n = 0;
    for (auto _ : state)
        manager.ui->searchField->setText(QStringLiteral("Value 6 of %1").arg(n++ % 97));
}
BENCHMARK(BM_SearchAdditionalField)->Unit(benchmark::kMillisecond)->Iterations(10);
}

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, tmp().filePath(QStringLiteral("config")));
    registerSqlCipherDriver();
    prepare();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
