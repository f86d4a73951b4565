#pragma once
#include <QtGlobal>

#include <functional>
#include <optional>

// Which reading of the gauge a press on the Z view takes as a point. A reading is fresh for
// FreshMs after it came; a press takes the fresh one, or waits for the next and gives up when
// none has come WaitMs after the press, the time after which the gauge counts as silent.
class PointReading
{
public:
    // Milliseconds from any fixed start, never going back.
    using Clock = std::function<qint64()>;

    explicit PointReading(Clock clock = {});

    // Three requests' time: an older reading is not the instrument as it is now.
    static constexpr int FreshMs = 1200;
    static constexpr int WaitMs = 5000;

    // A usable reading came; returned when a press was waiting for it, and the wait ends.
    std::optional<double> arrived(double value);
    // A reading came that no point may take: the one before is not the instrument as it is now.
    void refused() { m_reading.reset(); }
    // The newest reading while it is fresh.
    std::optional<double> fresh() const;
    // A press found no fresh reading: it waits from now (a press already waiting goes on).
    void startWaiting();
    bool isWaiting() const { return m_pressedAt.has_value(); }
    // What the waiting press may still wait, in milliseconds; 0 once it has waited WaitMs.
    int waitLeft() const;
    void stopWaiting() { m_pressedAt.reset(); }
    // Readings so far no longer count (the gauge was paused or connected again); a waiting
    // press ends.
    void forget();

private:
    Clock m_clock;
    std::optional<double> m_reading;
    qint64 m_readAt = 0;
    std::optional<qint64> m_pressedAt;
};
