// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/counter_state.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace engine {
namespace {

// Drives a CounterState through its steps, digit presses, base setting and reset, and compares the
// fields afterwards. The step tests are tables: withZahlAndD builds a state for a row, apply turns
// the row's Step into a method call, and the loop checks the result. Here Zahl and d are written
// directly and Digits keeps its initial value, so those rows exercise the arithmetic apart from
// the digit row. The digit tests go the other way, changing Digits through methods and expecting d
// to follow at once.
CounterState withZahlAndD(std::int32_t zahl, std::int32_t d) {
    CounterState state;
    state.Zahl = zahl;
    state.d = d;
    return state;
}

enum class Step { Down, Up, DownByD, UpByD };

struct StepCase {
    Step step;
    std::int32_t zahl;
    std::int32_t d;
    std::int32_t expected;
};

// The switch has no default, so a compiler that warns about unhandled enumerators can point out a
// Step added without a case.
std::int32_t apply(CounterState &state, Step step) {
    switch (step) {
    case Step::Down:
        return state.StepDown();
    case Step::Up:
        return state.StepUp();
    case Step::DownByD:
        return state.StepDownByD();
    case Step::UpByD:
        return state.StepUpByD();
    }
    // Reached only for a value outside the enum; -1 equals no expected value in the tables, so a
    // comparison with it fails.
    return -1;
}

TEST(CounterState, StepsStopAtTheEndsAndByDNeverClamps) {
    // Single steps stop at the ends, while a step by d is done whole or not at all: 16777210 + 5
    // lands on 16777215, but 16777210 + 6 would be 16777216, so Zahl stays 16777210.
    const StepCase cases[] = {
        {Step::Down, 0, 0, 0},
        {Step::Down, 1, 0, 0},
        {Step::Down, 16777215, 0, 16777214},
        {Step::Up, 0, 0, 1},
        {Step::Up, 16777213, 0, 16777214},
        {Step::Up, 16777214, 0, 16777215},
        {Step::Up, 16777215, 0, 16777215},
        {Step::UpByD, 1234, 0, 1234},
        {Step::DownByD, 1234, 0, 1234},
        {Step::DownByD, 5, 10, 5},
        {Step::DownByD, 9, 10, 9},
        {Step::DownByD, 10, 10, 0},
        {Step::DownByD, 11, 10, 1},
        {Step::DownByD, 16777215, 9999, 16767216},
        {Step::UpByD, 0, 15, 15},
        {Step::UpByD, 16777210, 5, 16777215},
        {Step::UpByD, 16777210, 6, 16777210},
        {Step::UpByD, 16767216, 9999, 16777215},
        {Step::UpByD, 16767217, 9999, 16767217},
        {Step::UpByD, 16777215, 1, 16777215},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "step " << static_cast<int>(c.step) << " from " << c.zahl
                                        << " with d " << c.d);
        CounterState state = withZahlAndD(c.zahl, c.d);
        EXPECT_EQ(apply(state, c.step), c.expected);
        // The returned number and the stored one are checked separately, since a step has to
        // deliver both.
        EXPECT_EQ(state.Zahl, c.expected);
        EXPECT_EQ(state.d, c.d);
    }
}

// Fields written from outside with values no control can give still step into the range.
TEST(CounterState, StepsFromValuesOutsideTheRangeLandInsideIt) {
    // At these extremes plain 32-bit arithmetic is undefined: neither highest + 1 nor lowest - 1
    // fits the type.
    constexpr auto lowest = std::numeric_limits<std::int32_t>::min();
    constexpr auto highest = std::numeric_limits<std::int32_t>::max();
    const StepCase cases[] = {
        {Step::Up, highest, 0, 16777215},
        {Step::Down, lowest, 0, 0},
        {Step::Down, highest, 0, 16777214},
        {Step::UpByD, 16777215, lowest, 16777215},
        {Step::DownByD, 0, lowest, 0},
        {Step::UpByD, 0, highest, 9999},
        {Step::DownByD, highest, highest, 16767216},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "step " << static_cast<int>(c.step) << " from " << c.zahl
                                        << " with d " << c.d);
        CounterState state = withZahlAndD(c.zahl, c.d);
        apply(state, c.step);
        EXPECT_GE(state.Zahl, 0);
        EXPECT_LE(state.Zahl, MaxZahl);
    }
}

TEST(CounterState, DigitsSetDWithoutCarry) {
    CounterState state;
    state.DigitUp(Digit::Z);
    for (int i = 0; i < 5; ++i) {
        state.DigitUp(Digit::E);
    }
    EXPECT_EQ(state.Digits, (DigitRow{'0', '0', '1', '5'}));
    EXPECT_EQ(state.d, 15);

    state.DigitUp(Digit::T);
    EXPECT_EQ(state.Digits, (DigitRow{'1', '0', '1', '5'}));
    EXPECT_EQ(state.d, 1015);

    // Four presses take the last digit from 5 to 9; the other eight must leave the row alone.
    for (int i = 0; i < 12; ++i) {
        state.DigitUp(Digit::E); // stops at 9, no carry into the tens
    }
    EXPECT_EQ(state.Digits, (DigitRow{'1', '0', '1', '9'}));
    EXPECT_EQ(state.d, 1019);

    for (int i = 0; i < 3; ++i) {
        state.DigitDown(Digit::H); // stops at 0, no borrow from the thousands
    }
    EXPECT_EQ(state.Digits, (DigitRow{'1', '0', '1', '9'}));
    EXPECT_EQ(state.d, 1019);
}

TEST(CounterState, DigitsReachAllNinesAndBackToZero) {
    CounterState state;
    for (const Digit k : {Digit::T, Digit::H, Digit::Z, Digit::E}) {
        // Nine presses reach the largest digit and the tenth tests the stop there.
        for (int i = 0; i < 10; ++i) {
            state.DigitUp(k);
        }
    }
    EXPECT_EQ(state.d, MaxD);
    for (const Digit k : {Digit::E, Digit::Z, Digit::H, Digit::T}) {
        for (int i = 0; i < 10; ++i) {
            state.DigitDown(k);
        }
    }
    EXPECT_EQ(state.d, 0);
    EXPECT_EQ(state.Digits, (DigitRow{'0', '0', '0', '0'}));
}

TEST(CounterState, DigitRowFromOutsideReadsNonDigitsAsZero) {
    CounterState state;
    state.SetDigitRow({'0', '4', '2', '7'});
    EXPECT_EQ(state.d, 427);
    // Unreadable characters are replaced in the stored row too, not just skipped in the value: "x9
    // 1" becomes "0901", hence 901.
    state.SetDigitRow({'x', '9', ' ', '1'});
    EXPECT_EQ(state.Digits, (DigitRow{'0', '9', '0', '1'}));
    EXPECT_EQ(state.d, 901);
    EXPECT_EQ(ValueOf({'9', '9', '9', '9'}), 9999);
}

TEST(CounterState, SetBasisKeepsTheLowEightBits) {
    CounterState state;
    state.SetBasis(3);
    EXPECT_EQ(state.Basis, 3);
    state.SetBasis(9);
    EXPECT_EQ(state.Basis, 9);
    // 261 is 0x105, whose low byte is 5.
    state.SetBasis(256 + 5);
    EXPECT_EQ(state.Basis, 5);
}

TEST(CounterState, ResetGivesTheStartValues) {
    // Every field checked below first gets a value other than its start value, so one that the
    // reset left out would show.
    CounterState state = withZahlAndD(4096, 15);
    state.Digits = {'0', '0', '1', '5'};
    state.SetBasis(3);
    state.ResetCounter();
    EXPECT_EQ(state.Zahl, 0);
    EXPECT_EQ(state.d, 0);
    EXPECT_EQ(state.Digits, (DigitRow{'0', '0', '0', '0'}));
    EXPECT_EQ(state.Basis, 7);
}

} // namespace
} // namespace engine
