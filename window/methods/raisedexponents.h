// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <string_view>

// The place values as rich text with their exponents drawn as raised digits of the text's own
// font. The engine writes exponents as superscript characters, and fonts rarely have all ten
// (the window's font lacks ⁰, which then came from another font, of another size and weight);
// raised digits look alike in every font and at every zoom. Line breaks and runs of blanks are
// kept as the engine wrote them.
QString raisedExponents(std::string_view utf8);
