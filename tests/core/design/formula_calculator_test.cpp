/*
 * Checks the static functions that turn a level into an upgrade's value or price, and the tables
 * behind the custom kinds. Values and prices each run from a list of rows, so a new case is one
 * more row, and its name is printed on failure. The other tests cover levels too low for a table,
 * which log an error and fall back, and the tables' lengths, order, first entries and last
 * entries.
 */
#include "core/design/formula_calculator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "core/design/value_formula.h"
#include "engine/log/log.h"

using namespace gameplay;

namespace {

// Rows fill these fields by position, so moving a field would silently shift numbers into others
// of the same type. Kinds that ignore `custom` still name one to reach the fields after it.
struct ValueCase {
    std::string name;
    FormulaType kind;
    int32_t level;
    float expected;
    FormulaTypeCustom custom = FormulaTypeCustom::MoveSpeed;
    int32_t maxlvl = 1000;
    float initial = 0, multiplier = 0, additioner = 0, x3 = 0, x2 = 0, x1 = 0, a = 0;
    int32_t degreeRounded = 0;
    bool startLevel0 = false;
};

TEST(FormulaCalculator, ValuesByKindAndLevel) {
    using F = FormulaType;
    using C = FormulaTypeCustom;
    // Without startLevel0 a multiplier counts from level 1 and does not drop below the initial
    // value: level 2 gives 3 * 2 = 6, level 0 still 3. Table kinds read entry level - 1, so cargo
    // level 3 gives 9, but a level at or above maxlvl takes the table's last entry: level 10 of 10
    // gives 4350, not the tenth entry, 35. Rounding follows degreeRounded: at 0, 2.1 goes up to 3,
    // while one decimal turns 2.25 into 2.2.
    const std::vector<ValueCase> cases = {
        {"multiplier level 1 is the initial value", F::ValueMultiplier, 1, 3, C::MoveSpeed, 10, 3, 2},
        {"multiplier level 2", F::ValueMultiplier, 2, 6, C::MoveSpeed, 10, 3, 2},
        {"multiplier from level 0 on", F::ValueMultiplier, 1, 6, C::MoveSpeed, 10, 3, 2, 0, 0, 0, 0, 0, 0, true},
        {"multiplier level 0", F::ValueMultiplier, 0, 3, C::MoveSpeed, 10, 3, 2},
        {"additioner level 4", F::ValueAdditioner, 4, 3 + 3 * 1.5f, C::MoveSpeed, 10, 3, 0, 1.5f},
        {"additioner below 0 counts as 0", F::ValueAdditioner, -5, 3, C::MoveSpeed, 10, 3, 0, 1.5f},
        {"polynomial 2.1 rounds up", F::Polynomial, 1, 3, C::MoveSpeed, 10, 0, 0, 0, 0, 0, 2, 0.1f},
        {"polynomial sum in order", F::Polynomial, 2, 8 + 12 + 10 + 1, C::MoveSpeed, 10, 0, 0, 0, 1, 3, 5, 1},
        {"polynomial to one decimal, ties to even", F::Polynomial, 1, 2.2f, C::MoveSpeed, 10, 0, 0, 0, 0, 0, 2,
         0.25f, 1},
        {"move speed 15", F::Custom, 15, 24, C::MoveSpeed, 100, 10},
        {"move speed 16", F::Custom, 16, 30.5f, C::MoveSpeed, 100, 10},
        {"move speed 60", F::Custom, 60, 52.5f, C::MoveSpeed, 100, 10},
        {"move speed 61", F::Custom, 61, 52.7f, C::MoveSpeed, 100, 10},
        {"cargo 3 of 10", F::Custom, 3, 9, C::Cargo, 10, 4},
        {"cargo at the maximum takes the last entry", F::Custom, 10, 4350, C::Cargo, 10, 4},
        {"cargo above the maximum", F::Custom, 500, 4350, C::Cargo, 10, 4},
        {"cargo past the table's end", F::Custom, 131, 4350, C::Cargo, 1000, 4},
        {"a kind without a value table", F::Custom, 3, 0, C::GroupAttack, 10, 4},
    };
    for (const ValueCase& c : cases) {
        EXPECT_FLOAT_EQ(FormulaCalculator::CalculateValue(c.kind, c.custom, c.level, c.maxlvl, c.initial,
                                                          c.multiplier, c.additioner, c.x3, c.x2, c.x1, c.a,
                                                          c.degreeRounded, c.startLevel0),
                        c.expected)
            << c.name;
    }
    // The same curve through a value formula record, which defaults to counting from level 0.
    ValueFormula formula{FormulaType::ValueMultiplier, 3, 2};
    EXPECT_FLOAT_EQ(formula.CalculateCurrentValue(1, 10), 6);
    // Level 0 of the move speed curve lies one step below its initial value, 10 - 1 = 9; unlike
    // the multiplier, it is not held at the initial value.
    EXPECT_FLOAT_EQ(FormulaCalculator::CalculateValueCustom(FormulaTypeCustom::MoveSpeed, 0, 10, 10, 0, 0), 9);
}

// Expected prices are doubles because a float could not hold the large ones exactly. maxlvl comes
// last here, unlike in ValueCase, so rows that do not depend on a maximum can leave it at 1000.
struct CostCase {
    std::string name;
    FormulaType kind;
    int32_t level;
    double expected;
    FormulaTypeCustom custom = FormulaTypeCustom::MoveSpeed;
    bool nonLinear = false;
    std::vector<int64_t> firstLevels = {};
    double initial = 0, multiplier = 0, additioner = 0;
    int32_t maxlvl = 1000;
};

TEST(FormulaCalculator, PricesByKindAndLevel) {
    using F = FormulaType;
    using C = FormulaTypeCustom;
    const std::vector<int64_t> first = {100, 250, 600};
    // Non-linear prices come from the list first and then grow from its last entry: level 3 costs
    // 600 * 2 = 1200 and level 4 costs 600 * 4 = 2400, so 600 itself is not charged. Level 0 has
    // no entry and uses the plain curve, 7 / 2 = 3.5. Prices, unlike values, are not held at the
    // initial one below level 1: the multiplier gives 100 / 2 = 50 and the additioner 100 - 10 =
    // 90.
    const std::vector<CostCase> cases = {
        {"non-linear level 1", F::ValueMultiplier, 1, 100, C::MoveSpeed, true, first, 7, 2},
        {"non-linear level 2", F::ValueMultiplier, 2, 250, C::MoveSpeed, true, first, 7, 2},
        {"non-linear level 3 scales the last price", F::ValueMultiplier, 3, 1200, C::MoveSpeed, true, first, 7, 2},
        {"non-linear level 4", F::ValueMultiplier, 4, 2400, C::MoveSpeed, true, first, 7, 2},
        {"non-linear level 0 uses the plain curve", F::ValueMultiplier, 0, 3.5, C::MoveSpeed, true, first, 7, 2},
        {"first prices ignored unless non-linear", F::ValueMultiplier, 1, 7, C::MoveSpeed, false, first, 7, 2},
        {"multiplier level 0", F::ValueMultiplier, 0, 50, C::MoveSpeed, false, {}, 100, 2},
        {"multiplier level 3", F::ValueMultiplier, 3, 400, C::MoveSpeed, false, {}, 100, 2},
        {"additioner level 0", F::ValueAdditioner, 0, 90, C::MoveSpeed, false, {}, 100, 0, 10},
        {"additioner level 5", F::ValueAdditioner, 5, 140, C::MoveSpeed, false, {}, 100, 0, 10},
        {"group attack 7", F::Custom, 7, 4200000000.0, C::GroupAttack, false, {}, 6000, 0, 0, 12},
        {"group attack 8", F::Custom, 8, 4200000000.0, C::GroupAttack, false, {}, 6000, 0, 0, 12},
        {"tentacles' last price is exact", F::Custom, 24, 8610000000000.0, C::CacthingTentacle, false, {}, 200, 0, 0,
         25},
        {"tentacles at the maximum", F::Custom, 25, 8610000000000.0, C::CacthingTentacle, false, {}, 200, 0, 0, 25},
        {"a kind without a price table", F::Custom, 3, 0, C::Cargo, false, {}, 200},
    };
    for (const CostCase& c : cases) {
        EXPECT_DOUBLE_EQ(FormulaCalculator::CalculateCost(c.kind, c.custom, c.level, c.maxlvl, c.nonLinear,
                                                          c.firstLevels, c.initial, c.multiplier, c.additioner, 0,
                                                          0, 0, 0),
                         c.expected)
            << c.name;
    }
    // Prices far beyond what a float or a 32-bit integer holds stay exact enough to compare.
    EXPECT_DOUBLE_EQ(FormulaCalculator::CalculateCost(F::ValueMultiplier, C::MoveSpeed, 130, 130, false, {}, 20, 1.2,
                                                      0, 0, 0, 0, 0),
                     20 * std::pow(1.2, 129));
    // 2000^3 + 0.5 comes back whole: a polynomial price is neither rounded up, as a polynomial
    // value is, nor limited by the maximum level of 10.
    EXPECT_DOUBLE_EQ(FormulaCalculator::CalculateCost(F::Polynomial, C::MoveSpeed, 2000, 10, false, {}, 0, 0, 0, 1,
                                                      0, 0, 0.5),
                     8e9 + 0.5);
}

// With entries read at level - 1, level 0 or below would index before the table, so the initial
// value is returned instead, with one error per call.
TEST(FormulaCalculator, TableLookupAtLevelZeroLogsAndFallsBackToTheInitialValue) {
    engine::LogCapture capture;
    EXPECT_FLOAT_EQ(FormulaCalculator::CalculateValue(FormulaType::Custom, FormulaTypeCustom::Cargo, 0, 10, 4.5f, 0,
                                                      0, 0, 0, 0, 0, 0, false),
                    4.5f);
    EXPECT_DOUBLE_EQ(FormulaCalculator::CalculateCost(FormulaType::Custom, FormulaTypeCustom::GroupAttack, -3, 10,
                                                      false, {}, 6000, 0, 0, 0, 0, 0, 0),
                     6000);
    EXPECT_EQ(capture->Messages(engine::LogLevel::Error),
              (std::vector<std::string>{"Level out of range.", "Level out of range."}));
}

TEST(FormulaCalculator, BuiltInTablesHaveTheirDesignedShape) {
    struct Shape {
        std::string name;
        std::span<const double> table;
        std::size_t length;
        std::vector<double> head;
        double last;
    };
    const std::vector<Shape> shapes = {
        {"cargo", FormulaCalculator::valuesCargo, 130, {4, 6, 9, 12, 15, 18, 22, 26, 31, 35}, 4350},
        {"bot cargo", FormulaCalculator::valuesBotCargo, 130, {4, 6, 9, 12, 15, 18, 22, 26, 31, 35}, 4350},
        {"catching speed", FormulaCalculator::valuesCatchingSpeed, 340, {16, 17, 18, 19, 21, 22, 24, 25, 27, 29},
         583000},
        {"catching radius", FormulaCalculator::valuesCatchingRadius, 180,
         {15.5, 16, 16.5, 17, 17.5, 18, 18.5, 19, 19.2, 19.5}, 42.5},
        {"health", FormulaCalculator::valuesHP, 100, {22, 25, 28, 31, 34, 38, 41, 45, 49, 53}, 4230},
        {"tentacle prices", FormulaCalculator::costCatchingTentacles, 24, {200, 1000, 2500, 8000, 22000}, 8.61e12},
        {"group attack prices", FormulaCalculator::costGroupAttack, 11,
         {6000, 75000, 700000, 6000000, 55000000, 480000000, 4200000000, 4200000000, 50400000000, 605000000000},
         7.26e12},
    };
    for (const Shape& s : shapes) {
        // A wrong length ends the test here, before the head entries are read by index.
        ASSERT_EQ(s.table.size(), s.length) << s.name;
        for (std::size_t i = 0; i < s.head.size(); ++i) EXPECT_EQ(s.table[i], s.head[i]) << s.name << " entry " << i;
        EXPECT_EQ(s.table.back(), s.last) << s.name;
        // Equal neighbours are allowed: the seventh and eighth group attack prices are both
        // 4200000000.
        for (std::size_t i = 1; i < s.table.size(); ++i)
            EXPECT_GE(s.table[i], s.table[i - 1]) << s.name << " entry " << i;
    }
}

}  // namespace
