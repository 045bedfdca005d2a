#pragma once

#include <functional>
#include <string_view>

#include "runtime/display/hud_types.h"
#include "runtime/display/message_box_kind.h"
#include "runtime/display/select_item_mode.h"
#include "state/text_id.h"
#include "support/cell.h"
#include "support/enums.h"

namespace vorthane {

class Actor;
class Item;
class Structure;
enum class BuffType : std::int32_t;

/// How long a log line takes to scroll in.
inline constexpr float logLineSeconds = 0.2F;

/// What the rules ask of the heads-up layer: the message log, sounds, the bars and buttons, and popups.
class Hud {
public:
    virtual ~Hud() = default;

    // Message log and sound

    /// Logs a finished sentence.
    virtual void addTextLine(std::string_view text, LogColor color, float seconds) = 0;
    /// Logs the sentence of a log id, which fixes its colour and what `a` and `b` are (creature or structure kinds,
    /// item types, plain numbers; -1 for none). `item`, when given, lends its own name. `TextId::None` adds nothing.
    virtual void addTextLine(TextId text, int a, int b, float seconds, const Item* item) = 0;
    /// Shows an announcement above the middle of the screen for a few seconds.
    virtual void setCenterText(std::string_view text) = 0;
    /// Plays the sound file that the text names, unless sound is off or muted. Answers the playing sound's id, or -1.
    virtual int playSoundFX(TextId sound, bool loop) = 0;

    /// Logs a sentence at the usual pace. `a` and `b` may be numbers or ids of any kind.
    template <typename A = int, typename B = int>
    void log(TextId text, A a = -1, B b = -1, const Item* item = nullptr) {
        addTextLine(text, static_cast<int>(a), static_cast<int>(b), logLineSeconds, item);
    }
    void log(std::string_view text, LogColor color) { addTextLine(text, color, logLineSeconds); }
    void playSound(TextId sound) { playSoundFX(sound, false); }

    // Bars, icons and buttons: each reads the hero or the floor afresh

    virtual void updatePlayerStat() = 0;
    virtual void updatePlayerLevelAndStrength() = 0;
    virtual void updatePlayerClassIcon() = 0;
    virtual void updateGroundLevel() = 0;
    virtual void updateClassSkill() = 0;
    /// Shows the skill of the main-hand item, or hides the button for none.
    virtual void updateWeaponSkill(const Item* weapon) = 0;
    virtual void updateSkillCoolTimeAnimation(SkillButton button, int remaining) = 0;
    virtual void updateRangeAttack() = 0;
    virtual void updateRegisteredMagic() = 0;
    /// Recounts the craftable recipes; with `startTutorial` the crafting lesson may begin.
    virtual void updateCraftBadge(bool startTutorial) = 0;
    virtual void setBadge(HudBadge badge, bool on) = 0;
    /// Makes the search button follow the hero's search stance.
    virtual void setSearchSurroundings() = 0;
    /// Starts or stops the turn indicator.
    virtual void animateTurnPass(bool on) = 0;
    /// Slides the buttons back into place, or away.
    virtual void setAllButtonEnabled(bool on) = 0;
    virtual void showBuffIcon(BuffType type, int turns) = 0;
    virtual void hideBuffIcon(BuffType type) = 0;

    // Popups

    /// Closes the top popup, when there is one.
    virtual void closePopup(bool animate) = 0;
    virtual void openMessageBox(MessageBoxKind kind, std::string_view text, Cell cell, Structure* structure) = 0;
    virtual void openItemDetail(Item& item, bool equipped, ItemDetailLayout layout) = 0;
    virtual void openSelectItem(SelectItemMode mode, Structure* structure, Actor* actor, Item* item, int value) = 0;
    /// Opens the spell-upgrade popup, which activates `station` (null for a scroll) again once a spell is chosen.
    virtual void openSelectSpellUpgrade(Structure* station) = 0;
    /// Opens the targeting prompt and slides the buttons away.
    virtual void openSelectLocation(TextId prompt) = 0;
    virtual void openInfoPopup(Cell cell) = 0;
    /// Opens the camp menu behind the black fade.
    virtual void openCamp(Structure& camp) = 0;
    /// Opens the crafting screen of a station behind the black fade. With `higherRate` the station brews from the
    /// ingredient of the higher rate, otherwise from that of the lower.
    virtual void openCraftStation(Structure& station, bool higherRate) = 0;
    /// Opens the rest window without animation.
    virtual void openRestResult(const RestResult& result) = 0;
    virtual void openResurrectionPopup() = 0;
    virtual void openGameOver() = 0;
    /// Starts the context's next lesson when one is due. `item` is what was picked up, or null.
    virtual void startTutorial(TutorialContext context, const Item* item) = 0;

    // Transitions

    /// Darkens the map, then calls `then`.
    virtual void fadeOut(std::function<void()> then, float seconds) = 0;
    virtual void setLoadingStatus(std::string_view text) = 0;
    /// Closes the loading overlay, leaves the run for the menu and shows `reason` there as a notice. Must not tear the
    /// rules engine down before returning: it is the caller.
    virtual void abandonRun(std::string_view reason) = 0;
};

}  // namespace vorthane
