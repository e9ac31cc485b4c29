// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <array>
#include <cstdint>

class QWidget;
class TLabel;

// The four number rows, top to bottom as the window shows them, and the base each one writes
// its number in.
struct NumberRows {
    TLabel *BaseN = nullptr;
    TLabel *Hex = nullptr;
    TLabel *Bin = nullptr;
    TLabel *Dez = nullptr;

    std::array<TLabel *, 4> topToBottom() const { return {BaseN, Hex, Bin, Dez}; }
    // The row's base: 16, 2 or 10, and `basis` for the base-N row.
    std::uint8_t baseOf(const QWidget *row, std::uint8_t basis) const;
    // The row's caption as a screen reader says it, without its colon ("Binärzahl").
    QString captionOf(const TLabel *row) const;
    // The row's name in a title: its caption, but for the base-N row the base it writes in
    // ("Zahl zur Basis 8") rather than its selector's caption.
    QString titleOf(const TLabel *row, std::uint8_t basis) const;
};

// What a screen reader says for a row's text: the decimal row as one number, any other row
// digit by digit, both without padding, group marks and leading zeros.
QString spokenDecimal(const QString &shown);
QString spokenDigits(const QString &shown);

// The caption of the base row: its words, then room for the arrows drawn over it, then the
// base ("Basis (3..9):      7").
QString basisCaption(int base);
