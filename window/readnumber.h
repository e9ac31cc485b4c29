// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {
struct ParseResult;
}

// A number that a user gave as text (typed, pasted, on the command line), read by the engine's
// parser: in the base the text names, or in a given base. Either the number, or the reason in
// words why the text is none.
struct ReadNumber {
    std::optional<int> value;
    QString reason; // empty when value holds a number
    QString note;   // for a negative number, what it became: "−5 im Zweierkomplement mit 8 Bit"
};

ReadNumber readNumber(const QString &text, std::optional<std::uint8_t> base = std::nullopt);
// The same for a number the user gives the window (typed, pasted, on the command line), where
// a leading minus makes it the two's complement in the smallest width that holds it.
ReadNumber readEntry(const QString &text, std::optional<std::uint8_t> base = std::nullopt);
// The same, where a text that is no number may be one character ("€", "ä", also decomposed) or
// its code point ("U+20AC"), which becomes the number: the note then says which character it
// was. Every number reads as readEntry reads it, a single digit of base 16 ("7", "A") too; a
// text of several characters is refused with the reason.
ReadNumber readEntryOrCharacter(const QString &text,
                                std::optional<std::uint8_t> base = std::nullopt);

// The reason in words for a failed parse of the UTF-8 text `utf8`, e.g. „9“ ist keine Ziffer
// zur Basis 8.; empty for a successful one. The offending character is quoted whole, however
// many bytes it has; one that cannot be shown is named by its code point or only by its kind.
QString parseReason(const engine::ParseResult &result, std::string_view utf8);
