// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "engine/practice.h"

#include <QColor>
#include <QString>

#include <array>
#include <cstdint>

class QCheckBox;
class QWidget;
class TLabel;

// One number row of the window: its caption, its number, the check box that shows and hides it,
// and the system it writes its number in. Made from the controls table (controlfactory.h).
struct NumberRow {
    engine::NumberSystem system = engine::NumberSystem::Decimal;
    TLabel *caption = nullptr; // for the base-N row the base selector's caption
    TLabel *number = nullptr;
    QCheckBox *check = nullptr;

    // 16, 2 or 10, and `basis` for the base-N row.
    std::uint8_t base(std::uint8_t basis) const;
    // The row's colour, behind its caption and its number.
    QColor colour() const;
    // The caption as a screen reader says it, without its colon ("Binärzahl").
    QString spokenCaption() const;
    // The row's name in a title: its caption, but for the base-N row the base it writes in
    // ("Zahl zur Basis 8") rather than its selector's caption.
    QString title(std::uint8_t basis) const;
    bool shown() const;
    bool covered() const;
};

// The four number rows, top to bottom as the window shows them.
class NumberRows {
public:
    static constexpr std::size_t Count = 4;
    using Array = std::array<NumberRow, Count>;

    NumberRows() = default;
    explicit NumberRows(const Array &rows) : rows_(rows) {}

    Array::const_iterator begin() const { return rows_.begin(); }
    Array::const_iterator end() const { return rows_.end(); }
    const NumberRow &operator[](std::size_t index) const { return rows_[index]; }

    const NumberRow &of(engine::NumberSystem system) const;
    TLabel *number(engine::NumberSystem system) const { return of(system).number; }
    // The row whose number is `number`, or nullptr.
    const NumberRow *find(const QWidget *number) const;
    // Its place from the top; Count for no row.
    std::size_t indexOf(const QWidget *number) const;

    // The same questions, asked of a row's number label.
    std::uint8_t baseOf(const QWidget *number, std::uint8_t basis) const;
    QString captionOf(const TLabel *number) const;
    QString titleOf(const TLabel *number, std::uint8_t basis) const;

private:
    Array rows_{};
};

// What a screen reader says for a row's text: the decimal row as one number, any other row
// digit by digit, both without padding, group marks and leading zeros.
QString spokenDecimal(const QString &shown);
QString spokenDigits(const QString &shown);

// The caption of the base row: its words, then room for the arrows drawn over it, then the
// base ("Basis (3..9):      7").
QString basisCaption(int base);
