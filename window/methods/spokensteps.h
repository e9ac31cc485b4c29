// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>

class QPlainTextEdit;

// The worked method's lines as a screen reader is to say them, one spoken line per drawn line:
// raised exponents as "hoch", the signs in words, decimal numbers whole and without group
// marks, and digits that are no decimal number spelled one by one as the rows are (the row's
// digits, bit groups, hexadecimal letters, groups with leading zeros). `zahl` in `base` is the
// row's number: its digits, and those of the base it groups with, are spelled wherever they
// stand whole.
QStringList spokenStepLines(const QString &written, std::int32_t zahl, std::uint8_t base);

// Gives `steps` (a read-only text, read line by line) to screen readers with `lines` as its
// text, one spoken line for each of its lines: the caret, the line at the caret and the
// selection are those of the drawn text, line for line. The drawn text stays for the eye.
// Must be called before the text's first accessibility event, and anew whenever its text
// changes.
void setSpokenLines(QPlainTextEdit *steps, const QStringList &lines);
