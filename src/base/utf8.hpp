#pragma once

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
            points.push_back(bits & 0xFFU >> std::countl_one(bits));
        }
    }
    return points;
}

inline std::string firstCharacters(std::string_view text, std::size_t count) {
    std::size_t end = 0;
    while (end < text.size() && (continuesCharacter(text[end]) || count-- > 0)) {
        ++end;
    }
    return std::string(text.substr(0, end));
}

/// Makes a short line of a text from outside: without control characters or broken sequences.
inline std::string plainLine(std::string_view text) {
    constexpr std::size_t mostBytes = 200;
    std::string line;
    while (!text.empty() && line.size() < mostBytes) {
        const std::string character = firstCharacters(text.substr(0, 4), 1);
        const auto lead = static_cast<unsigned char>(character.front());
        const auto announced = static_cast<std::size_t>(std::countl_one(lead));
        if (announced > 1 ? character.size() == announced
                          : announced == 0 && character.size() == 1) {
            line += lead < ' ' ? " " : character;
        }
        text.remove_prefix(character.size());
    }
    return line;
}

} // namespace stapelwerk
