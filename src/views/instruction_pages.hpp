#pragma once

#include "levels/level.hpp"
#include "ui/sheet.hpp"

namespace stapelwerk {

/// The pages that some levels open with. They halt nothing.
class InstructionPages {
public:
    explicit InstructionPages(Instructions topic);

    std::size_t count() const { return pages_.size(); }
    bool isOpen() const { return current_ < pages_.size(); }
    void compose(Sheet& sheet);
    void composeReserve(Sheet& sheet);

private:
    struct Page {
        const char* picture;
        const char* text;
    };

    static std::vector<Page> pagesOn(Instructions topic);
    void composePage(Sheet& sheet, std::size_t index);

    std::vector<Page> pages_;
    std::size_t current_ = 0;
};

/// Where the button that turns or closes a page is.
inline constexpr Rect pageButton{stage.halfWidth + 90, stage.height / 2 + 210, 68, 68};

} // namespace stapelwerk
