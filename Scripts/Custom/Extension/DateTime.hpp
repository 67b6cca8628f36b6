/*
 * Holds a moment as a single tick count and derives every calendar and clock field from it by
 * division. FromTicks and FromParts check their input before building a value, whereas filling the
 * struct directly checks nothing, so the accessors rely on ticks between 0 and MaxTicks.
 * Conversion to and from calendar dates goes through std::chrono, counted from FirstDay.
 */
#pragma once
// DateTime: a calendar date and time of day in 100-nanosecond ticks since 0001-01-01 00:00:00, with its kind
// (unspecified, UTC or local). Years 1 to 9999; construction outside them raises std::out_of_range.

#include <chrono>
#include <cstdint>
#include <stdexcept>

namespace Vantor {

enum class DateTimeKind { Unspecified, Utc, Local };

struct DateTime {
    static constexpr std::int64_t TicksPerSecond = 10'000'000;
    static constexpr std::int64_t TicksPerDay = TicksPerSecond * 86'400;
    // 9999-12-31 23:59:59.9999999.
    static constexpr std::int64_t MaxTicks = 3'652'059 * TicksPerDay - 1;

    std::int64_t ticks = 0;
    // A label only: no accessor converts between zones by it.
    DateTimeKind kind = DateTimeKind::Unspecified;

    static constexpr DateTime FromTicks(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified) {
        if (ticks < 0 || ticks > MaxTicks) throw std::out_of_range("Ticks must be between the first and last date.");
        return DateTime{ticks, kind};
    }

    static constexpr DateTime FromParts(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                                        DateTimeKind kind = DateTimeKind::Unspecified) {
        const std::chrono::year_month_day date{std::chrono::year(year),
                                               std::chrono::month(static_cast<unsigned>(month)),
                                               std::chrono::day(static_cast<unsigned>(day))};
        // The year has its own check because chrono accepts year 0 and negative years. ok()
        // rejects days the month lacks, so 2023-02-29 throws and 2024-02-29 passes. Second 60 is
        // refused too.
        if (year < 1 || year > 9999 || !date.ok() || hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 ||
            second > 59)
            throw std::out_of_range("The date or time is out of range.");
        // Day 0 is 0001-01-01, so 1970-01-01 gives 719162.
        const std::int64_t days = (std::chrono::sys_days(date) - FirstDay()).count();
        return DateTime{days * TicksPerDay + ((hour * 60LL + minute) * 60 + second) * TicksPerSecond, kind};
    }

    constexpr std::chrono::year_month_day Date() const noexcept {
        // Whole days only; the division drops the time of day.
        return std::chrono::year_month_day(FirstDay() + std::chrono::days(ticks / TicksPerDay));
    }
    constexpr int Year() const noexcept { return static_cast<int>(Date().year()); }
    constexpr int Month() const noexcept { return static_cast<int>(static_cast<unsigned>(Date().month())); }
    constexpr int Day() const noexcept { return static_cast<int>(static_cast<unsigned>(Date().day())); }
    // Counts whole hours since the first day and keeps the remainder within the day: 25 hours of
    // ticks give 1.
    constexpr int Hour() const noexcept { return static_cast<int>(ticks / (TicksPerSecond * 3600) % 24); }
    constexpr int Minute() const noexcept { return static_cast<int>(ticks / (TicksPerSecond * 60) % 60); }
    constexpr int Second() const noexcept { return static_cast<int>(ticks / TicksPerSecond % 60); }

    // Compares ticks alone: a UTC and a local value with the same clock reading are equal.
    friend constexpr bool operator==(const DateTime& a, const DateTime& b) noexcept { return a.ticks == b.ticks; }

private:
    static constexpr std::chrono::sys_days FirstDay() noexcept {
        return std::chrono::sys_days(std::chrono::year(1) / std::chrono::January / 1);
    }
};

} // namespace Vantor
