// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "engine/number_texts.h"

#include <QFontMetrics>
#include <QStringList>

#include <functional>
#include <initializer_list>

class QWidget;

// The width of the widest text of a shape in a font: every digit place holds the widest of its
// digits.
int widestTextWidth(const QFontMetrics &metrics, const engine::TextShape &shape);

// The columns that a text's pixels take when it is drawn in a font from x = 0: from `first` up
// to, not including, `end`. Measured by drawing it: a glyph's pixels can end before its advance
// or reach past it, and the font's own bounds are rounded outwards. An empty text (or one of
// blanks) takes the columns [0, 0).
struct InkSpan {
    int first = 0;
    int end = 0;
};
InkSpan inkSpan(const QFont &font, const QString &text);
// The columns that any of the texts takes, each drawn from x = 0: the span from the first
// column any of them inks to the last. One drawing for all.
InkSpan inkSpan(const QFont &font, const QStringList &texts);

// The column where a text's pixels end at the latest, from the glyphs' bounds in the font
// without drawing: never before inkSpan(font, text).end. Bounds well clear of an edge spare
// the drawing.
int inkEndBound(const QFontMetrics &metrics, const QString &text);

// Makes the widget's font smaller, a pixel at a time, until `fits` holds for it or the font has
// reached the smallest size still worth reading. Changes nothing when the font fits as it is.
void shrinkFontUntil(QWidget *widget, const std::function<bool(const QFont &)> &fits);

// Makes the widget's font smaller, a pixel at a time, until the widest text of every shape fits
// its width. With the font the layout is drawn for nothing changes; with a wider fallback font
// no digit is ever cut off.
void shrinkFontToFit(QWidget *widget, std::initializer_list<engine::TextShape> shapes);
