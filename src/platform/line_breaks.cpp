/*
 * Wraps a text to a width that the caller measures. breakIntoLines() cuts it at its newlines, and
 * breakParagraph() takes line after line off the front of each piece until the rest fits, asking
 * breakIn() where to cut when a word runs over the edge.
 */
#include "platform/line_breaks.hpp"

#include "base/utf8.hpp"

#include <algorithm>

namespace stapelwerk {
namespace {

/// Where to end a line that holds no more than `prefix`, and where the next one starts.
std::pair<std::size_t, std::size_t> breakIn(const std::string& prefix) {
    // A space at position 0 is passed over, as it would give an empty line. The prefix "ab c" ends
    // its line at 2, and the next starts at 3.
    if (const std::size_t space = prefix.rfind(' '); space != std::string::npos && space > 0) {
        return {space, space + 1};
    }
    if (const std::size_t slash = prefix.rfind('/'); slash != std::string::npos) {
        return {slash + 1, slash + 1};
    }
    return {prefix.size(), prefix.size()};
}

void breakParagraph(std::string rest, const FittingCount& fitting,
                    std::vector<std::string>& lines) {
    while (true) {
        // Without this minimum the loop would never get on when nothing fits.
        const std::size_t count = std::max<std::size_t>(fitting(rest), 1);
        const std::string prefix = firstCharacters(rest, count);
        if (prefix.size() == rest.size()) {
            lines.push_back(std::move(rest));
            return;
        }
        // A space right after the prefix ends a word that fits whole.
        const auto [end, next] = rest[prefix.size()] == ' '
                                     ? std::pair{prefix.size(), prefix.size() + 1}
                                     : breakIn(prefix);
        lines.push_back(rest.substr(0, end));
        rest.erase(0, next);
    }
}

} // namespace

std::vector<std::string> breakIntoLines(const std::string& text, const FittingCount& fitting) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end = text.find('\n'); end != std::string::npos;
         start = end + 1, end = text.find('\n', start)) {
        breakParagraph(text.substr(start, end - start), fitting, lines);
    }
    // What follows the last newline is a piece too, so an empty text gives one empty line.
    breakParagraph(text.substr(start), fitting, lines);
    return lines;
}

} // namespace stapelwerk
