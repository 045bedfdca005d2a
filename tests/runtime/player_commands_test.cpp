/*
 * Plays the part of the person at the screen: taps on cells and the letPlayer calls for attacks,
 * spells and throws. A command either sets the hero's order at once or switches selectMode, after
 * which the next tap or a cancel settles it. The tests read the result from the hero's action
 * code, the bag and the recorded prompts and timer. Several of them change the world between the
 * choice and the tap, since the runtime has to check again at that point.
 */
#include <gmock/gmock.h>

#include "fixtures/test_floor.h"
#include "rules/tables/item_table.h"
#include "runtime/operations/operation_table.h"
#include "state/game_data.h"
#include "text/log.h"
#include "text/runtime.h"

namespace vorthane {
namespace {

using testing::ElementsAre;

// Looks only at the first row that a scroll runs, not at the rows below it, and takes the first
// match in table order. ItemType::None means that no scroll starts that way.
ItemType scrollThatStartsWith(ItemOperationType type) {
    for (const ItemRow& row : itemRows()) {
        // The operation must be valid before its row is looked up on the next line.
        const bool isSpell = Item::isScrollByItemType(row.type) && isValid(row.useOperation);
        if (isSpell && operationRow(row.useOperation).type == type) return row.type;
    }
    return ItemType::None;
}

TEST(Tap, OrdersWhatTheCellInvites) {
    const std::pair<Cell, ActionCode> cases[] = {
        {{0, 0}, ActionCode::Attack}, {{1, 1}, ActionCode::Pickup}, {{2, 1}, ActionCode::UseStructure},
        {{0, 2}, ActionCode::Move},   {{2, 2}, ActionCode::Idle},
    };
    for (const auto& [cell, order] : cases) {
        // A new floor for each case, so that an order given in one does not carry over to the
        // next.
        TestFloor floor({"...", ".@+", "..#"});
        floor.addMonster({0, 0});
        // The meat lies under the monster, so this cell invites both an attack and a pickup, and
        // the attack must win.
        floor.addItem({0, 0}, ItemType::RawMeat);
        floor.addItem({1, 1}, ItemType::RawMeat);
        // A tap on the wall at {2, 2} gives no order: it returns false, leaves the hero idle and
        // starts no timer.
        EXPECT_EQ(floor.runtime().onTapEvent(cell), order != ActionCode::Idle);
        EXPECT_EQ(floor.hero().actionCode, order) << cell.x << ", " << cell.y;
        EXPECT_EQ(floor.stage.timerPending, order != ActionCode::Idle);
    }
}

TEST(Tap, IgnoresTheUnexploredAndAsksBeforeAJump) {
    TestFloor floor({":@#."});
    EXPECT_FALSE(floor.runtime().onTapEvent({3, 0}));
    EXPECT_TRUE(floor.runtime().onTapEvent({0, 0}));
    EXPECT_THAT(floor.hud.messageBoxes, ElementsAre(MessageBoxKind::ConfirmFall));
    // The tap counts as handled, yet no turn may start until letPlayerFall() confirms the jump.
    EXPECT_FALSE(floor.stage.timerPending);

    floor.runtime().letPlayerFall({0, 0});
    EXPECT_EQ(floor.hero().actionCode, ActionCode::Move);
}

TEST(Targeting, ASkillAsksOnlyWhenThereIsAChoice) {
    TestFloor floor;
    GameRuntime& runtime = floor.runtime();
    floor.addMonster({5, 3});
    runtime.letPlayerAttack(noCell, SkillId::Flurry);
    // The only monster is two cells away, out of reach, so the skill is dropped without a prompt.
    EXPECT_EQ(floor.hero().getActivatedSkill(), SkillId::None);

    Actor& first = floor.addMonster({4, 5});
    runtime.letPlayerAttack(noCell, SkillId::Flurry);
    // With one creature in reach there is nothing to choose, and it becomes the target at once.
    EXPECT_EQ(floor.hero().target, &first);
    EXPECT_TRUE(floor.hud.prompts.empty());

    Actor& second = floor.addMonster({6, 5});
    runtime.letPlayerAttack(noCell, SkillId::Flurry);
    EXPECT_EQ(runtime.selectMode, SelectMode::SkillTarget);
    // A tap on a creature out of reach is refused but does not end the selection, so the next tap
    // can still choose.
    EXPECT_FALSE(runtime.onTapEvent({5, 3}));
    EXPECT_TRUE(runtime.onTapEvent({6, 5}));
    EXPECT_EQ(floor.hero().target, &second);
    EXPECT_EQ(runtime.selectMode, SelectMode::Play);
}

TEST(Targeting, LightMayBeAimedIntoTheUnexplored) {
    TestFloor floor;
    floor.runtime().letPlayerMagic(floor.give(scrollThatStartsWith(ItemOperationType::Light)), true);
    EXPECT_THAT(floor.hud.prompts, ElementsAre(Text::PromptChoosePlace));
    EXPECT_TRUE(floor.runtime().onTapEvent({40, 40}));
}

TEST(Targeting, CancellingSpendsAScrollAndRevealsIt) {
    TestFloor floor;
    const ItemType type = scrollThatStartsWith(ItemOperationType::AimAtCreature);
    Item& scroll = floor.give(type, 2);
    // The hero may start out with such scrolls, so the tests compare with this count and not with
    // 2.
    const int carried = floor.hero().haveItemNum(type);

    floor.runtime().letPlayerMagic(scroll, false);
    // Started with false, the spell can be called off for nothing. Started with true, calling it
    // off costs one scroll and makes its type known.
    floor.runtime().cancelSelectAction();
    EXPECT_EQ(floor.hero().haveItemNum(type), carried);

    floor.runtime().letPlayerMagic(scroll, true);
    floor.runtime().cancelSelectAction();
    EXPECT_EQ(floor.hero().haveItemNum(type), carried - 1);
    EXPECT_TRUE(GameData::isIdentified(type));
}

TEST(Targeting, AnItemLostWhileAimingIsNotUsed) {
    TestFloor floor;
    Item& meat = floor.give(ItemType::RawMeat);
    floor.runtime().letPlayerThrow(meat, false);
    // The returned pointer is dropped here, so the tap that follows must not rely on the item it
    // was aiming with.
    floor.hero().removeFromBag(meat);
    EXPECT_TRUE(floor.runtime().onTapEvent({3, 3}));
    EXPECT_EQ(floor.hero().actionCode, ActionCode::Idle);

    const ItemType type = scrollThatStartsWith(ItemOperationType::AimAtCell);
    Item& scroll = floor.give(type);
    floor.runtime().letPlayerMagic(scroll, true);
    // This time the item lives on outside the bag. Being gone from the bag is enough: a cancel
    // must not reveal it.
    const ItemPtr stolen = floor.hero().removeFromBag(scroll);
    floor.runtime().cancelSelectAction();
    EXPECT_FALSE(GameData::isIdentified(type));
}

TEST(Targeting, AnAimThatLandsInTheMiddleOfATurnIsVoid) {
    TestFloor floor;
    floor.addMonster({4, 5});
    const ItemType type = scrollThatStartsWith(ItemOperationType::AimAtCreature);
    Item& scroll = floor.give(type, 2);
    const int carried = floor.hero().haveItemNum(type);
    floor.runtime().letPlayerMagic(scroll, true);
    // A helpless hero's turn goes on while the player aims.
    floor.hero().setNewCommandAcceptable(false);

    // The tap is used up and aiming ends, but no order is given and no scroll is spent, unlike
    // after a cancel.
    EXPECT_TRUE(floor.runtime().onTapEvent({4, 5}));
    EXPECT_EQ(floor.runtime().selectMode, SelectMode::Play);
    EXPECT_EQ(floor.hero().actionCode, ActionCode::Idle);
    EXPECT_FALSE(floor.hero().itemInUse);
    EXPECT_EQ(floor.hero().haveItemNum(type), carried);
}

TEST(Targeting, OnlyFireIsThrownAtAClosedDoor) {
    TestFloor floor({"@.+"});
    EXPECT_TRUE(floor.runtime().throwable(floor.give(ItemType::FirePotion), {2, 0}));
    EXPECT_FALSE(floor.runtime().throwable(floor.give(ItemType::RawMeat), {2, 0}));
    // The hero's own cell is no target for a throw either.
    EXPECT_FALSE(floor.runtime().throwable(floor.give(ItemType::RawMeat), {0, 0}));
}

TEST(Targeting, ABowWithoutArrowsSaysSo) {
    TestFloor floor(TestFloor::plainRoom(), HeroClassId::Hunter);
    while (const Item* arrow = floor.hero().getArrow()) floor.hero().removeFromBag(*arrow);
    // With the arrows gone the command ends in a log line, and aiming never begins.
    floor.runtime().letPlayerRangeAttack(SkillId::None);
    EXPECT_TRUE(floor.hud.logged(Text::LogNoArrows));
    EXPECT_EQ(floor.runtime().selectMode, SelectMode::Play);
}

}  // namespace
}  // namespace vorthane
