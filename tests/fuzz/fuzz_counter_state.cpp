// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

// The counter under any sequence of operations, against a model written from their contracts:
// each input byte is one operation, some followed by their argument bytes. Also values written
// into the fields from outside, which every step must bring back into range.

#include "engine/counter_state.h"
#include "fuzz_check.h"

#include <algorithm>
#include <array>

namespace {

using namespace engine;

struct Model {
    std::int64_t zahl = 0;
    std::array<int, 4> digits{};
    int basis = StartBasis;

    std::int64_t d() const {
        return ((digits[0] * 10 + digits[1]) * 10 + digits[2]) * 10 + digits[3];
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    CounterState state;
    Model model;
    // The next byte of the input, or 0 past its end.
    std::size_t i = 0;
    const auto next = [&]() -> std::uint8_t { return i < size ? data[i++] : 0; };

    while (i < size) {
        const std::uint8_t op = next();
        const auto k = static_cast<std::size_t>(op >> 4 & 3);
        // A field written from outside: the next step works with it brought into range.
        const auto inRange = [&] { return std::clamp<std::int64_t>(model.zahl, 0, MaxZahl); };
        switch (op % 10) {
        case 0:
            FUZZ_CHECK(state.StepUp() == state.Zahl);
            model.zahl = std::min<std::int64_t>(inRange() + 1, MaxZahl);
            break;
        case 1:
            FUZZ_CHECK(state.StepDown() == state.Zahl);
            model.zahl = std::max<std::int64_t>(inRange() - 1, 0);
            break;
        case 2: {
            FUZZ_CHECK(state.StepUpByD() == state.Zahl);
            const std::int64_t after = inRange() + model.d();
            model.zahl = after <= MaxZahl ? after : inRange();
            break;
        }
        case 3: {
            FUZZ_CHECK(state.StepDownByD() == state.Zahl);
            const std::int64_t after = inRange() - model.d();
            model.zahl = after >= 0 ? after : inRange();
            break;
        }
        case 4:
            state.DigitUp(static_cast<Digit>(k));
            model.digits[k] = std::min(model.digits[k] + 1, 9);
            break;
        case 5:
            state.DigitDown(static_cast<Digit>(k));
            model.digits[k] = std::max(model.digits[k] - 1, 0);
            break;
        case 6: {
            DigitRow row{};
            for (std::size_t j = 0; j < 4; ++j) {
                row[j] = static_cast<char>(next());
                model.digits[j] = row[j] >= '0' && row[j] <= '9' ? row[j] - '0' : 0;
            }
            state.SetDigitRow(row);
            break;
        }
        case 7: {
            const int n = static_cast<std::int8_t>(next()) * 256 + next();
            state.SetBasis(n);
            model.basis = n & 0xFF;
            break;
        }
        case 8:
            state.ResetCounter();
            model = Model{};
            break;
        case 9: {
            // Zahl written from outside, anywhere in 32 bits; d follows the digits again.
            std::uint32_t raw = 0;
            for (int j = 0; j < 4; ++j) {
                raw = raw << 8 | next();
            }
            state.Zahl = static_cast<std::int32_t>(raw);
            model.zahl = state.Zahl;
            break;
        }
        }
        FUZZ_CHECK(state.Zahl == model.zahl);
        FUZZ_CHECK(state.Basis == model.basis);
        for (std::size_t j = 0; j < 4; ++j) {
            FUZZ_CHECK(state.Digits[j] == '0' + model.digits[j]);
        }
        FUZZ_CHECK(state.d == model.d());
        FUZZ_CHECK(state.d == ValueOf(state.Digits));
        if (op % 10 <= 3 || op % 10 == 8) {
            FUZZ_CHECK(state.Zahl >= 0 && state.Zahl <= MaxZahl);
        }
    }
    return 0;
}
