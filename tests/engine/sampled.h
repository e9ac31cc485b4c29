// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Whether the address sanitizer is built in. It makes each call many times slower: the tests
// that go through every number of the range then step through a spread of them instead.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool Sampled = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
inline constexpr bool Sampled = true;
#else
inline constexpr bool Sampled = false;
#endif
#else
inline constexpr bool Sampled = false;
#endif
