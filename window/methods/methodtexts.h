// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "engine/signed_numbers.h"

#include <QColor>
#include <QCoreApplication>
#include <QList>
#include <QString>

#include <cstdint>
#include <span>

// The ways a row's number is worked out, as the window writes and speaks them: the engine's
// steps (worked_methods.h, place_values.h) in German words, laid out for a fixed-pitch font so
// that the columns of a division stand under one another as on a board.
//
// One table (workedMethods(), in methodtexts.cpp) holds every method: its name, the rows it
// applies to, whether it reads the bits at a width, its written and its spoken steps, and what
// the view shows beside them. The menus, the keys and the view read that table alone; a new
// method is one enumerator and one row with its two text functions.
//
// Grouping goes either way between the row's base and the base it groups with (GroupingFor):
// Grouping starts from the row's digits (the hexadecimal row's split into groups of four bits,
// the binary row's gathered into hexadecimal digits), GroupingToRow ends with them (binary
// gathered into the hexadecimal row's digits, hexadecimal split into the binary row's). The
// row menus and keys offer Grouping; GroupingToRow shows how a given number becomes the row's.
//
// TwosComplement and Readings read the bits rather than the row's digits, at a width of 8, 16
// or 24 bits: the signed value of the low bits with the way there and back (signed_numbers.h),
// and the same bits as BCD, a colour and three characters (bit_readings.h).
//
// Character, Utf8Reading, ParityHamming and Gray are the characters and codes (codetexts.h):
// the number as a code point with its encodings, the bits read as UTF-8, parity and Hamming,
// and the Gray code.
enum class WorkedMethod {
    PlaceValues,
    Division,
    Horner,
    Grouping,
    GroupingToRow,
    TwosComplement,
    Readings,
    Character,
    Utf8Reading,
    ParityHamming,
    Gray,
    SignMagnitude,
    OnesComplement,
    FixedPoint,
    FloatingPoint,
};

// The characters a method shows large beside its steps, or why none is drawn: the view draws
// them only where an installed font has every glyph.
struct WorkedGlyph {
    QString text;
    QString reason;
};

namespace engine {
enum class FloatFormatId : std::uint8_t; // float_formats.h, which moc does not read
}

// How FixedPoint and FloatingPoint read the bits: the binary point's place n (Qm.n at the
// width) and the sign, and the floating point format. Kept while the program runs.
struct PointReading {
    std::uint8_t fractionBits = 4;
    bool twosComplement = false;
    engine::FloatFormatId format = static_cast<engine::FloatFormatId>(2); // 1-3-4
    friend bool operator==(const PointReading &, const PointReading &) = default;
};
// Which of the view's point controls a method shows: the binary point, the format, or none.
enum class PointControls { None, BinaryPoint, FloatFormat };
PointControls pointControlsOf(WorkedMethod method);

// How many data bits the Hamming code of ParityHamming works on: 4, 8, 11 or 16, kept while the
// program runs; 11 at the start.
inline constexpr std::uint8_t DefaultHammingBits = 11;

// What a method works on: the number, the row's base, the width at which the bits are read, and
// the Hamming code's data bits.
struct WorkedInput {
    std::int32_t zahl;
    std::uint8_t base;
    engine::SignedWidth width;
    PointReading point = {};
    std::uint8_t hammingBits = DefaultHammingBits;
};

// A colour the steps speak of, shown beside them as a swatch with its words.
struct WorkedSwatch {
    QColor colour;
    QString words;
};

struct WorkedMethodRow {
    WorkedMethod method;
    // The name as in the row menu (German source, translated in WorkedMethodTexts' context);
    // the view's title where it depends on the width ("%1" the bits), else nullptr.
    const char *name;
    const char *titleAtWidth;
    // In the row menus and the keys' round of methods; else shown only where asked for by name.
    bool offered;
    bool (*applies)(std::uint8_t base);
    // Reads the low bits at the width: the view offers the widths, the binary row marks them.
    bool readsAtWidth;
    QString (*written)(const WorkedInput &input);
    QString (*spoken)(const WorkedInput &input);
    // The colour shown beside the steps, or nullptr for none.
    WorkedSwatch (*swatch)(std::int32_t zahl);
    // The characters shown large beside the steps, or nullptr for none.
    WorkedGlyph (*glyph)(std::int32_t zahl) = nullptr;
};

// The table, one row per method in the order of WorkedMethod.
std::span<const WorkedMethodRow> workedMethods();
const WorkedMethodRow &workedMethodRow(WorkedMethod method);
// The offered methods in the table's order: the row menus' and the keys'.
const QList<WorkedMethod> &offeredWorkedMethods();

class WorkedMethodTexts {
    Q_DECLARE_TR_FUNCTIONS(WorkedMethodTexts)

public:
    using Width = engine::SignedWidth;

    // What the table holds of a method: its name as in the row menu ("Horner-Schema"), its
    // name as the view's title has it (with the width where the method depends on it:
    // "Zweierkomplement mit 8 Bit"), whether it applies to a row of this base, and whether it
    // reads the low bits at a width.
    static QString name(WorkedMethod method);
    static QString title(WorkedMethod method, Width width);
    static bool applies(WorkedMethod method, std::uint8_t base);
    static bool readsSigned(WorkedMethod method);
    // The method for zahl in the base, line by line; the width counts for the signed readings,
    // the Hamming code's data bits for ParityHamming.
    static QString written(WorkedMethod method, std::int32_t zahl, std::uint8_t base,
                           Width width = Width::Bits8, const PointReading &point = {},
                           std::uint8_t hammingBits = DefaultHammingBits);
    // The same as printed on a worksheet, where the task stands alone: no other method, and no
    // row's number, to refer to.
    static QString writtenOnSheet(WorkedMethod method, std::int32_t zahl, std::uint8_t base,
                                  Width width = Width::Bits8,
                                  std::uint8_t hammingBits = DefaultHammingBits);
    // The same for a screen reader: the steps one by one, the row's digits spelled, a negative
    // number said with "minus".
    static QString spoken(WorkedMethod method, std::int32_t zahl, std::uint8_t base,
                          Width width = Width::Bits8, const PointReading &point = {},
                          std::uint8_t hammingBits = DefaultHammingBits);
    // The colour of the three bytes in words: "Rot 51, Grün 102, Blau 204".
    static QString colourWords(std::int32_t zahl);
    // A signed value as written (U+2212 for the minus: "−43") and as said ("minus 43").
    static QString signedWritten(std::int32_t value);
    static QString signedSpoken(std::int32_t value);
};
