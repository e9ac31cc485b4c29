// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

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
enum class WorkedMethod { PlaceValues, Division, Horner, Grouping, GroupingToRow };

inline constexpr std::array<WorkedMethod, 4> AllWorkedMethods = {
    WorkedMethod::PlaceValues, WorkedMethod::Division, WorkedMethod::Horner,
    WorkedMethod::Grouping};

class WorkedMethodTexts {
    Q_DECLARE_TR_FUNCTIONS(WorkedMethodTexts)

public:
    // The method's name, as in the row menu ("Horner-Schema").
    static QString name(WorkedMethod method);
    // Whether the method applies to a row with this base: grouping, either way, only where the
    // bases are powers of one another.
    static bool applies(WorkedMethod method, std::uint8_t base);
    // The method for zahl in the base, line by line.
    static QString written(WorkedMethod method, std::int32_t zahl, std::uint8_t base);
    // The same for a screen reader: the steps one by one, the row's digits spelled.
    static QString spoken(WorkedMethod method, std::int32_t zahl, std::uint8_t base);
};
