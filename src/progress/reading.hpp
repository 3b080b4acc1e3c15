#pragma once

#include "platform/key_value_file.hpp"

#include <string_view>

namespace stapelwerk {

/// What a key holds, or that it is missing, and the ways to read that.
class Reading {
public:
    explicit Reading(std::optional<Value> value) : value_(std::move(value)) {}

    /// Holds exactly this text.
    bool is(std::string_view text) const;
    /// Holds this number, or a text that reads as it.
    bool equals(double number) const;
    bool exceeds(double number) const;
    /// Not missing, 0, not-a-number or the empty text.
    bool isTrue() const;
    /// The leading whole number of text(), if it has one.
    std::optional<double> wholeNumber() const;
    /// 0 when missing; not-a-number for a text that reads as none.
    double number() const;
    /// A number in its shortest decimal form; empty when missing.
    std::string text() const;

private:
    std::optional<Value> value_;
};

/// The shortest decimal form, without an exponent.
std::string decimalText(double number);

} // namespace stapelwerk
