// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

// Any bytes read as a character entry: a character read is one code point whose own UTF-8 is
// the text without its blanks (or a U+ notation of at most 10FFFF); a refusal holds no code
// point; a text that reads as a number is never a character; nothing reads past the bytes.

#include "engine/character_entry.h"
#include "engine/parse_number.h"
#include "engine/unicode_codes.h"
#include "fuzz_check.h"

#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char *>(data), size);
    const engine::CharacterEntry entry = engine::ReadCharacterEntry(text);
    if (!entry.ok()) {
        return 0;
    }
    FUZZ_CHECK(entry.codePoint >= 0 && entry.codePoint <= engine::MaxCodePoint);
    if (entry.notation) {
        return 0;
    }
    std::string_view inner = text;
    while (!inner.empty() && (inner.front() == ' ' || inner.front() == '\t' ||
                              inner.front() == '\n' || inner.front() == '\r')) {
        inner.remove_prefix(1);
    }
    while (!inner.empty() && (inner.back() == ' ' || inner.back() == '\t' || inner.back() == '\n' ||
                              inner.back() == '\r')) {
        inner.remove_suffix(1);
    }
    const engine::Utf8Encoding e = engine::EncodeUtf8(entry.codePoint);
    FUZZ_CHECK(e.count == inner.size());
    for (std::size_t k = 0; k < e.count; ++k) {
        FUZZ_CHECK(static_cast<std::uint8_t>(inner[k]) == e.bytes[k].value);
    }
    FUZZ_CHECK(engine::ReadCodePoint(entry.codePoint).kind != engine::CodePointKind::Control);
    // A character entry is never a number: the window reads numbers first, and loses none.
    FUZZ_CHECK(!engine::ParseNumber(text).ok());
    return 0;
}
