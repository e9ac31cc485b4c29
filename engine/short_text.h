// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>
#include <type_traits>

namespace engine {

// A text of at most Capacity characters stored inline, so that producing one never allocates.
// The text may start anywhere in the buffer: a converter that writes digits from the right
// leaves them where they are instead of moving them to the front. Texts of up to 255 characters
// keep their bounds in one byte each; longer ones, such as the spoken place-value expansion, in
// two.
template <std::size_t Capacity> class ShortText {
    static_assert(Capacity <= 65535, "the length is kept in at most two bytes");
    using Length = std::conditional_t<(Capacity <= 255), std::uint8_t, std::uint16_t>;

public:
    static constexpr std::size_t capacity = Capacity;

    constexpr ShortText() = default;

    constexpr std::string_view view() const noexcept { return {chars_.data() + begin_, size_}; }
    constexpr operator std::string_view() const noexcept { return view(); }
    std::string str() const { return std::string(view()); }
    constexpr std::size_t size() const noexcept { return size_; }

    // Writing side, for the converters: fill the buffer, then say where the text stands in it.
    constexpr char *buffer() noexcept { return chars_.data(); }
    constexpr void setBounds(std::size_t begin, std::size_t size) noexcept {
        begin_ = static_cast<Length>(begin < Capacity ? begin : Capacity);
        size_ = static_cast<Length>(size < Capacity - begin_ ? size : Capacity - begin_);
    }

    friend constexpr bool operator==(const ShortText &a, std::string_view b) noexcept {
        return a.view() == b;
    }
    friend std::ostream &operator<<(std::ostream &os, const ShortText &t) {
        return os << '"' << t.view() << '"';
    }

private:
    std::array<char, Capacity> chars_; // only the characters of the text are ever read
    Length begin_ = 0;
    Length size_ = 0;
};

} // namespace engine
