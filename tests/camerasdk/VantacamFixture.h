#pragma once
// Shared set-up of the tests that drive the library through its exports: a temporary
// profile (registry, HOME, XDG folders), the simulator installed as the driver port, and a
// sleep hook that records every wait and only really sleeps the 1 ms polls.
#include "camerasdk/platform/RegistryStore.h"
#include "camerasdk/platform/SimulatedRk410.h"
#include "camerasdk/platform/TimeHooks.h"

#include <QTemporaryDir>
#include <QtTest>

#include <mutex>
#include <vector>

class VantacamFixture
{
public:
    explicit VantacamFixture(std::vector<int> cameras = {0})
    {
        m_oldHome = qgetenv("HOME");
        m_oldXdg = qgetenv("XDG_CONFIG_HOME");
        qputenv("HOME", m_dir.path().toUtf8());
        qputenv("XDG_CONFIG_HOME", m_dir.filePath(".config").toUtf8());
        qputenv("VANTACAM_REGISTRY", m_dir.filePath("registry.ini").toUtf8());
        camdriver::RegistryStore::setFilePath(m_dir.filePath("registry.ini").toStdString());
        sim = std::make_shared<camdriver::SimulatedRk410>(cameras);
        sim->setPace(camdriver::SimulatedRk410::Pace::Max);
        camdriver::installPort(sim);
        camdriver::setSleepHook([this](unsigned ms) {
            {
                std::lock_guard<std::mutex> lock(m_waitMutex);
                if (ms > 1)
                    m_waits.push_back(ms);
            }
            if (ms <= 1)
                std::this_thread::sleep_for(std::chrono::milliseconds(ms));
        });
    }
    ~VantacamFixture()
    {
        camdriver::setSleepHook(nullptr);
        camdriver::setClockHook(nullptr);
        camdriver::installPort(nullptr);
        camdriver::RegistryStore::setFilePath({});
        qputenv("HOME", m_oldHome);
        if (m_oldXdg.isNull())
            qunsetenv("XDG_CONFIG_HOME");
        else
            qputenv("XDG_CONFIG_HOME", m_oldXdg);
        qunsetenv("VANTACAM_REGISTRY");
    }
    std::vector<unsigned> waits()
    {
        std::lock_guard<std::mutex> lock(m_waitMutex);
        return m_waits;
    }
    QString path(const QString& name) const { return m_dir.filePath(name); }

    std::shared_ptr<camdriver::SimulatedRk410> sim;

private:
    QTemporaryDir m_dir;
    QByteArray m_oldHome, m_oldXdg;
    std::mutex m_waitMutex;
    std::vector<unsigned> m_waits;
};
