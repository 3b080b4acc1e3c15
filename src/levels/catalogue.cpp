/*
 * Finds a level by building the families in turn until one holds its number; a number that none
 * holds throws std::out_of_range.
 */
#include "levels/catalogue.hpp"

#include "levels/families.hpp"

#include <stdexcept>

namespace stapelwerk {

Level describeLevel(int number) {
    for (const auto family : {stackingLevels, railLevels, triangleLevels, liftLevels, pitLevels,
                              slingshotLevels, shootAndDragLevels}) {
        // The map is a temporary, so the level can be moved out of the extracted node instead of
        // copied.
        if (auto found = family().extract(number)) {
            return std::move(found.mapped());
        }
    }
    throw std::out_of_range("there is no level " + std::to_string(number));
}

} // namespace stapelwerk
