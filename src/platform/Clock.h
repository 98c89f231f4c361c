#pragma once

namespace Engine {

// Local wall-clock time: seconds since 1970-01-01 00:00 with both ends read as local calendar time,
// i.e. Unix time plus the current offset from UTC.
class WallClock {
public:
    virtual ~WallClock() = default;
    virtual double LocalSeconds() const = 0;
};

// The device's clock, read once at start and then carried forward by the time that really passes (sleep
// included): a device clock set back or forward during a run cannot stretch or cut a running boost. A change
// of time zone or daylight-saving time is followed at once, as the offset is read at every call.
class SystemClock final : public WallClock {
public:
    struct Sources {
        double (*unixSeconds)();    // the device's clock, as Unix time
        double (*passedSeconds)();  // a clock that only ever runs forward, at any origin
    };
    static Sources DeviceSources();

    explicit SystemClock(Sources from = DeviceSources());
    double LocalSeconds() const override;

private:
    Sources sources;
    double unixAtStart;
    double passedAtStart;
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
    int year;   // 1..9999
};
// The calendar date of a local-seconds value; values beyond the years 1 to 9999 read as the nearest end.
LocalDate DateOf(double localSeconds);

}  // namespace Engine
