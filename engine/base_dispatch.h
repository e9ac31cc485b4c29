// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Shared by the engine's converters, not part of its interface: the digit alphabet, how
// arguments are brought into range, and the step from a base known at run time to one known at
// compile time, which lets the compiler turn divisions and multiplications by the base into
// shifts and multiplications by constants.

#include "engine/zahl.h"

#include <concepts>
#include <cstdint>
#include <type_traits>

namespace engine {

// The bases the converters and the parser handle.
inline constexpr unsigned MinBase = 2;
inline constexpr unsigned MaxBase = 16;

// The digit of every value below MaxBase: capital letters above 9.
inline constexpr char DigitChars[] = "0123456789ABCDEF";
static_assert(sizeof DigitChars == MaxBase + 1);

// A number brought into 0 .. MaxZahl.
constexpr std::uint32_t clampZahl(std::int32_t z) noexcept {
    return z < 0 ? 0u : z > MaxZahl ? std::uint32_t{MaxZahl} : static_cast<std::uint32_t>(z);
}

// A base brought into MinBase .. MaxBase, of the type it was given in.
template <std::integral T> constexpr T clampBase(T b) noexcept {
    return b < T{MinBase} ? T{MinBase} : b > T{MaxBase} ? T{MaxBase} : b;
}

namespace dispatch {

// Calls f with B, or with the nearest base of Lo .. Hi: only those are ever instantiated.
template <unsigned B, unsigned Lo, unsigned Hi, class F> constexpr decltype(auto) call(F &f) {
    return f(std::integral_constant<unsigned, (B < Lo ? Lo : B > Hi ? Hi : B)>{});
}

} // namespace dispatch

// Calls f(std::integral_constant<unsigned, B>{}) for the base b, brought into Lo .. Hi (a range
// within MinBase .. MaxBase), and returns what f returns. f is instantiated for the bases of
// Lo .. Hi alone. The switch itself brings b into range, each case calling the nearest base, so
// that it compiles to one bounds check and a jump table, as a switch written by hand would.
template <unsigned Lo = MinBase, unsigned Hi = MaxBase, class F>
constexpr decltype(auto) WithBase(unsigned b, F &&f) {
    static_assert(MinBase <= Lo && Lo <= Hi && Hi <= MaxBase);
    using dispatch::call;
    switch (b) {
    case 0:
    case 1:
    case 2:
        return call<2, Lo, Hi>(f);
    case 3:
        return call<3, Lo, Hi>(f);
    case 4:
        return call<4, Lo, Hi>(f);
    case 5:
        return call<5, Lo, Hi>(f);
    case 6:
        return call<6, Lo, Hi>(f);
    case 7:
        return call<7, Lo, Hi>(f);
    case 8:
        return call<8, Lo, Hi>(f);
    case 9:
        return call<9, Lo, Hi>(f);
    case 10:
        return call<10, Lo, Hi>(f);
    case 11:
        return call<11, Lo, Hi>(f);
    case 12:
        return call<12, Lo, Hi>(f);
    case 13:
        return call<13, Lo, Hi>(f);
    case 14:
        return call<14, Lo, Hi>(f);
    case 15:
        return call<15, Lo, Hi>(f);
    default:
        return call<16, Lo, Hi>(f);
    }
}

} // namespace engine
