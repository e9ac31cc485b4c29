// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "engine/signed_numbers.h"

#include <QCoreApplication>
#include <QString>

#include <array>
#include <cstdint>

// The ways a row's number is worked out, as the window writes and speaks them: the engine's
// steps (worked_methods.h, place_values.h) in German words, laid out for a fixed-pitch font so
// that the columns of a division stand under one another as on a board. The row menus offer
// AllWorkedMethods.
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
enum class WorkedMethod {
    PlaceValues,
    Division,
    Horner,
    Grouping,
    GroupingToRow,
    TwosComplement,
    Readings
};

inline constexpr std::array<WorkedMethod, 6> AllWorkedMethods = {
    WorkedMethod::PlaceValues, WorkedMethod::Division,       WorkedMethod::Horner,
    WorkedMethod::Grouping,    WorkedMethod::TwosComplement, WorkedMethod::Readings};

class WorkedMethodTexts {
    Q_DECLARE_TR_FUNCTIONS(WorkedMethodTexts)

public:
    using Width = engine::SignedWidth;

    // The method's name, as in the row menu ("Horner-Schema").
    static QString name(WorkedMethod method);
    // The name as the view's title has it: with the width where the method depends on it
    // ("Zweierkomplement mit 8 Bit").
    static QString title(WorkedMethod method, Width width);
    // Whether the method applies to a row with this base: grouping, either way, only where the
    // bases are powers of one another; the two's complement in the binary and the decimal row,
    // the readings of the bits in the binary, the hexadecimal and the decimal row.
    static bool applies(WorkedMethod method, std::uint8_t base);
    // Whether the method reads the low bits at a width as a signed number.
    static bool readsSigned(WorkedMethod method);
    // The method for zahl in the base, line by line; the width counts for the signed readings.
    static QString written(WorkedMethod method, std::int32_t zahl, std::uint8_t base,
                           Width width = Width::Bits8);
    // The same as printed on a worksheet, where the task stands alone: no other method, and no
    // row's number, to refer to.
    static QString writtenOnSheet(WorkedMethod method, std::int32_t zahl, std::uint8_t base,
                                  Width width = Width::Bits8);
    // The same for a screen reader: the steps one by one, the row's digits spelled, a negative
    // number said with "minus".
    static QString spoken(WorkedMethod method, std::int32_t zahl, std::uint8_t base,
                          Width width = Width::Bits8);
    // The colour of the three bytes in words: "Rot 51, Grün 102, Blau 204".
    static QString colourWords(std::int32_t zahl);
    // A signed value as written (U+2212 for the minus: "−43") and as said ("minus 43").
    static QString signedWritten(std::int32_t value);
    static QString signedSpoken(std::int32_t value);
};
