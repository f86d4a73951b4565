/*
 * Keeps one factory per module type and owns it, so a pointer from factory() is valid only until
 * that type is replaced or removed.
 */
#include "app/ModuleRegistry.h"

ModuleRegistry& ModuleRegistry::instance()
{
    static ModuleRegistry registry;
    return registry;
}

void ModuleRegistry::add(int moduleType, std::unique_ptr<ModuleFactory> factory)
{
    m_factories[moduleType] = std::move(factory);
}

ModuleFactory* ModuleRegistry::factory(int moduleType) const
{
    const auto it = m_factories.find(moduleType);
    return it == m_factories.end() ? nullptr : it->second.get();
}

void ModuleRegistry::remove(int moduleType)
{
    m_factories.erase(moduleType);
}
