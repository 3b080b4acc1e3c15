/*
 * Answers questions about one stored value, be it number, text or missing, by converting through
 * text() and number(), while is() compares without converting.
 */
#include "progress/reading.hpp"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>

namespace stapelwerk {

bool Reading::is(std::string_view text) const {
    return value_ == Value(std::string(text));
}

bool Reading::equals(double number) const {
    // The first check is needed because a missing value reads as the number 0.
    return value_ && this->number() == number;
}

bool Reading::exceeds(double number) const {
    return this->number() > number;
}

bool Reading::isTrue() const {
    // A text counts by being non-empty, so "0" as text is true while the number 0 is not.
    if (value_ && std::holds_alternative<std::string>(*value_)) {
        return !text().empty();
    }
    return std::abs(number()) > 0;
}

std::optional<double> Reading::wholeNumber() const {
    const std::string digits = text();
    long long whole = 0;
    // "12.7" gives 12, while a text with no leading number, or one too large for long long, gives
    // nothing.
    if (std::from_chars(digits.data(), digits.data() + digits.size(), whole).ec != std::errc{}) {
        return std::nullopt;
    }
    return static_cast<double>(whole);
}

double Reading::number() const {
    if (value_ && std::holds_alternative<double>(*value_)) {
        return std::get<double>(*value_);
    }
    const std::string digits = text();
    const char* end = digits.data() + digits.size();
    double number = 0;
    // "12px" stops short of the end and gives not-a-number; the empty text, and so a missing
    // value, ends where it begins and gives 0.
    const bool isAllRead = std::from_chars(digits.data(), end, number).ptr == end;
    return isAllRead ? number : std::numeric_limits<double>::quiet_NaN();
}

std::string Reading::text() const {
    if (!value_) {
        return "";
    }
    const auto* number = std::get_if<double>(&*value_);
    return number != nullptr ? decimalText(*number) : std::get<std::string>(*value_);
}

std::string decimalText(double number) {
    std::array<char, 400> digits{}; // Enough for any double.
    return {digits.data(),
            std::to_chars(digits.begin(), digits.end(), number, std::chars_format::fixed).ptr};
}

} // namespace stapelwerk
