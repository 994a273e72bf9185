/*
 * Does the calendar arithmetic, formatting and parsing of DateTime. A value is a kind and one
 * count, civilMillis_: the milliseconds from 1970-01-01 00:00 as its own clock shows them. Dates
 * are worked out from that count on demand through DaysFromCivil and CivilFromDays. A UTC offset
 * matters for the Local kind alone; it is added when coming from Unix time and removed when going
 * back, while other kinds use the count as Unix time directly. Computed counts are clamped to
 * years 1 to 9999, whereas fields from the parsers go through Create, which refuses invalid ones.
 */
#include "engine/text/date_time.h"

#include <array>
#include <cassert>
#include <cmath>
#include <ctime>

#include "engine/log/log.h"

namespace engine {

namespace {

constexpr int64_t kMillisPerSecond = 1000;
constexpr int64_t kMillisPerDay = 86400 * kMillisPerSecond;

// Rounds down where C++ division rounds towards zero, so times before 1970 fall in the right day
// or second. FloorDiv(-1, 1000) is -1: the quotient is 0, but there is a remainder and the signs
// differ.
constexpr int64_t FloorDiv(int64_t a, int64_t b) {
    int64_t q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

// Days from 1970-01-01 to a proleptic Gregorian date, counting in 400-year eras of 146097 days that start
// on 1 March, so that the leap day falls at the end of each era year.
constexpr int64_t DaysFromCivil(int64_t year, int month, int day) {
    // January and February belong to the year that began the March before.
    year -= month <= 2 ? 1 : 0;
    const int64_t era = FloorDiv(year, 400);
    const int64_t yearOfEra = year - era * 400;
    // Months count from March as 0, and (153 * m + 2) / 5 gives the days before month m: 0 for
    // March, 31 for April, 61 for May, 306 for January.
    const int64_t dayOfYear = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;
    const int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    // 719468 is what the era sum gives for 1970-01-01: era 4, year 369 and day 306 make 584388 +
    // 135080. Subtracting it makes that date day 0.
    return era * 146097 + dayOfEra - 719468;
}

struct CivilDate {
    int year;
    int month;
    int day;
};

// The inverse of DaysFromCivil, with the same eras and March-based years.
constexpr CivilDate CivilFromDays(int64_t days) {
    days += 719468;
    const int64_t era = FloorDiv(days, 146097);
    const int64_t dayOfEra = days - era * 146097;
    // Takes the leap days out before dividing by 365. The last term matters on the final day of an
    // era: 146096 - 100 + 4 - 1 is 145999, which gives year 399, where 146000 would give 400.
    const int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    // Day 30 gives 152 / 153 = 0, still March; day 31 gives 157 / 153 = 1, April.
    const int64_t shiftedMonth = (5 * dayOfYear + 2) / 153;
    const int day = static_cast<int>(dayOfYear - (153 * shiftedMonth + 2) / 5 + 1);
    // Shifted months 0 to 9 are March to December; 10 and 11 are January and February, which the
    // next line moves into the following calendar year.
    const int month = static_cast<int>(shiftedMonth < 10 ? shiftedMonth + 3 : shiftedMonth - 9);
    const int64_t year = yearOfEra + era * 400 + (month <= 2 ? 1 : 0);
    return {static_cast<int>(year), month, day};
}

constexpr int64_t kMinCivilMillis = DaysFromCivil(1, 1, 1) * kMillisPerDay;
// The last millisecond of the last day, so both limits are themselves valid values.
constexpr int64_t kMaxCivilMillis = DaysFromCivil(9999, 12, 31) * kMillisPerDay + kMillisPerDay - 1;
static_assert(kMinCivilMillis == -62135596800000);
static_assert(DaysFromCivil(1970, 1, 1) == 0);
static_assert(CivilFromDays(DaysFromCivil(2024, 2, 29)).day == 29);

// The C library's UTC offset, in seconds, at a Unix time; 0 when it cannot tell.
int64_t LocalOffsetSeconds(int64_t unixSeconds) {
    std::time_t time = static_cast<std::time_t>(unixSeconds);
    std::tm local{};
    if (localtime_r(&time, &local) == nullptr) return 0;
    // Reads the local clock fields as if they were UTC; the distance from the real time is the
    // offset. Two hours ahead of UTC, time 0 shows 02:00, which gives 7200. tm_year counts from
    // 1900 and tm_mon from 0.
    int64_t localSeconds = DaysFromCivil(int64_t{local.tm_year} + 1900, local.tm_mon + 1, local.tm_mday) * 86400 +
                           local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec;
    return localSeconds - unixSeconds;
}

// ParseExact uses the first six as indexes into its array of fields, so their order matters and
// Literal must stay last.
enum class Field { Year, Month, Day, Hour, Minute, Second, Literal };

struct Token {
    Field field;
    int width;  // digits of a field; 1 for a literal
    char literal;
};

// Splits a pattern into the field tokens yyyy, MM, dd, HH, mm, ss and single literal characters.
template <typename Visit>
void ForEachToken(std::string_view pattern, Visit visit) {
    struct Spelling {
        std::string_view text;
        Field field;
    };
    // Case tells month from minute: "MM" and "mm".
    static constexpr std::array<Spelling, 6> kSpellings{{{"yyyy", Field::Year},
                                                         {"MM", Field::Month},
                                                         {"dd", Field::Day},
                                                         {"HH", Field::Hour},
                                                         {"mm", Field::Minute},
                                                         {"ss", Field::Second}}};
    size_t i = 0;
    while (i < pattern.size()) {
        bool matched = false;
        // Only complete spellings match. "yy" becomes two literal letters, and "MMM" a month
        // followed by a literal M.
        for (const Spelling& spelling : kSpellings) {
            if (pattern.substr(i).starts_with(spelling.text)) {
                visit(Token{spelling.field, static_cast<int>(spelling.text.size()), 0});
                i += spelling.text.size();
                matched = true;
                break;
            }
        }
        if (!matched) {
            visit(Token{Field::Literal, 1, pattern[i]});
            ++i;
        }
    }
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Pads with zeros and cuts nothing off: 7 at width 2 gives "07", year 33 at width 4 gives "0033".
void AppendPadded(std::string& out, int value, int width) {
    std::string digits = std::to_string(value);
    if (static_cast<int>(digits.size()) < width) out.append(static_cast<size_t>(width) - digits.size(), '0');
    out += digits;
}

// Reads text left to right for TryParse.
class Cursor {
public:
    // pos_ never passes the end of the text. Accept and AcceptMarker leave it in place when they
    // fail, so another choice can be tried; Number may already have moved it, so its callers give
    // up on failure.
    explicit Cursor(std::string_view text) : text_(text) {}
    bool AtEnd() const { return pos_ == text_.size(); }
    bool Accept(char c) {
        if (AtEnd() || text_[pos_] != c) return false;
        ++pos_;
        return true;
    }
    // Letter case in the text is ignored, but upper itself must be given in capitals.
    bool AcceptMarker(std::string_view upper) {
        if (text_.size() - pos_ < upper.size()) return false;
        for (size_t i = 0; i < upper.size(); ++i) {
            char c = text_[pos_ + i];
            if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
            if (c != upper[i]) return false;
        }
        pos_ += upper.size();
        return true;
    }
    size_t SkipSpaces() {
        size_t start = pos_;
        while (!AtEnd() && text_[pos_] == ' ') ++pos_;
        return pos_ - start;
    }
    // Between minDigits and maxDigits digits; no value when fewer, or more follow.
    std::optional<int> Number(int minDigits, int maxDigits, int* count = nullptr) {
        int value = 0;
        int digits = 0;
        while (!AtEnd() && IsDigit(text_[pos_])) {
            if (digits == maxDigits) return std::nullopt;
            // Cannot overflow as used here, since no caller allows more than 7 digits.
            value = value * 10 + (text_[pos_] - '0');
            ++digits;
            ++pos_;
        }
        if (digits < minDigits) return std::nullopt;
        // The count tells "5" from "05", which have the same value but differ as fractions.
        if (count != nullptr) *count = digits;
        return value;
    }

private:
    std::string_view text_;
    size_t pos_ = 0;
};

}  // namespace

// The fields must already be valid; Create is the way in for unchecked ones.
DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
                   DateTimeKind kind)
    : kind_(kind) {
    assert(IsValid(year, month, day, hour, minute, second, millisecond) && "DateTime fields out of range");
    // 1970-01-02 00:00:01.500 becomes 86400000 + 1500 = 86401500.
    civilMillis_ = DaysFromCivil(year, month, day) * kMillisPerDay +
                   ((int64_t{hour} * 60 + minute) * 60 + second) * kMillisPerSecond + millisecond;
}

std::optional<DateTime> DateTime::Create(int year, int month, int day, int hour, int minute, int second,
                                         int millisecond, DateTimeKind kind) {
    if (!IsValid(year, month, day, hour, minute, second, millisecond)) return std::nullopt;
    return DateTime(year, month, day, hour, minute, second, millisecond, kind);
}

// 2024 and 2000 are leap years; 1900 is not, being divisible by 100 but not by 400.
bool DateTime::IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DateTime::DaysInMonth(int year, int month) {
    static constexpr std::array<int, 12> kDays{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // No days for a month that does not exist, which also keeps the array index in range.
    if (month < 1 || month > 12) return 0;
    return month == 2 && IsLeapYear(year) ? 29 : kDays[static_cast<size_t>(month - 1)];
}

// Hour 24 and second 60 are refused, so neither midnight as 24:00 nor a leap second can be
// expressed.
bool DateTime::IsValid(int year, int month, int day, int hour, int minute, int second, int millisecond) {
    return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 && day <= DaysInMonth(year, month) &&
           hour >= 0 && hour <= 23 && minute >= 0 && minute <= 59 && second >= 0 && second <= 59 &&
           millisecond >= 0 && millisecond <= 999;
}

DateTime DateTime::MinValue() { return DateTime(kMinCivilMillis, DateTimeKind::Unspecified); }
DateTime DateTime::MaxValue() { return DateTime(kMaxCivilMillis, DateTimeKind::Unspecified); }

DateTime DateTime::FromCivilMillisClamped(int64_t civilMillis, DateTimeKind kind) {
    if (civilMillis < kMinCivilMillis || civilMillis > kMaxCivilMillis) {
        Log::Error("DateTime: " + std::to_string(civilMillis) +
                   " ms from 1970 is outside years 1 to 9999; clamped to the nearest end");
        civilMillis = civilMillis < kMinCivilMillis ? kMinCivilMillis : kMaxCivilMillis;
    }
    return DateTime(civilMillis, kind);
}

DateTime DateTime::FromUnixSeconds(int64_t seconds, DateTimeKind kind) {
    // Keeps the multiplication by 1000 from overflowing. The limit lies far beyond year 9999, so a
    // bounded value is still reported and clamped afterwards.
    constexpr int64_t kLimit = INT64_MAX / kMillisPerSecond;
    int64_t clampedSeconds = seconds > kLimit ? kLimit : (seconds < -kLimit ? -kLimit : seconds);
    return FromUnixMilliseconds(clampedSeconds * kMillisPerSecond, kind);
}

DateTime DateTime::FromUnixMilliseconds(int64_t milliseconds, DateTimeKind kind) {
    if (kind != DateTimeKind::Local) return FromCivilMillisClamped(milliseconds, kind);
    // Rounding down puts -1 ms in second -1, the second whose offset applies.
    return LocalFromUnixMilliseconds(milliseconds, LocalOffsetSeconds(FloorDiv(milliseconds, kMillisPerSecond)));
}

DateTime DateTime::LocalFromUnixMilliseconds(int64_t milliseconds, int64_t utcOffsetSeconds) {
    // Offsets beyond a day are not real; bounding them keeps the sum from overflowing.
    constexpr int64_t kMaxOffsetSeconds = 86400;
    if (utcOffsetSeconds > kMaxOffsetSeconds) utcOffsetSeconds = kMaxOffsetSeconds;
    if (utcOffsetSeconds < -kMaxOffsetSeconds) utcOffsetSeconds = -kMaxOffsetSeconds;
    // Leaves room for the largest offset, so that the sum below stays within int64_t at both ends.
    constexpr int64_t kLimit = INT64_MAX - kMaxOffsetSeconds * kMillisPerSecond;
    if (milliseconds > kLimit) milliseconds = kLimit;
    if (milliseconds < -kLimit) milliseconds = -kLimit;
    return FromCivilMillisClamped(milliseconds + utcOffsetSeconds * kMillisPerSecond, DateTimeKind::Local);
}

int64_t DateTime::ToUnixMilliseconds() const {
    if (kind_ != DateTimeKind::Local) return civilMillis_;
    // The offset belongs to the instant, which is not known yet: guess with the offset at the civil time read
    // as UTC, then take the offset at the guess. This settles within two steps except inside a clock change.
    int64_t civilSeconds = FloorDiv(civilMillis_, kMillisPerSecond);
    // Two hours ahead of UTC, civil 12:00 on the first day is 43200; the guess is 36000, and the
    // offset there is again 7200, so the result is 36000.
    int64_t guess = civilSeconds - LocalOffsetSeconds(civilSeconds);
    int64_t unixSeconds = civilSeconds - LocalOffsetSeconds(guess);
    // Shifts the full count by whole seconds, which keeps the milliseconds.
    return civilMillis_ + (unixSeconds - civilSeconds) * kMillisPerSecond;
}

int64_t DateTime::ToUnixSeconds() const { return FloorDiv(ToUnixMilliseconds(), kMillisPerSecond); }

DateTime DateTime::ToUniversal() const {
    // Clamped because the offset can carry a value near either end out of the range, such as the
    // first hour of year 1 in a zone ahead of UTC.
    if (kind_ == DateTimeKind::Local) return FromCivilMillisClamped(ToUnixMilliseconds(), DateTimeKind::Utc);
    // An Unspecified value is taken as UTC already: the kind changes and the clock reading stays.
    return DateTime(civilMillis_, DateTimeKind::Utc);
}

DateTime DateTime::ToLocal() const {
    if (kind_ == DateTimeKind::Local) return *this;
    // Here too an Unspecified value counts as UTC.
    return FromUnixMilliseconds(civilMillis_, DateTimeKind::Local);
}

// The day is rounded down, so one millisecond before 1970 gives 1969.
int DateTime::Year() const { return CivilFromDays(FloorDiv(civilMillis_, kMillisPerDay)).year; }
int DateTime::Month() const { return CivilFromDays(FloorDiv(civilMillis_, kMillisPerDay)).month; }
int DateTime::DayOfMonth() const { return CivilFromDays(FloorDiv(civilMillis_, kMillisPerDay)).day; }

int DateTime::Hour() const {
    // The time since midnight is never negative, because the day was rounded down: -1 ms leaves
    // 86399999, which is hour 23. Minute, Second and Millisecond take their remainders the same
    // way.
    return static_cast<int>((civilMillis_ - FloorDiv(civilMillis_, kMillisPerDay) * kMillisPerDay) / 3600000);
}

int DateTime::Minute() const {
    return static_cast<int>((civilMillis_ - FloorDiv(civilMillis_, 3600000) * 3600000) / 60000);
}

int DateTime::Second() const {
    return static_cast<int>((civilMillis_ - FloorDiv(civilMillis_, 60000) * 60000) / kMillisPerSecond);
}

int DateTime::Millisecond() const {
    return static_cast<int>(civilMillis_ - FloorDiv(civilMillis_, kMillisPerSecond) * kMillisPerSecond);
}

// Moves the clock reading and keeps the kind. For a Local value no change of UTC offset along the
// way is taken into account.
DateTime DateTime::AddSeconds(double seconds) const {
    if (!std::isfinite(seconds)) {
        Log::Error("DateTime: cannot add a non-finite number of seconds; the date is left unchanged");
        return *this;
    }
    double millis = std::round(seconds * 1000.0);
    // Anything beyond the whole range lands outside it; bounding it first keeps the conversion defined.
    constexpr double kSpan = static_cast<double>(kMaxCivilMillis - kMinCivilMillis) + 1.0;
    // Also catches a large finite argument that became infinite when multiplied by 1000.
    if (millis > kSpan) millis = kSpan;
    if (millis < -kSpan) millis = -kSpan;
    return FromCivilMillisClamped(civilMillis_ + static_cast<int64_t>(millis), kind_);
}

// Compares the clock readings and ignores the kinds, so the result is elapsed time only when both
// values use the same clock. It is negative when earlier is in fact later.
double DateTime::SecondsSince(const DateTime& earlier) const {
    return static_cast<double>(civilMillis_ - earlier.civilMillis_) / 1000.0;
}

std::string DateTime::Format(std::string_view pattern) const {
    // Worked out once for year, month and day, rather than once per token.
    const CivilDate date = CivilFromDays(FloorDiv(civilMillis_, kMillisPerDay));
    std::string out;
    out.reserve(pattern.size() + 8);
    ForEachToken(pattern, [&](const Token& token) {
        switch (token.field) {
        case Field::Year: AppendPadded(out, date.year, 4); break;
        case Field::Month: AppendPadded(out, date.month, 2); break;
        case Field::Day: AppendPadded(out, date.day, 2); break;
        case Field::Hour: AppendPadded(out, Hour(), 2); break;
        case Field::Minute: AppendPadded(out, Minute(), 2); break;
        case Field::Second: AppendPadded(out, Second(), 2); break;
        case Field::Literal: out.push_back(token.literal); break;
        }
    });
    return out;
}

// TryParse reads this form back, without the milliseconds, which no pattern token can show.
std::string DateTime::ToString() const { return Format("MM/dd/yyyy HH:mm:ss"); }

std::optional<DateTime> DateTime::ParseExact(std::string_view text, std::string_view pattern, DateTimeKind kind) {
    // One line ending is dropped; other surrounding whitespace must be matched by the pattern.
    if (text.ends_with("\r\n")) {
        text.remove_suffix(2);
    } else if (text.ends_with('\n')) {
        text.remove_suffix(1);
    }
    // Year, month, day, hour, minute, second; -1 until read.
    std::array<int, 6> fields{-1, -1, -1, -1, -1, -1};
    size_t pos = 0;
    bool ok = true;
    ForEachToken(pattern, [&](const Token& token) {
        // ForEachToken has no way to stop early, so after a failure the remaining tokens are
        // passed over.
        if (!ok) return;
        if (token.field == Field::Literal) {
            ok = pos < text.size() && text[pos] == token.literal;
            ++pos;
            return;
        }
        // While ok holds, pos is at most text.size(), so this subtraction cannot wrap. The width
        // is exact: "dd" does not accept a single digit.
        if (text.size() - pos < static_cast<size_t>(token.width)) {
            ok = false;
            return;
        }
        int value = 0;
        for (int i = 0; i < token.width; ++i, ++pos) {
            if (!IsDigit(text[pos])) {
                ok = false;
                return;
            }
            value = value * 10 + (text[pos] - '0');
        }
        int& field = fields[static_cast<size_t>(token.field)];
        // A field that occurs twice in the pattern must have the same value both times.
        if (field >= 0 && field != value) ok = false;
        field = value;
    });
    // Text left over after the pattern is a failure too.
    if (!ok || pos != text.size()) return std::nullopt;
    auto orDefault = [](int value, int fallback) { return value < 0 ? fallback : value; };
    // Fields absent from the pattern take the start of year 1: "08:30" read with "HH:mm" gives
    // 0001-01-01 08:30. Create then refuses dates such as 30 February.
    return Create(orDefault(fields[0], 1), orDefault(fields[1], 1), orDefault(fields[2], 1), orDefault(fields[3], 0),
                  orDefault(fields[4], 0), orDefault(fields[5], 0), 0, kind);
}

// Reads month/day/year, then an optional time with optional seconds, fraction and AM or PM. The
// numbers are checked for digit count here and for range by Create at the end.
std::optional<DateTime> DateTime::TryParse(std::string_view text, DateTimeKind kind) {
    constexpr std::string_view kWhitespace = " \t\r\n";
    size_t first = text.find_first_not_of(kWhitespace);
    if (first == std::string_view::npos) return std::nullopt;
    text = text.substr(first, text.find_last_not_of(kWhitespace) - first + 1);

    Cursor cursor(text);
    auto month = cursor.Number(1, 2);
    if (!month || !cursor.Accept('/')) return std::nullopt;
    auto day = cursor.Number(1, 2);
    if (!day || !cursor.Accept('/')) return std::nullopt;
    auto year = cursor.Number(4, 4);
    if (!year) return std::nullopt;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;
    if (!cursor.AtEnd()) {
        // A time must be set off from the date by at least one space; a tab is not accepted there.
        if (cursor.SkipSpaces() == 0) return std::nullopt;
        auto parsedHour = cursor.Number(1, 2);
        if (!parsedHour || !cursor.Accept(':')) return std::nullopt;
        auto parsedMinute = cursor.Number(2, 2);
        if (!parsedMinute) return std::nullopt;
        hour = *parsedHour;
        minute = *parsedMinute;
        if (cursor.Accept(':')) {
            auto parsedSecond = cursor.Number(2, 2);
            if (!parsedSecond) return std::nullopt;
            second = *parsedSecond;
            if (cursor.Accept('.')) {
                int digits = 0;
                auto fraction = cursor.Number(1, 7, &digits);
                if (!fraction) return std::nullopt;
                millisecond = *fraction;
                // Scales the fraction to three digits, cutting off the rest: ".5" gives 5, then
                // 50, then 500, and ".1234567" gives 123.
                for (; digits > 3; --digits) millisecond /= 10;
                for (; digits < 3; ++digits) millisecond *= 10;
            }
        }
        bool spaced = cursor.SkipSpaces() > 0;
        if (!cursor.AtEnd()) {
            bool pm = cursor.AcceptMarker("PM");
            // The marker needs a space before it and nothing after it. AM is tried only if PM did
            // not match, which left the cursor where it was.
            if (!spaced || (!pm && !cursor.AcceptMarker("AM")) || !cursor.AtEnd()) return std::nullopt;
            if (hour < 1 || hour > 12) return std::nullopt;
            // 12 AM becomes 0, 12 PM stays 12 and 3 PM becomes 15.
            hour = hour % 12 + (pm ? 12 : 0);
        }
    }
    return Create(*year, *month, *day, hour, minute, second, millisecond, kind);
}

}  // namespace engine
