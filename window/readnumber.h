// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <cstdint>
#include <optional>

// A number that a user gave as text (typed, pasted, on the command line), read by the engine's
// parser: in the base the text names, or in a given base. Either the number, or the parser's
// German reason why the text is none.
struct ReadNumber {
    std::optional<int> value;
    QString reason; // empty when value holds a number
};

ReadNumber readNumber(const QString &text, std::optional<std::uint8_t> base = std::nullopt);
