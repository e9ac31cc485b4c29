// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QPalette>

// The colours that written arithmetic draws over its view's own face, which follows the
// desktop's palette: dark on a light face and light on a dark one, so that each stands out from
// the face under a dark theme too.

// The accent: the overflow's mark, the end-around carry, the adder's wires that carry 1.
inline QColor accentOn(const QPalette &palette) {
    return palette.color(QPalette::Window).lightness() < 128 ? QColor(0x6C, 0xB4, 0xFF)
                                                             : QColor(0x00, 0x5A, 0xB5);
}

// The warning: a result out of range, a borrow no column repays, the reason B is refused.
inline QColor warningOn(const QPalette &palette) {
    return palette.color(QPalette::Window).lightness() < 128 ? QColor(0xFF, 0x8A, 0x80)
                                                             : QColor(0xB0, 0x00, 0x20);
}
