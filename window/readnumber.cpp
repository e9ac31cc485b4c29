// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

#include "readnumber.h"

#include "parse_number.h"

#include <string_view>

ReadNumber readNumber(const QString &text, std::optional<std::uint8_t> base) {
    const QByteArray utf8 = text.toUtf8();
    const std::string_view view(utf8.constData(), static_cast<std::size_t>(utf8.size()));
    const zaehlen::ParseResult result =
        base ? zaehlen::ParseNumber(view, *base) : zaehlen::ParseNumber(view);
    if (!result.ok()) {
        return {std::nullopt, QString::fromStdString(zaehlen::ParseMessage(result, view))};
    }
    return {result.value, {}};
}
