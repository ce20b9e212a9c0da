#pragma once

#include <cstdint>

// Frames at the display's pace. The logic steps every 10 ms, but a screen
// refreshing 60 times a second shows only six of every ten frames; the
// others are composed for nothing. Time is cut into refresh periods, and a
// frame is composed at most once in each, on the first tick that falls in
// it, from the newest state; a tick in a period that has its frame leaves
// its own waiting for the next.
struct TFramePace {
    // A display whose rate is not known is taken to refresh 60 times a second.
    static constexpr double DefaultRefreshHz = 60.0;

    // Milliseconds from one refresh to the next.
    double RefreshMs = 1000.0 / DefaultRefreshHz;
    // The period of the last frame composed; none yet at first.
    bool Started = false;
    std::int64_t LastPeriod = 0;
    // A tick's frame was left for a later tick.
    bool FrameWaits = false;

    // The display's rate, as the screen reports it (0 or less: not known).
    void SetRefreshRate(double Hz) { RefreshMs = 1000.0 / (Hz > 0.0 ? Hz : DefaultRefreshHz); }
    // Whether a frame composed at host time Now (ms) is the first of its period.
    bool Due(std::uint32_t Now) const { return !Started || PeriodOf(Now) != LastPeriod; }
    // The next tick composes its frame whatever its period (the frame must be
    // whole at once: the screen's density changed).
    void ComposeNext() { Started = false; }
    // A frame was composed at Now.
    void Composed(std::uint32_t Now)
    {
        Started = true;
        LastPeriod = PeriodOf(Now);
        FrameWaits = false;
    }

private:
    std::int64_t PeriodOf(std::uint32_t Now) const { return std::int64_t(double(Now) / RefreshMs); }
};
