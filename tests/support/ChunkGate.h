#pragma once
#include "framework/files/FileCopier.h"

#include <QSemaphore>

#include <memory>

// Holds every file copy after each chunk until opened, so a test acts while a copy is under
// way (cancels it, closes a window); opened, the copies run on. The chunk size is set for
// the gate's lifetime. A copy still running when the gate goes runs on unheld.
class ChunkGate
{
public:
    explicit ChunkGate(qint64 chunkSize = 1024)
    {
        FileCopier::setChunkSize(chunkSize);
        FileCopier::setChunkHook([gates = m_gates] {
            gates->reached.release();
            gates->release.acquire();
        });
    }
    ~ChunkGate()
    {
        open();
        FileCopier::resetForTests();
    }
    // Chunks that came to the gate and were not taken yet.
    QSemaphore& reached() { return m_gates->reached; }
    void open() { m_gates->release.release(1 << 20); }

private:
    struct Gates {
        QSemaphore reached;
        QSemaphore release;
    };
    std::shared_ptr<Gates> m_gates = std::make_shared<Gates>();
};
