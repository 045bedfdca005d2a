// Boss arenas, the store and the stairs. The characters are explained in glyph.h.

#include "runtime/generator/rooms/room_groups.h"

namespace vorthane {
namespace {

// clang-format off
constexpr RoomTemplate templates[] = {
    // The cistern.
    {.type = RoomType::Boss1, .floorChar = glyph::arenaFloor, .closed = {.bottom = true},
     .map = {"((hjrh((",
             "(hr[jhr(",
             "hjhrhXjh",
             "rh(hjhrj",
             "jh((rhjh",
             "hrjhjrhr",
             "ruhrhjh(",
             "XXXX:XXX",
             "        ",
             "        "}},
    // The drain hall: two pools and two piers to put between you and the teeth.
    {.type = RoomType::Boss1, .floorChar = glyph::arenaFloor,
     .map = {"(hjrhjrhj(",
             "hrXhj[hXrh",
             "jh((rh((hj",
             "rh((hj((rh",
             "hjrhjrhjhr",
             "ruhjrhrjh(",
             "XXXXX:XXXX",
             "          "}},
    // The cell block.
    {.type = RoomType::Boss2, .floorChar = glyph::arenaFloor,
     .map = {"rjh[hjr",
             "XhjrjhX",
             "rjhejhr",
             "XhrjrhX",
             "jrhjhrj",
             "XhjrhjX",
             "Xuhjrhr",
             "XXX:XXX",
             "       "}},
    // The exercise yard.
    {.type = RoomType::Boss2, .floorChar = glyph::arenaFloor,
     .map = {"rjhrjhr[j",
             "hXjrejrXh",
             "jrhj;hjrh",
             "hXrjhrjXr",
             "rjurjhrjh",
             "XXXX:XXXX",
             "         "}},
    // The great stope, held up by what the miners left.
    {.type = RoomType::Boss3, .floorChar = glyph::arenaFloor,
     .map = {"XXrjhjrXX",
             "Xjhr[rhjX",
             "rhXjrjXhr",
             "jrhe;ehrj",
             "hjr;;;rjh",
             "rhXjrjXhr",
             "juhrjhrjX",
             "XXXX:XXXX",
             "         "}},
    // The flooded seam.
    {.type = RoomType::Boss3, .floorChar = glyph::arenaFloor,
     .map = {"XrjhrXhjr[X",
             "rhj;;hrjhrj",
             "jXr;(;jhXjh",
             "hrjh;;rhjrh",
             "ruhjrhXjrhX",
             "XXXXX:XXXXX",
             "           "}},
    // The reliquary: no room to run.
    {.type = RoomType::Boss4, .floorChar = glyph::arenaFloor,
     .map = {"Xr[jrX",
             "rjhejr",
             "jXrhXj",
             "hrjrhr",
             "rjherj",
             "jurhjh",
             "XXX:XX",
             "      "}},
    // The bone chapel.
    {.type = RoomType::Boss4, .floorChar = glyph::arenaFloor,
     .map = {"rjhrjh[r",
             "hXrejXrh",
             "jrhjrhjr",
             "ruhrjhrj",
             "XXXX:XXX",
             "        "}},
    // The nave, with a canal down each aisle.
    {.type = RoomType::Boss5, .floorChar = glyph::arenaFloor,
     .map = {"((rjhrjh((",
             "(rhj[rhjr(",
             "rjXhrjhXrj",
             "h(;rjer;(h",
             "j(;hrjh;(r",
             "rhXjhrjXhj",
             "j(;rjhr;(h",
             "h(;hejh;(r",
             "rjXrhrjXjh",
             "juhjrhrjhr",
             "XXXXX:XXXX",
             "          "}},
    // The sunken ballroom.
    {.type = RoomType::Boss5, .floorChar = glyph::arenaFloor,
     .map = {"(rjhrjhrjhr(",
             "rhXjr;;h[Xjr",
             "jrhj;((;rhrj",
             "hjr;((((;jhr",
             "rhj;((((;rjh",
             "jrhr;((;hjrj",
             "hjXhr;;jrXhr",
             "ruhjrhjrhjr(",
             "XXXXXX:XXXXX",
             "            "}},
    // Eighteen shelves: one for everything in stock.
    {.type = RoomType::Store, .floorChar = glyph::shopFloor,
     .map = {"v{{{",
             "{{{{",
             "{{{{",
             "{{{{",
             "{{Q{"}},
    // The same stall, set crosswise.
    {.type = RoomType::Store, .floorChar = glyph::shopFloor,
     .map = {"v{{{{",
             "{{{{{",
             "Q{{{{",
             "{{{{{"}},
    // A landing.
    {.type = RoomType::StairsUp, .doorCount = 4,
     .map = {"y.N",
             ".uy",
             "z..",
             ".y."}},
    // A gallery.
    {.type = RoomType::StairsUp, .doorCount = 4,
     .map = {".y..zN",
             "y.u.y.",
             "z.y..."}},
    // The porch.
    {.type = RoomType::StairsUp, .doorCount = 4,
     .map = {"yzyy",
             "yuy.",
             ".y.y",
             "..Nz",
             "yzz."}},
    // A gatehouse, with the gatekeeper's jar.
    {.type = RoomType::StairsUp, .doorCount = 4,
     .map = {"N.y.$",
             ".yuz.",
             "y...y",
             ".z.y."}},
    // A stair foot gone to seed.
    {.type = RoomType::StairsUp, .doorCount = 4,
     .map = {"^y.N",
             "yu..",
             ".z.y",
             "^.y^"}},
    // Where the rain comes in.
    {.type = RoomType::StairsUp, .doorCount = 4,
     .map = {";.y.N",
             ";;u.y",
             ".;.z."}},
    // A stair head.
    {.type = RoomType::StairsDown, .doorCount = 3,
     .map = {"y.z",
             ".d.",
             "..y",
             "N.y"}},
    // The far end of a gallery.
    {.type = RoomType::StairsDown, .doorCount = 3,
     .map = {"N.y..z",
             "y.z.d.",
             ".y..y."}},
    // Between two piers.
    {.type = RoomType::StairsDown, .doorCount = 3,
     .map = {".y.z.",
             "yXdX.",
             "..y..",
             "N.z.y"}},
    // Baggage that somebody thought better of.
    {.type = RoomType::StairsDown, .doorCount = 3,
     .map = {"$y.$",
             ".d.y",
             "y..z",
             ".z.N"}},
    // A warning, read from either side.
    {.type = RoomType::StairsDown, .doorCount = 3,
     .map = {"y..z",
             ".yd.",
             "z..y",
             ".N..",
             "y..z"}},
    // An overgrown way down.
    {.type = RoomType::StairsDown, .doorCount = 3,
     .map = {"^^.yN",
             "y.d..",
             "^y.z^"}},
};
// clang-format on

}  // namespace

std::span<const RoomTemplate> entranceRooms() {
    return templates;
}

}  // namespace vorthane
