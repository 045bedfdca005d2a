/*
 * Supplies the ending's layout, texts and music to StoryScreen, which plays them. At the last
 * frame it records that the ending was seen and fades over to the results of a won run.
 */
#include "ui/menu/ui_ending.h"

#include "text/sounds.h"
#include "text/story.h"
#include "ui/hud/ui_layer.h"
#include "ui/menu/ui_game_over.h"
#include "ui/tutorial/ui_tutorial.h"

namespace vorthane {
namespace {

// The label names follow no regular count: those of the third and tenth lines end in _1. A line
// that is added or moved has to carry the exact name of its label in the layout.
constexpr StoryLine endingTextTable[]{
    {Text::Ending1, "Text_1"},
    {Text::Ending2, "Text_1_0"},
    {Text::Ending3, "Text_1_0_1"},
    {Text::Ending4, "Text_1_0_0"},
    {Text::Ending5, "Text_1_0_0_0"},
    {Text::Ending6, "Text_1_0_0_0_0"},
    {Text::Ending7, "Text_1_0_0_0_0_0"},
    {Text::Ending8, "Text_1_0_0_0_0_0_0"},
    {Text::Ending9, "Text_1_0_0_0_0_0_0_0"},
    {Text::Ending10, "Text_1_0_0_0_0_0_0_0_0_1"},
    {Text::Ending11, "Text_1_0_0_0_0_0_0_0_0"},
    {Text::Ending12, "Text_1_0_0_0_0_0_0_0_0_0"},
    {Text::Ending13, "Text_1_0_0_0_0_0_0_0_0_0_0"},
    {Text::Ending14, "Text_1_0_0_0_0_0_0_0_0_0_0_0"},
};

}  // namespace

std::unique_ptr<UIEnding> UIEnding::create() {
    return std::make_unique<UIEnding>();
}

UIEnding::UIEnding() : StoryScreen("ending.csb", endingTextTable, Text::EndingMusic) {}

void UIEnding::onAfterAnimation() {
    uiLayer().getTutorial().setTutorialStep(TutorialStepBit::EndingSeen);
    uiLayer().closePopupAndOpenPopupFade(UIGameOver::create(/*cleared=*/true));
}

}  // namespace vorthane
