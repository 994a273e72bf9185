/*
 * Pins down a calendar date and time type: strict parsing by pattern, looser parsing of the
 * general form, formatting, Unix time, arithmetic and comparison. Bad text gives an empty
 * optional, while instants and sums outside the years 1 to 9999 are clamped and logged as errors.
 * Many cases go through one helper that compares the civil fields; kind and milliseconds are
 * checked apart from it. The local time tests depend on the process-wide TZ variable, which their
 * fixture sets and restores.
 */
#include "engine/text/date_time.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <limits>
#include <optional>
#include <string>

#include "engine/log/log.h"

namespace engine {
namespace {

// The day comes first here, while the general form read by TryParse puts the month first:
// 07/03/2024 is 7 March in this pattern and 3 July there.
constexpr const char* kWebPattern = "dd/MM/yyyy-HH:mm:ss";

struct Fields {
    int year, month, day, hour, minute, second;
};

// Uses EXPECT throughout, so one wrong value reports all of its differing fields. Milliseconds and
// kind are left to the caller.
void ExpectFields(const DateTime& value, const Fields& f) {
    EXPECT_EQ(value.Year(), f.year);
    EXPECT_EQ(value.Month(), f.month);
    EXPECT_EQ(value.DayOfMonth(), f.day);
    EXPECT_EQ(value.Hour(), f.hour);
    EXPECT_EQ(value.Minute(), f.minute);
    EXPECT_EQ(value.Second(), f.second);
}

TEST(DateTimeParseExact, AcceptsWellFormedWebAnswers) {
    struct Case {
        const char* text;
        Fields expected;
    };
    for (const Case& c : {
             Case{"07/03/2024-18:05:09", {2024, 3, 7, 18, 5, 9}},
             Case{"29/02/2024-00:00:00", {2024, 2, 29, 0, 0, 0}},  // leap year
             Case{"29/02/2000-12:30:45", {2000, 2, 29, 12, 30, 45}},  // divisible by 400
             Case{"31/12/9999-23:59:59", {9999, 12, 31, 23, 59, 59}},
             Case{"01/01/0001-00:00:00", {1, 1, 1, 0, 0, 0}},
             Case{"30/04/2024-23:59:59", {2024, 4, 30, 23, 59, 59}},
             // One trailing newline, as a web answer may carry, is dropped.
             Case{"07/03/2024-18:05:09\n", {2024, 3, 7, 18, 5, 9}},
             Case{"07/03/2024-18:05:09\r\n", {2024, 3, 7, 18, 5, 9}},
         }) {
        // Names the text in failures raised inside ExpectFields, which does not know the case.
        SCOPED_TRACE(c.text);
        std::optional<DateTime> parsed = DateTime::ParseExact(c.text, kWebPattern);
        // Has to be an ASSERT, because the lines below dereference the optional.
        ASSERT_TRUE(parsed.has_value());
        ExpectFields(*parsed, c.expected);
        EXPECT_EQ(parsed->Kind(), DateTimeKind::Unspecified);
        EXPECT_EQ(parsed->Millisecond(), 0);
    }
}

TEST(DateTimeParseExact, RejectsMalformedOrOutOfRangeText) {
    // The allowance for a line ending is narrow: one "\n" or "\r\n" is dropped, but a second
    // newline or a lone "\r" is refused. Fields take digits only, so a sign such as in "-9" does
    // not pass.
    for (const char* text : {
             "31/02/2024-10:00:00",  // no 31 February
             "29/02/2023-10:00:00",  // common year
             "29/02/1900-10:00:00",  // century that is not a leap year
             "31/04/2024-10:00:00", "00/03/2024-10:00:00", "07/00/2024-10:00:00", "07/13/2024-10:00:00",
             "07/03/0000-10:00:00",  // no year 0
             "07/03/2024-24:00:00", "07/03/2024-18:60:00", "07/03/2024-18:05:60",
             // Single digits, short years.
             "7/03/2024-18:05:09", "07/3/2024-18:05:09", "07/03/24-18:05:09", "07/03/2024-8:05:09",
             "07/03/2024-18:5:09", "07/03/2024-18:05:9",
             // Extra, missing or wrong characters.
             "07/03/2024-18:05:09x", "07/03/2024-18:05:090", " 07/03/2024-18:05:09", "07/03/2024-18:05:09 ",
             "07/03/2024-18:05:09\n\n", "07/03/2024-18:05:09\r", "07/03/2024 18:05:09", "07-03-2024-18:05:09",
             "07/03/2024-18:05", "07/03/2024", "", "\n", "+7/03/2024-18:05:09", "07/03/2024-18:05:-9",
             "<html>error</html>"}) {
        EXPECT_FALSE(DateTime::ParseExact(text, kWebPattern).has_value()) << '"' << text << '"';
    }
}

TEST(DateTimeParseExact, ReadsOtherPatternsAndDefaultsMissingFields) {
    std::optional<DateTime> date = DateTime::ParseExact("2024-03-07", "yyyy-MM-dd", DateTimeKind::Utc);
    ASSERT_TRUE(date.has_value());
    // A pattern without time fields gives midnight.
    ExpectFields(*date, {2024, 3, 7, 0, 0, 0});
    EXPECT_EQ(date->Kind(), DateTimeKind::Utc);

    std::optional<DateTime> time = DateTime::ParseExact("18:05:09", "HH:mm:ss");
    ASSERT_TRUE(time.has_value());
    // A pattern without date fields gives 1 January of year 1, the same date as a default
    // DateTime.
    ExpectFields(*time, {1, 1, 1, 18, 5, 9});

    std::optional<DateTime> repeated = DateTime::ParseExact("07 07", "dd dd");
    ASSERT_TRUE(repeated.has_value());
    EXPECT_EQ(repeated->DayOfMonth(), 7);
    EXPECT_FALSE(DateTime::ParseExact("07 08", "dd dd").has_value()) << "a repeated field must agree";
}

TEST(DateTime, DifferenceBetweenTwoWebAnswers) {
    // Dereferences without a check, so it may only be given texts that parse.
    auto parse = [](const char* text) { return *DateTime::ParseExact(text, kWebPattern); };
    // The result is this value minus the argument, in seconds: two hours are 2 * 3600 = 7200, and
    // swapping the two flips the sign.
    EXPECT_EQ(parse("07/03/2024-20:05:09").SecondsSince(parse("07/03/2024-18:05:09")), 7200.0);
    EXPECT_EQ(parse("07/03/2024-18:05:09").SecondsSince(parse("07/03/2024-20:05:09")), -7200.0);
    // Across a year end and across a leap day.
    EXPECT_EQ(parse("01/01/2024-00:00:01").SecondsSince(parse("31/12/2023-23:59:59")), 2.0);
    // From 28 February to 1 March is two days in 2024, because of the 29th, and one day in 2023.
    EXPECT_EQ(parse("01/03/2024-00:00:00").SecondsSince(parse("28/02/2024-00:00:00")), 2.0 * 86400.0);
    EXPECT_EQ(parse("01/03/2023-00:00:00").SecondsSince(parse("28/02/2023-00:00:00")), 86400.0);
    EXPECT_EQ(DateTime(2024, 3, 7, 0, 0, 1, 250).SecondsSince(DateTime(2024, 3, 7)), 1.25);
}

TEST(DateTime, FormatsPatternsAndTheGeneralForm) {
    DateTime value(2024, 3, 7, 8, 5, 9);
    EXPECT_EQ(value.Format("dd/MM/yyyy-HH:mm:ss"), "07/03/2024-08:05:09");
    EXPECT_EQ(value.Format("dd/MM/yyyy HH:mm:ss"), "07/03/2024 08:05:09");
    EXPECT_EQ(value.Format("yyyy-MM-dd"), "2024-03-07");
    EXPECT_EQ(value.Format("HH:mm:ss"), "08:05:09");
    // Tokens count only at their full length: "d", "M" and "yy" stay as they are, and "yyyy"
    // becomes 2024.
    EXPECT_EQ(value.Format("d/M yy, yyyy!"), "d/M yy, 2024!") << "anything but the tokens is copied";
    EXPECT_EQ(value.ToString(), "03/07/2024 08:05:09");
    EXPECT_EQ(DateTime(1, 1, 1).Format("yyyy"), "0001");
    EXPECT_EQ(DateTime().ToString(), "01/01/0001 00:00:00");
}

TEST(DateTime, ConvertsToAndFromUnixTime) {
    struct Case {
        int64_t seconds;
        Fields fields;
    };
    // Covers both ends of the supported range, the epoch, the second before it and the leap day of
    // 2000. Each is converted in both directions.
    for (const Case& c : {Case{0, {1970, 1, 1, 0, 0, 0}}, Case{1709834709, {2024, 3, 7, 18, 5, 9}},
                          Case{-1, {1969, 12, 31, 23, 59, 59}}, Case{951782400, {2000, 2, 29, 0, 0, 0}},
                          Case{-62135596800, {1, 1, 1, 0, 0, 0}}, Case{253402300799, {9999, 12, 31, 23, 59, 59}},
                          Case{4102444800, {2100, 1, 1, 0, 0, 0}}}) {
        SCOPED_TRACE(c.seconds);
        DateTime value = DateTime::FromUnixSeconds(c.seconds);
        EXPECT_EQ(value.Kind(), DateTimeKind::Utc);
        ExpectFields(value, c.fields);
        EXPECT_EQ(value.ToUnixSeconds(), c.seconds);
        DateTime built(c.fields.year, c.fields.month, c.fields.day, c.fields.hour, c.fields.minute, c.fields.second);
        EXPECT_EQ(built.ToUnixSeconds(), c.seconds) << "Unspecified reads as UTC";
    }
    // -1500 ms is -2 s plus 500 ms. Rounding the seconds down keeps the millisecond part between 0
    // and 999; rounding towards zero would give -1 s and a negative remainder.
    DateTime beforeEpoch = DateTime::FromUnixMilliseconds(-1500);
    ExpectFields(beforeEpoch, {1969, 12, 31, 23, 59, 58});
    EXPECT_EQ(beforeEpoch.Millisecond(), 500);
    EXPECT_EQ(beforeEpoch.ToUnixSeconds(), -2) << "rounded down";
    EXPECT_EQ(beforeEpoch.ToUnixMilliseconds(), -1500);
}

TEST(DateTime, ClampsInstantsOutsideTheSupportedYears) {
    LogCapture capture;
    // One second past 9999-12-31 23:59:59, the first instant out of range.
    EXPECT_EQ(DateTime::FromUnixSeconds(253402300800), DateTime::MaxValue());
    // At these extremes, scaling seconds to milliseconds would overflow 64 bits, so the range has
    // to be checked before any such multiplication.
    EXPECT_EQ(DateTime::FromUnixSeconds(std::numeric_limits<int64_t>::max()), DateTime::MaxValue());
    EXPECT_EQ(DateTime::FromUnixSeconds(std::numeric_limits<int64_t>::min()), DateTime::MinValue());
    EXPECT_EQ(DateTime::FromUnixMilliseconds(std::numeric_limits<int64_t>::min(), DateTimeKind::Local),
              DateTime::MinValue());
    // Four clamped conversions, one error line each.
    EXPECT_EQ(capture->Messages(LogLevel::Error).size(), 4u);
    EXPECT_TRUE(capture->ContainsPrefix("DateTime: "));
}

TEST(DateTime, AddSeconds) {
    DateTime start(2024, 2, 28, 23, 0, 0, 0, DateTimeKind::Utc);
    DateTime next = start.AddSeconds(3600);
    ExpectFields(next, {2024, 2, 29, 0, 0, 0});
    EXPECT_EQ(next.Kind(), DateTimeKind::Utc);
    // The 365 days back from 28 February 2024 cross no leap day, so they land on the same date in
    // 2023.
    ExpectFields(start.AddSeconds(-86400.0 * 365), {2023, 2, 28, 23, 0, 0});
    // 0.0015 s is 1.5 ms, which rounds to 2.
    EXPECT_EQ(start.AddSeconds(0.0015).Millisecond(), 2) << "rounded to the millisecond";
    EXPECT_EQ(start.AddSeconds(1e10).SecondsSince(start), 1e10) << "amounts past 2^31 seconds";

    LogCapture capture;
    EXPECT_EQ(DateTime::MaxValue().AddSeconds(1), DateTime::MaxValue());
    // An amount like -1e300 fits no integer type, and converting it to one is undefined in C++, so
    // it must be bounded while it is still a double.
    EXPECT_EQ(DateTime::MinValue().AddSeconds(-1e300), DateTime::MinValue());
    EXPECT_EQ(start.AddSeconds(std::nan("")), start);
    EXPECT_EQ(start.AddSeconds(std::numeric_limits<double>::infinity()), start);
    // Two clamped sums and two non-finite amounts, one error line each.
    EXPECT_EQ(capture->Messages(LogLevel::Error).size(), 4u);
    EXPECT_TRUE(capture->Contains("DateTime: cannot add a non-finite number of seconds; the date is left unchanged"));
}

TEST(DateTime, ValidityAndCalendarRules) {
    EXPECT_TRUE(DateTime::IsLeapYear(2024));
    EXPECT_TRUE(DateTime::IsLeapYear(2000));
    EXPECT_FALSE(DateTime::IsLeapYear(1900));
    EXPECT_FALSE(DateTime::IsLeapYear(2023));
    EXPECT_EQ(DateTime::DaysInMonth(2024, 2), 29);
    EXPECT_EQ(DateTime::DaysInMonth(2023, 2), 28);
    // A month outside 1 to 12 gives 0 days rather than an error.
    EXPECT_EQ(DateTime::DaysInMonth(2023, 13), 0);
    EXPECT_FALSE(DateTime::Create(2024, 2, 30).has_value());
    EXPECT_FALSE(DateTime::Create(10000, 1, 1).has_value());
    // Milliseconds run from 0 to 999, so 1000 is refused and 999 below is accepted.
    EXPECT_FALSE(DateTime::Create(2024, 1, 1, 0, 0, 0, 1000).has_value());
    ASSERT_TRUE(DateTime::Create(2024, 1, 1, 0, 0, 0, 999).has_value());
}

TEST(DateTime, ComparesCivilFieldsIgnoringTheKind) {
    DateTime early(2024, 3, 7, 18, 5, 9);
    DateTime late(2024, 3, 7, 18, 5, 9, 1);
    EXPECT_LT(early, late);
    EXPECT_GT(late, early);
    EXPECT_LE(early, early);
    EXPECT_NE(early, late);
    // Since equality ignores the kind, comparing two values says nothing about it; a test that
    // cares has to check Kind() itself.
    EXPECT_EQ(early, DateTime(2024, 3, 7, 18, 5, 9, 0, DateTimeKind::Utc));
    EXPECT_LT(DateTime(2023, 12, 31, 23, 59, 59), DateTime(2024, 1, 1));
}

TEST(DateTimeTryParse, ReadsTheGeneralForm) {
    struct Case {
        const char* text;
        Fields expected;
        int millisecond;
    };
    // Month, day and hour may have one digit. With AM or PM, 12 AM is hour 0, 12 PM stays 12 and 6
    // PM becomes 18. The fraction is a decimal part cut to milliseconds: ".5" is 500 and
    // ".1234567" is 123.
    for (const Case& c : {
             Case{"03/07/2024 18:05:09", {2024, 3, 7, 18, 5, 9}, 0},
             Case{"3/7/2024 6:05:09", {2024, 3, 7, 6, 5, 9}, 0},
             Case{"3/7/2024 6:05:09 PM", {2024, 3, 7, 18, 5, 9}, 0},
             Case{"3/7/2024 12:00:00 am", {2024, 3, 7, 0, 0, 0}, 0},
             Case{"3/7/2024 12:30:00 PM", {2024, 3, 7, 12, 30, 0}, 0},
             Case{"03/07/2024 18:05", {2024, 3, 7, 18, 5, 0}, 0},
             Case{"03/07/2024", {2024, 3, 7, 0, 0, 0}, 0},
             Case{"  03/07/2024 18:05:09 \r\n", {2024, 3, 7, 18, 5, 9}, 0},
             Case{"03/07/2024 18:05:09.1234567", {2024, 3, 7, 18, 5, 9}, 123},
             Case{"03/07/2024 18:05:09.5", {2024, 3, 7, 18, 5, 9}, 500},
             Case{"02/29/2024 00:00:00", {2024, 2, 29, 0, 0, 0}, 0},
         }) {
        SCOPED_TRACE(c.text);
        std::optional<DateTime> parsed = DateTime::TryParse(c.text);
        ASSERT_TRUE(parsed.has_value());
        ExpectFields(*parsed, c.expected);
        EXPECT_EQ(parsed->Millisecond(), c.millisecond);
    }
    DateTime stored(2031, 12, 5, 23, 59, 1, 0, DateTimeKind::Local);
    // The text carries no kind, so the caller has to pass Local again. The value has no
    // milliseconds, which the text would not show.
    EXPECT_EQ(DateTime::TryParse(stored.ToString(), DateTimeKind::Local), stored) << "reads what ToString writes";
    EXPECT_EQ(DateTime::TryParse(stored.ToString(), DateTimeKind::Local)->Kind(), DateTimeKind::Local);
}

TEST(DateTimeTryParse, RejectsOtherText) {
    // With AM or PM the hour must be 1 to 12, so 13 PM and 0 AM are refused. The marker needs a
    // space before it, minutes need two digits, and a fraction has one to seven digits.
    for (const char* text : {"", "   ", "garbage", "13/07/2024 18:05:09", "02/30/2024 18:05:09", "03/07/24 18:05:09",
                             "03/07/2024 24:00:00", "03/07/2024 13:00:00 PM", "03/07/2024 0:00:00 AM",
                             "03/07/2024 18:05:09 XM", "03/07/2024 18:05:09PM", "03/07/2024T18:05:09",
                             "03/07/2024 18", "03/07/2024 18:5", "03/07/2024 18:05:09.", "03/07/2024 18:05:09.12345678",
                             "003/07/2024", "03/07/2024 18:05:09 PM x"}) {
        EXPECT_FALSE(DateTime::TryParse(text).has_value()) << '"' << text << '"';
    }
}

// Runs with a fixed time zone rule (Central Europe: +1, +2 in summer), restoring the previous one.
class DateTimeLocal : public ::testing::Test {
protected:
    void SetUp() override {
        // Copies the text now, because the pointer from getenv may not survive the setenv below.
        if (const char* tz = std::getenv("TZ")) previous_ = tz;
        // In this notation the offset counts westwards, so CET-1 is one hour ahead of UTC. Summer
        // time runs from the last Sunday in March to 03:00 on the last Sunday in October.
        setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
        // Makes the C library read the changed variable; without it a zone cached earlier could
        // stay in force.
        tzset();
    }
    void TearDown() override {
        if (previous_) {
            setenv("TZ", previous_->c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }

private:
    // Empty when TZ was not set before the test, in which case TearDown removes the variable
    // instead of giving it a value.
    std::optional<std::string> previous_;
};

TEST_F(DateTimeLocal, UsesTheCLibraryOffsetAtThatInstant) {
    DateTime summer = DateTime::FromUnixSeconds(1719835200, DateTimeKind::Local);  // 2024-07-01 12:00 UTC
    // July is in summer time, so 12:00 UTC reads as 14:00; the January date below gets only one
    // hour.
    ExpectFields(summer, {2024, 7, 1, 14, 0, 0});
    EXPECT_EQ(summer.Kind(), DateTimeKind::Local);
    EXPECT_EQ(summer.ToUnixSeconds(), 1719835200);

    DateTime winter = DateTime(2024, 1, 15, 12, 0, 0, 0, DateTimeKind::Utc).ToLocal();  // 2024-01-15 12:00 UTC
    ExpectFields(winter, {2024, 1, 15, 13, 0, 0});
    EXPECT_EQ(winter.ToUnixSeconds(), 1705320000);
    EXPECT_EQ(winter.ToUniversal(), DateTime(2024, 1, 15, 12, 0, 0));
    EXPECT_EQ(winter.ToUniversal().Kind(), DateTimeKind::Utc);

    // The night the clocks go forward: 01:59:59 +1 is followed by 03:00:00 +2.
    DateTime beforeChange = DateTime::FromUnixSeconds(1711846799, DateTimeKind::Local);
    ExpectFields(beforeChange, {2024, 3, 31, 1, 59, 59});
    // The second is added in UTC, where no hour is skipped: 00:59:59 becomes 01:00:00 UTC, which
    // is 03:00:00 on the local clock.
    ExpectFields(beforeChange.ToUniversal().AddSeconds(1).ToLocal(), {2024, 3, 31, 3, 0, 0});
}

TEST(DateTime, LocalFromAGivenOffset) {
    // The offset is in seconds and positive to the east: 18:05:09 UTC at -5 hours is 13:05:09. As
    // it is passed in, the test needs no fixed time zone.
    DateTime local = DateTime::LocalFromUnixMilliseconds(1709834709000, -5 * 3600);
    ExpectFields(local, {2024, 3, 7, 13, 5, 9});
    EXPECT_EQ(local.Kind(), DateTimeKind::Local);
    ExpectFields(DateTime::LocalFromUnixMilliseconds(0, 3600), {1970, 1, 1, 1, 0, 0});
}

}  // namespace
}  // namespace engine
