// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QCoreApplication>
#include <QList>
#include <QString>

namespace engine {
struct FractionRead; // fractions.h, which moc does not read
}

// The words of the fractions view: a typed fraction into a base by the multiplication method
// (its integer part by the division method), its period, the cut after k places with the exact
// error; and a fraction typed in a base back to its value as a sum of negative powers. Each
// result is written line by line, with the characters to overline (the periods), and said in
// words; a text that cannot be read is refused with the reason.
struct FractionShown {
    struct Range {
        qsizetype start;
        qsizetype length;
    };
    QString written;
    QList<Range> overlined; // in `written`
    QString spoken;
    QString refusal; // not empty: nothing was worked out, and this says why
    bool refused() const { return !refusal.isEmpty(); }
};

class FractionTexts {
    Q_DECLARE_TR_FUNCTIONS(FractionTexts)

public:
    // "0,1", "1/3", "-2,5" read as a decimal fraction, written in `base` (2 .. 16), cut after
    // `places` (1 .. MaxPlaces).
    static FractionShown toBase(const QString &input, int base, int places);
    // "0,101" read in `base`, its value as a sum of negative powers.
    static FractionShown fromBase(const QString &input, int base);
    // Why a text was not read: the engine's code with the offending character.
    static QString refusal(const engine::FractionRead &read, const QString &input);
};
