/*
 * Shows the opening story between two side layouts and then starts the first run. StoryScreen
 * receives the animation, the lines and the music, and onAfterAnimation records the tutorial step
 * and sets up a warrior's game. The back key stops the story and fades to the title instead.
 */
#include "ui/menu/ui_prologue.h"

#include "state/game_data.h"
#include "text/sounds.h"
#include "text/story.h"
#include "ui/hud/ui_layer.h"
#include "ui/menu/run_entry.h"
#include "ui/menu/ui_title.h"
#include "ui/popup/display_context.h"
#include "ui/tutorial/ui_tutorial.h"

namespace vorthane {
namespace {

constexpr StoryLine prologueTextTable[]{
    {Text::Prologue1, "Text_1"},
    {Text::Prologue2, "Text_1_0"},
    {Text::Prologue3, "Text_1_0_0"},
    {Text::Prologue4, "Text_1_0_0_0"},
    {Text::Prologue5, "Text_1_0_0_0_0"},
    {Text::Prologue6, "Text_1_0_0_0_0_0"},
    {Text::Prologue7, "Text_1_0_0_0_0_0_0"},
    {Text::Prologue8, "Text_1_0_0_0_0_0_0_0"},
    {Text::Prologue9, "Text_1_0_0_0_0_0_0_0_0"},
    {Text::Prologue10, "Text_1_0_0_0_0_0_0_0_0_0"},
    {Text::Prologue11, "Text_1_0_0_0_0_0_0_0_0_0_0"},
    {Text::Prologue12, "Text_1_0_0_0_0_0_0_0_0_0_0_0"},
    {Text::Prologue13, "Text_1_0_0_0_0_0_0_0_0_0_0_0_0"},
    {Text::Prologue14, "Text_1_0_0_0_0_0_0_0_0_0_0_0_0_0"},
};

}  // namespace

std::unique_ptr<UIPrologue> UIPrologue::create() {
    return std::make_unique<UIPrologue>();
}

UIPrologue::UIPrologue() : StoryScreen("opening.csb", prologueTextTable, Text::PrologueMusic) {
    const DisplayContext display = displayContext();
    // Anchored by the middle of its left side at x 0, so it keeps to the left edge at any width;
    // opening_L mirrors it at x = width.
    addLayout("opening_R.csb").setAnchor(0, 0.5F).setPosition(0, display.height / 2);
    addLayout("opening_L.csb").setAnchor(1, 0.5F).setPosition(display.width, display.height / 2);
}

void UIPrologue::onAfterAnimation() {
    uiLayer().getTutorial().setTutorialStep(TutorialStepBit::PrologueSeen);
    // The new game has to exist before the run is entered.
    GameData::newGameData(HeroClassId::Warrior);
    enterRun(1);
}

void UIPrologue::onSystemBackKey() {
    stopStory();
    uiLayer().closePopupAndOpenPopupFade(UITitle::create());
}

}  // namespace vorthane
