// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

// Windows-1252's characters in 80 .. 9F, where Latin-1 has its C1 controls: every byte against
// ICU's converter, and the count a teacher checks by hand.

#include "engine/windows1252.h"

#include <gtest/gtest.h>
#include <unicode/ucnv.h>

namespace engine {
namespace {

// ICU's reading of one byte as Windows-1252; 0 where it has no character for it.
std::int32_t IcuReads(std::uint8_t byte) {
    UErrorCode status = U_ZERO_ERROR;
    UConverter *converter = ucnv_open("windows-1252", &status);
    EXPECT_TRUE(U_SUCCESS(status));
    ucnv_setToUCallBack(converter, UCNV_TO_U_CALLBACK_STOP, nullptr, nullptr, nullptr, &status);
    const char in[1] = {static_cast<char>(byte)};
    UChar out[4] = {};
    const int32_t length = ucnv_toUChars(converter, out, 4, in, 1, &status);
    ucnv_close(converter);
    return U_SUCCESS(status) && length == 1 ? out[0] : 0;
}

TEST(Windows1252, EveryHighControlByteAsIcuReadsIt) {
    int defined = 0;
    for (int byte = 0x80; byte <= 0x9F; ++byte) {
        const std::int32_t got = Windows1252CodePoint(static_cast<std::uint8_t>(byte));
        // ICU maps the five undefined bytes to the C1 control of the same number.
        const std::int32_t icu = IcuReads(static_cast<std::uint8_t>(byte));
        EXPECT_EQ(got, icu == byte ? 0 : icu) << std::hex << byte;
        defined += got != 0;
    }
    EXPECT_EQ(defined, 27);
}

TEST(Windows1252, HandCheckedBytesAndNoneOutside) {
    EXPECT_EQ(Windows1252CodePoint(0x80), 0x20AC); // €
    EXPECT_EQ(Windows1252CodePoint(0x9F), 0x0178); // Ÿ
    EXPECT_EQ(Windows1252CodePoint(0x81), 0);
    EXPECT_EQ(Windows1252CodePoint(0x9D), 0);
    EXPECT_EQ(Windows1252CodePoint(0x7F), 0);
    EXPECT_EQ(Windows1252CodePoint(0xA0), 0);
}

} // namespace
} // namespace engine
