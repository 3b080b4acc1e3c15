/*
 * Picks the pages for a topic once, at construction, and then shows them one at a time. current_
 * only grows, by one for each tap on the page button, and the pages count as closed when it
 * reaches their number.
 */
#include "views/instruction_pages.hpp"

#include "ui/palette.hpp"

namespace stapelwerk {

InstructionPages::InstructionPages(Instructions topic) : pages_(pagesOn(topic)) {}

std::vector<InstructionPages::Page> InstructionPages::pagesOn(Instructions topic) {
    switch (topic) {
    case Instructions::stacking:
        return {{"lvl1Instruction1", "Drag every piece up off the floor and stack it on Wendel."},
                {"lvl1Instruction2", "Let go, and keep it all up for two seconds. The faster you "
                                     "are, the more stars you earn."}};
    case Instructions::hovering:
        return {{"lvl23Instruction1",
                 "A hover box stays where you leave it. Under a load it slowly sinks."}};
    case Instructions::lift:
        return {{"lvl26Instruction1", "Drag the lift up and the view follows. "
                                      "There is a shelf high above!"}};
    case Instructions::bomb:
        return {
            {"lvl33Instruction1",
             "Tap the bomb, then a cracked block to blow it up. Keep your pieces out of the pit!"}};
    case Instructions::wind:
        return {
            {"lvl37Instruction1", "The big slab may stay low, but nothing may fall into the pit."}};
    case Instructions::slingshot:
        return {{"lvl38Instruction1", "Pull back and let fly. Nothing may fall below Wendel's "
                                      "middle. Where the hand icon shows, you can drag too."}};
    // No pages means that isOpen() is false from the start.
    case Instructions::none:
        break;
    }
    return {};
}

void InstructionPages::compose(Sheet& sheet) {
    // composePage() indexes pages_ unchecked, so it must not be reached with current_ past the
    // last page.
    if (isOpen()) {
        composePage(sheet, current_);
    }
}

void InstructionPages::composeReserve(Sheet& sheet) {
    // Lays all pages on one sheet whether open or not, and leaves current_ as it is.
    for (std::size_t index = 0; index < pages_.size(); ++index) {
        composePage(sheet, index);
    }
}

void InstructionPages::composePage(Sheet& sheet, std::size_t index) {
    constexpr Rect card{stage.halfWidth - 150, stage.height / 2 - 230, 300, 480};
    sheet.picture("pictures/" + std::string(pages_[index].picture), card);
    sheet.text(pages_[index].text, {card.x + 22, card.y + 296, 256, 154},
               paragraph(21, palette::ink));
    // Takes presses on the card that would otherwise reach controls beneath. It has to come before
    // the button, which overlaps the card's lower right corner and would be covered by a later
    // surface.
    sheet.surface("page", card);

    // Of two pages, index 0 gets the forward button and index 1 the close button; a single page
    // can be closed at once.
    const bool isLast = index + 1 == pages_.size();
    sheet.button(isLast ? "close" : "forward",
                 isLast ? "pictures/buttonclose" : "pictures/buttonforward", pageButton,
                 [this] { ++current_; });
}

} // namespace stapelwerk
