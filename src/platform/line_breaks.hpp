#pragma once

#include <functional>
#include <string>
#include <vector>

namespace stapelwerk {

/// How many characters from the start of a line fit into the width.
using FittingCount = std::function<std::size_t(const std::string& line)>;

/// Splits a text into lines that fit: at a space if one fits, else after a slash, else between any
/// two characters, so that a long address loses nothing. The text's own line breaks stay, and the
/// space at a break is dropped. A line holds at least one character, even if that does not fit.
std::vector<std::string> breakIntoLines(const std::string& text, const FittingCount& fitting);

} // namespace stapelwerk
