// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/methods/raisedexponents.h"

#include <QList>

namespace {

// The digit a superscript character stands for, or -1.
int superscriptDigit(char32_t c) {
    switch (c) {
    case U'⁰':
        return 0;
    case U'¹':
        return 1;
    case U'²':
        return 2;
    case U'³':
        return 3;
    default:
        // ⁴ to ⁹ are consecutive code points, so the distance from ⁴ gives the digit: ⁷ is 3 + 4 =
        // 7. ⁰ to ³ lie outside that run and need their own cases.
        return c >= U'⁴' && c <= U'⁹' ? int(c - U'⁴') + 4 : -1;
    }
}

} // namespace

QString raisedExponents(std::string_view utf8) {
    const QString plain = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
    QString html = QStringLiteral("<div style=\"white-space:pre\">");
    html.reserve(plain.size() * 2);
    bool raised = false;
    for (const char32_t c : plain.toUcs4()) {
        const int digit = superscriptDigit(c);
        // Tags are written only where the state changes, so a run of exponent digits shares one
        // element: the ¹⁰ in 2¹⁰ is raised as a single 10.
        if ((digit >= 0) != raised) {
            raised = digit >= 0;
            html += raised ? QStringLiteral("<sup>") : QStringLiteral("</sup>");
        }
        // From here on raised means digit >= 0, so -1 never reaches the sum.
        if (raised) {
            html += QChar(u'0' + digit);
        } else if (c == U'\n') {
            html += QStringLiteral("<br>");
        } else {
            html += QString::fromUcs4(&c, 1).toHtmlEscaped();
        }
    }
    // Text ending in an exponent has no later character to close the element.
    if (raised) {
        html += QStringLiteral("</sup>");
    }
    html += QStringLiteral("</div>");
    return html;
}
