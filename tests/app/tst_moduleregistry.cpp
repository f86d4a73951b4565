/*
 * Checks that the registry owns one factory per module type, by counting how often a factory's
 * destructor runs as entries are added, replaced and removed. The registry is reached through a
 * single shared instance, so the test starts from an unregistered type and removes its entry at
 * the end.
 */
#include "app/ModuleRegistry.h"
#include "tests/support/TestMain.h"

namespace {
int factoriesDeleted = 0;

class CountingFactory : public ModuleFactory
{
public:
    ~CountingFactory() override { ++factoriesDeleted; }
    PatientDatabase* createDatabase() override { return nullptr; }
    PatientGUI* createCaseManager(PatientDatabase*, const ModuleContext&) override { return nullptr; }
    ModuleBase* createModule(PatientDatabase*, const ModuleContext&) override { return nullptr; }
    Preferences* createPreferences() override { return nullptr; }
};
}

class TestModuleRegistry : public QObject
{
    Q_OBJECT

private slots:
    void addReplaceRemove()
    {
        ModuleRegistry& registry = ModuleRegistry::instance();
        QVERIFY(!registry.factory(ModuleType::XYZ));

        auto first = std::make_unique<CountingFactory>();
        // Taken before the move, which leaves the unique_ptr empty.
        ModuleFactory* firstRaw = first.get();
        registry.add(ModuleType::XYZ, std::move(first));
        QCOMPARE(registry.factory(ModuleType::XYZ), firstRaw);
        QVERIFY(!registry.factory(ModuleType::Industrial));

        // Counting starts here: replacing the first factory makes it 1, removing the second makes
        // it 2.
        factoriesDeleted = 0;
        auto second = std::make_unique<CountingFactory>();
        ModuleFactory* secondRaw = second.get();
        registry.add(ModuleType::XYZ, std::move(second));
        QCOMPARE(factoriesDeleted, 1);
        QCOMPARE(registry.factory(ModuleType::XYZ), secondRaw);

        registry.remove(ModuleType::XYZ);
        QCOMPARE(factoriesDeleted, 2);
        QVERIFY(!registry.factory(ModuleType::XYZ));
        // Removing a type that is no longer registered must be harmless.
        registry.remove(ModuleType::XYZ);
    }
};

CORVANE_TEST_MAIN(TestModuleRegistry)
#include "tst_moduleregistry.moc"
