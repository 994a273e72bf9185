#pragma once
// One clock interface for frame timing and the wall-clock date: the real clock for the app, a manual clock
// for tests and headless fast-forward.
#include <cstdint>

namespace engine {

class Clock {
public:
    virtual ~Clock() = default;
    // Monotonic seconds since an arbitrary origin.
    virtual double Seconds() const = 0;
    // Wall-clock time: milliseconds since the Unix epoch, UTC.
    virtual int64_t UnixMillis() const = 0;
    // Offset of local time from UTC at the given instant, in seconds.
    virtual int64_t UtcOffsetSeconds(int64_t unixSeconds) const = 0;
};

class RealClock final : public Clock {
public:
    double Seconds() const override;
    int64_t UnixMillis() const override;
    int64_t UtcOffsetSeconds(int64_t unixSeconds) const override;
};

class ManualClock final : public Clock {
public:
    explicit ManualClock(int64_t unixMillis = 1704067200000 /* 2024-01-01T00:00:00Z */, int64_t utcOffset = 0)
        : unixMillis_(unixMillis), utcOffset_(utcOffset) {}
    double Seconds() const override { return seconds_; }
    int64_t UnixMillis() const override { return unixMillis_ + static_cast<int64_t>(seconds_ * 1000.0); }
    int64_t UtcOffsetSeconds(int64_t) const override { return utcOffset_; }

    void Advance(double seconds) { seconds_ += seconds; }
    void SetUnixMillis(int64_t unixMillis) { unixMillis_ = unixMillis - static_cast<int64_t>(seconds_ * 1000.0); }
    void SetUtcOffset(int64_t seconds) { utcOffset_ = seconds; }

private:
    double seconds_ = 0;
    int64_t unixMillis_;
    int64_t utcOffset_;
};

}  // namespace engine
