/*
 * Fixes the names and pixel sizes of the pictures at compile time. Since a clip's size also serves
 * as its body's, a change here alters how pieces fall and settle. Other places are derived from
 * these sizes as well, such as the goal line from the golden box's height. The constants are plain
 * data, and `all` gathers them in one array.
 */
#pragma once

#include "base/geometry.hpp"

#include <array>
#include <string_view>

namespace stapelwerk {

/// The picture of a piece, assets/clips/<name>.svg, whose size is also its body's.
struct Clip {
    // A view, not a copy: the text must outlive the clip, as the string literals below do.
    std::string_view name;
    double width = 0;
    double height = 0;

    constexpr Size size() const { return {width, height}; }
};

// These sizes decide whether the levels work: many others make a level win, lose or jam by itself.
// After changing one, run the tests and find the broken solutions anew.
namespace clip {

// Half of this height goes into goalLine: 795 - 52 = 743.
inline constexpr Clip smallbox4Gold{"smallbox4Gold", 104, 104};
inline constexpr Clip smallbox1{"smallbox1", 88, 90};
inline constexpr Clip smallbox2{"smallbox2", 62, 62};
inline constexpr Clip smallbox4{"smallbox4", 58, 58};
inline constexpr Clip smallbox2Gold{"smallbox2Gold", 50, 50};
inline constexpr Clip smallbox2_shoot{"smallbox2_shoot", 42, 42};
inline constexpr Clip smallbox2_hoch{"smallbox2_hoch", 62, 62};
inline constexpr Clip smallbox2_rechts{"smallbox2_rechts", 60, 60};
inline constexpr Clip smallbox_click{"smallbox_click", 44, 44};
inline constexpr Clip Powerjointbox1{"Powerjointbox1", 58, 58};
inline constexpr Clip boxjoint1{"boxjoint1", 50, 50};
inline constexpr Clip boxjoint4{"boxjoint4", 60, 60};
inline constexpr Clip box4langgold{"box4langgold", 168, 24};
inline constexpr Clip brett1lang{"brett1lang", 276, 28};
inline constexpr Clip brett2lang{"brett2lang", 164, 24};
inline constexpr Clip brett3lang{"brett3lang", 194, 26};
inline constexpr Clip brett3langjoint{"brett3langjoint", 148, 24};
inline constexpr Clip updown{"updown", 114, 46};
// Narrow enough for x 50 beside the left wall, whose face is at 0: 50 - 43 leaves 7 px, while
// updown, 114 wide, would reach 7 px into the wall.
inline constexpr Clip cupdowner2{"cupdowner2", 86, 42};
inline constexpr Clip flybox{"flybox", 62, 62};
inline constexpr Clip flybox2{"flybox2", 60, 60};
inline constexpr Clip triangle3{"triangle3", 70, 56};
// parallelogram() writes its corners out as numbers, up to 130 and 90 from the middle, so they
// have to change along with this size.
inline constexpr Clip parallelo1{"parallelo1", 260, 180};
inline constexpr Clip smallbox2_explosion{"smallbox2_explosion", 100, 100};
inline constexpr Clip smallcircle1{"smallcircle1", 54, 54};
inline constexpr Clip smallcircle2{"smallcircle2", 48, 48};
inline constexpr Clip smallcircle3{"smallcircle3", 56, 56};
inline constexpr Clip smallcircle5{"smallcircle5", 40, 40};
inline constexpr Clip smallbounceball5{"smallbounceball5", 44, 44};
inline constexpr Clip smalljointcircle3{"smalljointcircle3", 32, 32};
inline constexpr Clip smallcircle2shoot{"smallcircle2shoot", 44, 44};
inline constexpr Clip smallcircle3shoot{"smallcircle3shoot", 44, 44};

// A new clip has to be entered here by hand; the array's length follows from the list.
inline constexpr std::array all{
    smallbox4Gold,     smallbox1,        smallbox2,        smallbox4,           smallbox2Gold,
    smallbox2_shoot,   smallbox2_hoch,   smallbox2_rechts, smallbox_click,      Powerjointbox1,
    boxjoint1,         boxjoint4,        box4langgold,     brett1lang,          brett2lang,
    brett3lang,        brett3langjoint,  updown,           cupdowner2,          flybox,
    flybox2,           triangle3,        parallelo1,       smallbox2_explosion, smallcircle1,
    smallcircle2,      smallcircle3,     smallcircle5,     smallbounceball5,    smalljointcircle3,
    smallcircle2shoot, smallcircle3shoot};

} // namespace clip
} // namespace stapelwerk
