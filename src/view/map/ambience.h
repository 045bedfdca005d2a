#pragma once

#include "state/text_id.h"

namespace vorthane {

class GameRuntime;
class MapHud;

/// What burns within the hero's sight.
struct FiresInSight {
    bool torch = false;
    bool fire = false;
    bool campFire = false;
};

/// The sound of a floor: its music, with quiet spells of 10 to 20 s between the pieces, and the loops of water and
/// fire.
class Ambience {
public:
    explicit Ambience(MapHud& mapHud) : mapHud_(mapHud) {}

    /// For each frame of a floor in play.
    void play(const GameRuntime& runtime, const FiresInSight& fires, float seconds);
    void stopLoops();
    /// The next floor's theme enters once the phrase of arrival by the stairs has been played.
    void leaveFloor();

    /// Played once, on the next such frame.
    TextId arrivalSound = TextId::None;

private:
    static constexpr float musicInterval = 20;
    /// How long the music of arriving by the stairs lasts before it gives way to the hall's air.
    static constexpr float arrivalPhraseSeconds = 10;
    static constexpr int silent = -1;

    void playMusic(int floorIndex, float seconds);
    void keepLoop(int& playing, TextId sound, bool wanted);

    MapHud& mapHud_;
    float musicClock_ = musicInterval;
    bool hasStartedTheme_ = false;
    int waterLoop_ = silent;
    int campFireLoop_ = silent;
    int fireLoop_ = silent;
    int torchLoop_ = silent;
};

}  // namespace vorthane
