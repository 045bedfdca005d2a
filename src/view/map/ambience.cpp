#include "view/map/ambience.h"

#include <array>
#include <utility>

#include "engine/scene/director.h"
#include "rules/hero/player.h"
#include "runtime/display/display.h"
#include "runtime/game_runtime.h"
#include "text/sounds.h"
#include "view/map/map_hud.h"
#include "view/map/tile_images.h"

namespace vorthane {
namespace {

constexpr std::array<TextId, themeCount> themeMusic{Text::UndercroftMusic, Text::GaolMusic, Text::DelvingsMusic,
                                                    Text::OssuaryMusic,    Text::DeepMusic, Text::DeepMusic};

}  // namespace

void Ambience::play(const GameRuntime& runtime, const FiresInSight& fires, float seconds) {
    playMusic(runtime.floorIndex, seconds);
    if (arrivalSound != TextId::None) hud().playSound(std::exchange(arrivalSound, TextId::None));

    const Player* hero = Player::getInstance();
    keepLoop(waterLoop_, Text::WaterLoopSound, hero && runtime.isWater(hero->cell));
    keepLoop(campFireLoop_, Text::CampFireSound, fires.campFire);
    keepLoop(fireLoop_, Text::FireSound, fires.fire);
    keepLoop(torchLoop_, Text::FireSound, fires.torch);
}

void Ambience::stopLoops() {
    for (int* loop : {&waterLoop_, &campFireLoop_, &fireLoop_, &torchLoop_}) keepLoop(*loop, TextId::None, false);
}

void Ambience::playMusic(int floorIndex, float seconds) {
    // A theme plays to its end, and the next begins after a quiet spell, rather than cutting off the one that plays.
    // Music that was playing before this floor's first theme, such as the title's, gives way at once.
    if (hasStartedTheme_ && mapHud_.isPlaySoundBGNow()) return;
    musicClock_ += seconds;
    if (musicClock_ < musicInterval) return;
    musicClock_ = engine::director().random(0, musicInterval / 2);
    mapHud_.playSoundBG(themeMusic[static_cast<std::size_t>(themeOf(floorIndex))], false);
    hasStartedTheme_ = true;
}

void Ambience::leaveFloor() {
    stopLoops();
    musicClock_ = musicInterval - arrivalPhraseSeconds;
    hasStartedTheme_ = false;
}

void Ambience::keepLoop(int& playing, TextId sound, bool wanted) {
    if (wanted && playing == silent) playing = hud().playSoundFX(sound, true);
    if (!wanted && playing != silent) mapHud_.stopSoundFX(std::exchange(playing, silent));
}

}  // namespace vorthane
