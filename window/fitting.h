// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "number_texts.h"

#include <QFontMetrics>

#include <initializer_list>

class QWidget;

// The width of the widest text of a shape in a font: every digit place holds the widest of its
// digits.
int widestTextWidth(const QFontMetrics &metrics, const zaehlen::TextShape &shape);

// Makes the widget's font smaller, a pixel at a time, until the widest text of every shape fits
// its width. With the font the layout is drawn for nothing changes; with a wider fallback font
// no digit is ever cut off.
void shrinkFontToFit(QWidget *widget, std::initializer_list<zaehlen::TextShape> shapes);
