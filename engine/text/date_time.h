#pragma once
// A civil date and time (proleptic Gregorian, years 1 to 9999, millisecond resolution) tagged with a kind.
//
// Utc and Unspecified values are read as UTC when turned into Unix time; Local values use the C library's
// UTC offset at that instant (localtime_r), or an offset given by the caller (the engine clock's).
// Comparison and differences work on the civil fields and ignore the kind, so values of different kinds are
// compared as written; convert with ToUniversal() first to compare instants.
//
// Text forms (invariant culture): Format() understands the tokens dd, MM, yyyy, HH, mm and ss, everything
// else is copied as written; ToString() writes "MM/dd/yyyy HH:mm:ss". ParseExact() reads the same tokens
// strictly, TryParse() reads what ToString() writes (and a few close variants).
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

enum class DateTimeKind { Unspecified, Utc, Local };

class DateTime {
public:
    // 0001-01-01 00:00:00, Unspecified.
    DateTime() = default;
    // The fields must form a valid date and time (IsValid); use Create for fields from outside.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int millisecond = 0,
             DateTimeKind kind = DateTimeKind::Unspecified);
    static std::optional<DateTime> Create(int year, int month, int day, int hour = 0, int minute = 0,
                                          int second = 0, int millisecond = 0,
                                          DateTimeKind kind = DateTimeKind::Unspecified);
    static bool IsValid(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                        int millisecond = 0);
    static bool IsLeapYear(int year);
    static int DaysInMonth(int year, int month);
    static DateTime MinValue();
    static DateTime MaxValue();

    // Instants outside years 1 to 9999 are clamped to that range, with a logged error.
    static DateTime FromUnixSeconds(int64_t seconds, DateTimeKind kind = DateTimeKind::Utc);
    static DateTime FromUnixMilliseconds(int64_t milliseconds, DateTimeKind kind = DateTimeKind::Utc);
    // The local date and time at an instant whose UTC offset is known.
    static DateTime LocalFromUnixMilliseconds(int64_t milliseconds, int64_t utcOffsetSeconds);

    // Unix time of this value (rounded down to the second for ToUnixSeconds).
    int64_t ToUnixSeconds() const;
    int64_t ToUnixMilliseconds() const;
    // Unspecified becomes Utc with the same fields; Local is converted.
    DateTime ToUniversal() const;
    // Utc and Unspecified are converted with the C library's offset; Local is returned as it is.
    DateTime ToLocal() const;

    int Year() const;
    int Month() const;
    int DayOfMonth() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    int Millisecond() const;
    DateTimeKind Kind() const { return kind_; }

    // Rounded to the millisecond. A result outside years 1 to 9999 is clamped and a non-finite amount leaves
    // the value unchanged, both with a logged error.
    DateTime AddSeconds(double seconds) const;
    // This value minus `earlier`, in seconds (negative when `earlier` is later).
    double SecondsSince(const DateTime& earlier) const;

    std::string Format(std::string_view pattern) const;
    std::string ToString() const;

    // Exactly the pattern: two digits for dd, MM, HH, mm, ss, four for yyyy, literals as written, nothing
    // around it except one trailing "\n" or "\r\n" (web answers often end with one). Fields the pattern
    // lacks default to 0001-01-01 00:00:00. Out-of-range fields (31/02, 29/02 of a common year, 24:00:00)
    // give no value.
    static std::optional<DateTime> ParseExact(std::string_view text, std::string_view pattern,
                                              DateTimeKind kind = DateTimeKind::Unspecified);
    // "MM/dd/yyyy HH:mm:ss" as ToString() writes it, also with one-digit month, day or hour, without the
    // seconds, with a fraction of a second (kept to the millisecond), with an AM / PM marker after the time,
    // or with the date alone; surrounding whitespace is ignored.
    static std::optional<DateTime> TryParse(std::string_view text, DateTimeKind kind = DateTimeKind::Unspecified);

    friend bool operator==(const DateTime& a, const DateTime& b) { return a.civilMillis_ == b.civilMillis_; }
    friend std::strong_ordering operator<=>(const DateTime& a, const DateTime& b) {
        return a.civilMillis_ <=> b.civilMillis_;
    }

private:
    DateTime(int64_t civilMillis, DateTimeKind kind) : civilMillis_(civilMillis), kind_(kind) {}
    static DateTime FromCivilMillisClamped(int64_t civilMillis, DateTimeKind kind);

    // Milliseconds from 1970-01-01 00:00:00 to the civil fields, as if they were UTC.
    int64_t civilMillis_ = -62135596800000;
    DateTimeKind kind_ = DateTimeKind::Unspecified;
};

}  // namespace engine
