#pragma once

#include <array>
#include <initializer_list>

/// The characters in which a floor is drafted, and in which room templates are written.
namespace vorthane::glyph {

// Terrain. 'y', 'z' and 'i' are worn room floor; 'o' and 'q' worn corridor; 'j', 'e' and 'h' worn arena floor.
// Arena floor looks like room floor, but stays dry and bare.
constexpr char nothing = ' ';
constexpr char wall = 'X';
constexpr char chasm = '|';
constexpr char floor = '.';
constexpr char floor2 = 'y';
constexpr char floor3 = 'z';
constexpr char floor4 = 'i';
constexpr char corridor = ',';
constexpr char corridor2 = 'o';
constexpr char corridor3 = 'q';
constexpr char arenaFloor = 'r';
constexpr char arenaFloor2 = 'j';
constexpr char arenaFloor3 = 'e';
constexpr char arenaFloor4 = 'h';
constexpr char shopFloor = 'Q';
constexpr char garden = '}';  ///< Grass, or now and then a plant.
constexpr char shallowWater = ';';
constexpr char deepWater = '(';
constexpr char stairsUp = 'u';    ///< Entered only from the row above.
constexpr char stairsDown = 'd';  ///< Entered only from the row below.

// Doorways and walls.
constexpr char door = '+';
constexpr char templateDoor = '-';
constexpr char keyDoor = '@';
constexpr char ironDoor = '=';
constexpr char secretDoor = '_';
constexpr char sealedDoor = ':';
constexpr char hiddenGate = '*';
constexpr char barricade = '%';
constexpr char rubble = '~';
constexpr char oreRubble = '`';
constexpr char wallLamp = 'L';

// Furniture.
constexpr char chest = 'c';
constexpr char falseChest = 'O';
constexpr char lockedChest = 'C';
constexpr char glassChest = 'G';
constexpr char giftChest = 'V';
constexpr char urn = '$';
constexpr char sarcophagus = '!';
constexpr char memorial = 'S';
constexpr char nest = 'n';
constexpr char nestWithLoot = 't';
constexpr char greatNest = 'b';
constexpr char pedestal = 'a';
constexpr char spring = 's';
constexpr char murkySpring = 'p';
constexpr char well = '#';
constexpr char camp = 'R';
constexpr char litCamp = '&';
constexpr char brightShrine = 'A';
constexpr char darkShrine = 'D';
constexpr char alchemyTable = 'B';
constexpr char masterAlchemyTable = 'W';
constexpr char upgradeStation = 'w';
constexpr char spellUpgradeStation = 'm';
constexpr char loreStatue = '?';
constexpr char appraisalAltar = 'K';
constexpr char figure = 'F';
constexpr char messageStone = 'N';
constexpr char shop = 'v';
constexpr char lever = '/';
constexpr char trap = 'T';
constexpr char plant = 'f';
constexpr char grass = '^';

// Creatures.
constexpr char monster = 'M';
constexpr char boss = '[';
constexpr char semiBoss = ']';
constexpr char animatedStatue = 'I';
constexpr char pike = 'P';  ///< Dies on dry ground, and water beside a chasm or the stairs down dries up.

// Items of one type.
constexpr char masteryScroll = '\0';
constexpr char upgradeScroll = '\1';
constexpr char eitherUpgradeScroll = '\2';
constexpr char doorKey = 'U';
constexpr char chestKey = 'k';
constexpr char pickaxe = 'x';
constexpr char forgeEmber = ')';
constexpr char gold = '2';
constexpr char ration = '6';
constexpr char pie = '7';
constexpr char healingPotion = '8';
constexpr char energyPotion = 'H';
constexpr char darknessPotion = 'Y';
constexpr char firePotion = '"';
constexpr char levitationPotion = '\\';
constexpr char strengthPotion = '<';
constexpr char emptyBottle = 'E';
constexpr char temperingOil = '>';

// Items drawn at random.
constexpr char equipment = '0';
constexpr char fineEquipment = 'l';
constexpr char scroll = '1';
constexpr char elderScroll = '9';
constexpr char craftScroll = 'g';
constexpr char material = '3';
constexpr char ammunition = '4';
constexpr char anyItem = '5';
constexpr char potion = 'Z';
constexpr char herb = 'J';
constexpr char ingredient = '\'';
constexpr char shopItem = '{';

/// A set of characters, for the placement rules.
class Set {
public:
    constexpr Set(std::initializer_list<char> members) {
        for (const char member : members) has_[static_cast<unsigned char>(member)] = true;
    }
    constexpr bool has(char character) const { return has_[static_cast<unsigned char>(character)]; }

    constexpr Set operator+(const Set& other) const {
        Set both = *this;
        for (std::size_t i = 0; i < has_.size(); ++i) both.has_[i] |= other.has_[i];
        return both;
    }

private:
    std::array<bool, 256> has_{};
};

inline constexpr Set roomFloors{floor, floor2, floor3, floor4};
inline constexpr Set corridorFloors{corridor, corridor2, corridor3};
/// Where monsters and traps may be put.
inline constexpr Set plainGround = roomFloors + corridorFloors;
/// What counts as a room's floor behind a doorway.
inline constexpr Set anyRoomFloor = roomFloors + Set{arenaFloor, arenaFloor2, arenaFloor3, arenaFloor4, shallowWater};
/// What a doorway may open from, and a key may lie on.
inline constexpr Set anyGround = anyRoomFloor + corridorFloors;

/// The ways into a room that need nothing to pass. Where two corridors meet, the way is a bare corridor cell.
inline constexpr Set openDoorways{door, templateDoor, corridor};
inline constexpr Set guardedDoorways{keyDoor, ironDoor, secretDoor, barricade, rubble};
inline constexpr Set doorways = openDoorways + guardedDoorways + Set{hiddenGate};
/// What no key, lever or tool gets through.
inline constexpr Set deadEnds{nothing, wall, wallLamp, chasm, barricade};

}  // namespace vorthane::glyph
