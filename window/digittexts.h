// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QChar>
#include <QString>

// A digit of any base up to 16 as the rows write it: 0 .. 9, then A .. F.
QChar digitChar(unsigned digit);

// The mark between groups of digits in a text a user reads, in this run's language. German
// writes them as the rows do (16'777'215, 1101'1011), English as English books do: a comma in
// decimal (16,777,215), a thin space in binary and the other bases (1101 1011). The rows' own
// digits keep their apostrophes.
QChar groupMark(unsigned base = 10);

// A decimal number grouped by threes with that mark: 16'777'215, in English 16,777,215.
QString groupedDecimal(qint64 value);
// The same with the minus sign U+2212 that typesetting uses, for text a user reads: "−8'388'608".
QString signedDecimal(qint64 value);

// A digit's value as a worked step writes it: the number, and above 9 its letter too
// ("11 (B)").
QString digitValue(unsigned digit);
