#pragma once

namespace Engine {

// Local wall-clock time: seconds since 1970-01-01 00:00 with both ends read as local calendar time,
// i.e. Unix time plus the current offset from UTC.
class WallClock {
public:
    virtual ~WallClock() = default;
    virtual double LocalSeconds() const = 0;
};

class SystemClock final : public WallClock {
public:
    double LocalSeconds() const override;
};

// Starts at a given local second and follows engine time only (the automation driver and tests).
class VirtualClock final : public WallClock {
public:
    explicit VirtualClock(double startLocalSeconds) : start(startLocalSeconds) {}
    double LocalSeconds() const override;

private:
    double start;
};

struct LocalDate {
    int month;  // 1..12
    int day;    // 1..31
};
// The calendar date of a local-seconds value.
LocalDate DateOf(double localSeconds);

}  // namespace Engine
