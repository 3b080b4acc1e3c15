/*
 * Cuts UTF-8 text by character instead of by byte. A later byte of a character is known by its two
 * top bits, a first byte by its number of leading ones. Nothing here keeps state, and the texts
 * passed in are left as they are.
 */
#pragma once

#include <algorithm>
#include <bit>
#include <string>
#include <string_view>

namespace stapelwerk {

constexpr bool continuesCharacter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0U) == 0x80U;
}

/// Broken sequences give some character or other, never an error.
inline std::u32string codePoints(std::string_view text) {
    std::u32string points;
    for (const char byte : text) {
        const auto bits = static_cast<unsigned char>(byte);
        if (continuesCharacter(byte) && !points.empty()) {
            points.back() = points.back() << 6U | (bits & 0x3FU);
        } else {
            // A first byte with n leading ones keeps the bits after them: 0xC3 has two, so 0xC3 &
            // 0x3F gives 3, and a following 0xA9 makes that 3 << 6 | 0x29, which is 0xE9.
            points.push_back(bits & 0xFFU >> std::countl_one(bits));
        }
    }
    return points;
}

inline std::string firstCharacters(std::string_view text, std::size_t count) {
    std::size_t end = 0;
    // Later bytes pass without using up `count`, so the cut does not fall inside a character.
    while (end < text.size() && (continuesCharacter(text[end]) || count-- > 0)) {
        ++end;
    }
    return std::string(text.substr(0, end));
}

/// Makes a short line of a text from outside: without control characters or broken sequences.
inline std::string plainLine(std::string_view text) {
    constexpr std::size_t mostBytes = 200;
    std::string line;
    // The limit is tested before a character goes in, so a line can end a few bytes above it but
    // not in the middle of a character.
    while (!text.empty() && line.size() < mostBytes) {
        const auto lead = static_cast<unsigned char>(text.front());
        const auto ones = static_cast<std::size_t>(std::countl_one(lead));
        const std::string_view rest = text.substr(1, ones > 1 ? ones - 1 : 0);
        const bool isWhole = ones == 0 || (ones > 1 && rest.size() == ones - 1 &&
                                           std::ranges::all_of(rest, continuesCharacter));
        if (isWhole) {
            line += lead < ' ' ? ' ' : text.front();
            line += rest;
        }
        text.remove_prefix(isWhole ? 1 + rest.size() : 1);
    }
    return line;
}

} // namespace stapelwerk
