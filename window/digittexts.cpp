// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/digittexts.h"

#include "window/language.h"

// Turns digits and whole numbers into the text shown to a user, with a group mark that follows the
// run's language.
QChar digitChar(unsigned digit) { return QChar(digit < 10 ? u'0' + digit : u'A' + digit - 10); }

QString digitValue(unsigned digit) {
    return digit < 10 ? QString::number(digit)
                      : QStringLiteral("%1 (%2)").arg(digit).arg(digitChar(digit));
}

QChar groupMark(unsigned base) {
    // The language is read once, on the first call, and kept for the rest of the run.
    static const bool english = programLanguage() == Language::English;
    if (!english) {
        return u'\'';
    }
    return base == 10 ? QChar(u',') : QChar(0x2009);
}

QString groupedDecimal(qint64 value) {
    QString text = QString::number(value);
    const QChar mark = groupMark(10);
    // The bound keeps a mark from landing right behind the minus: -123456 gets one at 4, giving
    // -123'456, and stops at 1.
    for (qsizetype at = text.size() - 3; at > (text.startsWith(u'-') ? 1 : 0); at -= 3) {
        text.insert(at, mark);
    }
    return text;
}

QString signedDecimal(qint64 value) {
    QString text = groupedDecimal(value);
    if (text.startsWith(u'-')) {
        // Swapped after grouping, because groupedDecimal looks for the plain "-".
        text[0] = QChar(0x2212);
    }
    return text;
}
