/*
 * Plays the campfire through its windows: lighting it with fuel, resting, being robbed or woken in
 * the night, and cooking. A camp in state Switched burns and one in state Fresh is out, and this
 * state decides what the window's buttons do. Scenarios that need a burning fire start with
 * sitByFire(), while those about lighting it place a cold camp with use(). Many end with
 * expectPlayGoesOn(), which shows that closing the windows has given the turn back to the hero.
 */
#include "play/dungeon_scenario.h"
#include "text/camp.h"
#include "ui/craft/ui_craft_item.h"
#include "ui/dungeon/ui_camp.h"
#include "ui/dungeon/ui_rest.h"
#include "ui/popup/ui_message_box.h"

namespace vorthane {
namespace {

class CampScenario : public DungeonScenario {
protected:
    // The fire is lit before the tap, so the window opens on a burning camp. The returned
    // reference lets a test change or check the fire while the window is open.
    Structure& sitByFire() {
        Structure& camp = TestFloor::addStructure(beside, StructureKind::Camp);
        camp.state = StructureState::Switched;
        game.tapCell(beside);
        game.waitFor<UICamp>();
        return camp;
    }
};

TEST_F(CampScenario, ColdAshesOfferNothingWithoutBothFuels) {
    // Pine alone is not enough to light the fire, and a cold camp allows neither rest nor cooking,
    // so all three buttons stay disabled.
    give(ItemType::Pine);
    use(StructureKind::Camp);
    game.waitFor<UICamp>();
    for (const char* choice : {"button1", "button2", "button3"}) EXPECT_FALSE(isEnabled(choice));
    game.backKey();
    expectPlayGoesOn();
}

TEST_F(CampScenario, ALitFireIsSavedAtOnce) {
    give(ItemType::Pine, 3);
    give(ItemType::Emberbloom, 2);
    const Structure& camp = use(StructureKind::Camp);
    game.waitFor<UICamp>();
    game.tap("button2");
    // The floor already counts as unmodified right after the tap, so the restart below finds the
    // lit fire and the spent fuel in the save.
    EXPECT_FALSE(camp.isModified());
    expectPlayGoesOn();

    game.restart();
    game.continueRun();
    // The structure is looked up again because `camp` refers to the floor from before the restart.
    EXPECT_EQ(runtime().getStructure(beside)->state, StructureState::Switched);
    // Lighting took two of the three pines and one of the two emberblooms.
    EXPECT_EQ(carried(ItemType::Pine), 1);
    EXPECT_EQ(carried(ItemType::Emberbloom), 1);
}

TEST_F(CampScenario, ARestIsReportedAndATapEndsIt) {
    hero().updateTiredness(60);
    const Structure& camp = sitByFire();
    game.tap("button1");
    game.waitFor<UIRest>();
    EXPECT_THAT(game.visibleText(), testing::HasSubstr("Tiredness -6"));
    // A rest uses up the fire, so another one needs new fuel.
    EXPECT_EQ(camp.state, StructureState::Fresh);

    game.tapPoint({10, 10});
    expectPlayGoesOn();
}

TEST_F(CampScenario, TheNightsEventIsToldWithWhatWasTaken) {
    const std::pair<RestEvent, std::string> cases[] = {
        {{RestEventKind::Nothing}, getText(Text::RestUneventful)},
        {{RestEventKind::GoldStolen, ItemType::Gold, 120}, "120"},
        {{RestEventKind::ItemStolen, ItemType::Iron, 1}, Item::getNameTextByItemType(ItemType::Iron)},
        {{RestEventKind::MonsterCame}, getText(Text::RestMonsterCame)},
    };
    for (const auto& [event, told] : cases) {
        // The window is given a ready-made event, so no night is played and chance has no part in
        // what is told.
        uiLayer().openPopup(UIRest::create({.event = event}), false);
        game.waitFor<UIRest>();
        EXPECT_THAT(game.visibleText(), testing::HasSubstr(told)) << toInt(event.kind);
        backOut();
    }
}

TEST_F(CampScenario, TheHeroTakesNoOrdersWhileFallingAsleep) {
    sitByFire();
    const Cell seat = hero().cell;
    game.tap("button1");
    // Keeps tapping the next cell while the hero dozes off, for at most 90 passes. If one of these
    // taps got through, the hero would leave the seat.
    for (int frame = 0; frame < 90 && !game.topWindow<UIRest>(); ++frame) game.tapCell(seat + Cell{0, 1});
    EXPECT_TRUE(game.topWindow<UIRest>());
    EXPECT_EQ(hero().cell, seat);
}

TEST_F(CampScenario, NobodyRestsByAFireThatHasGoneOut) {
    // The fire goes out while the window is already open, so the check has to happen when the
    // button is pressed.
    sitByFire().state = StructureState::Fresh;
    game.tap("button1");
    game.waitFor<UIMessageBox>();
    EXPECT_THAT(game.visibleText(), testing::HasSubstr(getText(Text::FireIsOutNotice)));
    game.backKey();
    game.waitFor<UICamp>();
    game.tap("buttonClose");
    expectPlayGoesOn();
}

TEST_F(CampScenario, CookingTakesTheCampsPlace) {
    sitByFire();
    game.tap("button3");
    game.waitFor<UICraftItem>();
    // The workbench replaces the camp's window instead of lying over it, so a single back key
    // returns to play.
    EXPECT_EQ(uiLayer().popupCount(), 1);
    game.backKey();
    expectPlayGoesOn();
}

}  // namespace
}  // namespace vorthane
