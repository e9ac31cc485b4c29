// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// How a failed expectation prints the engine's exact values.

#include "engine/rational.h"

#include <ostream>

namespace engine {

inline std::ostream &operator<<(std::ostream &os, const Rational &r) {
    return os << r.num << '/' << r.den;
}

inline std::ostream &operator<<(std::ostream &os, const ScaledRational &s) {
    return os << s.fraction << "*2^" << s.twoPower;
}

} // namespace engine
