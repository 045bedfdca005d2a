// That every skeleton holds the animations that the view can ask of it, with the events that the rules wait for.
// Some of them are asked for only when present, so that no play-through would notice them missing.

#include <gmock/gmock.h>

#include "engine/skeleton/skeleton_data.h"
#include "play/arena.h"
#include "view/creature/animation_table.h"

namespace vorthane {
namespace {

using engine::Animation;
using engine::SkeletonData;

// Keeps the order in which the animation stores its events. A name that occurs twice gives two
// times and an absent one gives an empty vector. Callers that take back() for the last blow rely
// on the events being stored in order of time.
std::vector<float> eventsNamed(const Animation& animation, std::string_view event) {
    std::vector<float> times;
    for (const engine::Cue& cue : animation.events) {
        if (cue.name == event) times.push_back(cue.time);
    }
    return times;
}

class SkeletonContent : public Arena {
protected:
    SkeletonContent() { enter(); }

    // A kind whose skeleton is "rat" would load "rat.json". The atlas is the same for the hero and
    // for the creatures.
    static std::shared_ptr<const SkeletonData> skeletonOf(const ActorKindRow& kind) {
        return SkeletonData::load(std::string(kind.skeleton) + ".json", "actor.atlas");
    }

    /// The animation, or a failure that names it.
    static const Animation* find(const SkeletonData& skeleton, std::string_view name) {
        // A missing name is recorded without leaving the test, so callers skip the null and go on,
        // and one run reports several gaps. The pointer leads into the skeleton's own map, so the
        // caller has to keep the skeleton alive while using it.
        const auto found = skeleton.animations.find(name);
        if (found != skeleton.animations.end()) return &found->second;
        ADD_FAILURE() << "no animation " << name;
        return nullptr;
    }
};

TEST_F(SkeletonContent, TheHeroHasEveryAnimationOfTheTableAndItsEvents) {
    const auto skeleton = skeletonOf(hero().kindRow());

    // Name, and the event that its action waits for ("" for none).
    const std::vector<std::pair<std::string_view, std::string_view>> others{
        {"ani_idle", ""},
        {"ani_idle_torch", ""},
        {"ani_idle_onbattle", ""},
        {"ani_float", ""},
        {"ani_idle_search", ""},
        {"ani_idle_search_torch", ""},
        {"ani_float_torch", ""},
        {"ani_walk", "soundFX"},
        {"ani_walk_torch", "soundFX"},
        {"ani_dead", ""},
        {"ani_resurrection", ""},
        {"ani_take", "event_action"},
        {"ani_drink", "event_eat"},
        {"ani_door_open", "event_action"},
        {"ani_kick", "event_atk"},
        {"ani_pike", "event_action"},
        {"ani_talk", "event_action"},
        {"ani_check", "event_action"},
        {"ani_dmg", ""},
        {"ani_dodge", ""},
        {"ani_shield_defence", ""},
        {"ani_parry_onehand", ""},
        {"ani_parry_twohand", ""},
        {"ani_torch_burn", "event_action"},
        {"ani_fall", ""},
        {"ani_rest_sit", ""},
        {"ani_rest_stand", ""},
    };
    for (const auto& [name, event] : others) {
        const Animation* animation = find(*skeleton, name);
        // A missing animation has already been reported by find, so its events are not looked at.
        if (animation && !event.empty()) {
            EXPECT_THAT(eventsNamed(*animation, event), testing::SizeIs(1)) << name;
        }
    }
    // Four families with two counters each make eight names, from ani_atk_long_counter01 to
    // ani_atk_twohand_counter02.
    for (const char* family : {"long", "martial", "short", "twohand"}) {
        for (const char* counter : {"counter01", "counter02"}) {
            const std::string name = std::string("ani_atk_") + family + "_" + counter;
            if (const Animation* animation = find(*skeleton, name)) {
                EXPECT_THAT(eventsNamed(*animation, "event_atk"), testing::SizeIs(1)) << name;
            }
        }
    }

    constexpr int attackVariants = 35;
    // The hero stands still no longer than this between two blows of a chain. An archer holds the bow up between
    // shots as long as the shots take.
    constexpr float longestPause = 0.25F;
    for (int variant = 0; variant < attackVariants; ++variant) {
        const AttackAnimation attack = attackAnimation(hero(), variant);
        SCOPED_TRACE(attack.name);
        const Animation* animation = find(*skeleton, attack.name);
        if (!animation) continue;
        const std::vector<float> blows = eventsNamed(*animation, attack.melee ? "event_atk" : "event_fire");
        const std::vector<float> casts = eventsNamed(*animation, "event_cast");
        // One of the two lists is enough: an attack with a cast event and no blow passes.
        ASSERT_FALSE(blows.empty() && casts.empty()) << "nothing is struck, shot or cast";
        // A nextBlowAt of 0 means that there is no next blow to compare with, so the timing is
        // left unchecked.
        if (attack.melee && attack.nextBlowAt > 0) {
            EXPECT_LT(blows.back(), attack.nextBlowAt) << "the next blow starts before this one lands";
            // If an animation lasts 0.8 and the next blow starts at 1.0, the hero stands still for
            // 0.2, which is under the 0.25 allowed. A negative result, where the next blow cuts
            // the animation short, passes too.
            EXPECT_LT(attack.nextBlowAt - animation->duration, longestPause);
        }
    }
    EXPECT_THAT(game.problems.take(), testing::IsEmpty());
}

TEST_F(SkeletonContent, EveryCreatureWalksStrikesFlinchesDiesOpensItsDoorsAndCanBeKnockedUp) {
    for (const ActorKindRow& kind : actorKindRowsByDepth()) {
        SCOPED_TRACE(kind.skeleton);
        const auto skeleton = skeletonOf(kind);
        if (!kind.skin.empty()) {
            // An index at or beyond the number of skins counts as not found. Kinds with an empty
            // skin name are not checked.
            EXPECT_LT(engine::indexByName(skeleton->skins, kind.skin), skeleton->skins.size()) << kind.skin;
        }
        for (const char* name : {"ani_idle", "ani_walk", "ani_dmg", "ani_dodge", "ani_dead", "ani_float", "ani_fall"}) {
            // The result is not needed: find records the failure itself, and no event is asked of
            // these names here.
            find(*skeleton, name);
        }
        if (kind.opensDoors) {
            if (const Animation* open = find(*skeleton, "ani_door_open")) {
                EXPECT_THAT(eventsNamed(*open, "event_action"), testing::SizeIs(1));
            }
        }
        // Names count from 1 and the table from 0, so a kind with three start times needs
        // ani_atk_long_1 to ani_atk_long_3.
        for (std::size_t blow = 0; blow < kind.attackStartTimes.size(); ++blow) {
            const std::string name = "ani_atk_long_" + std::to_string(blow + 1);
            const Animation* animation = find(*skeleton, name);
            if (!animation) continue;
            const std::vector<float> contacts = eventsNamed(*animation, "event_atk");
            // Ends the test on an empty list, because back() on an empty vector is undefined.
            ASSERT_THAT(contacts, testing::Not(testing::IsEmpty())) << name;
            // The limit is the entry with the same index: the last contact of ani_atk_long_2 has
            // to come before attackStartTimes[1].
            EXPECT_LT(contacts.back(), kind.attackStartTimes[blow]) << name;
        }
    }
    EXPECT_THAT(game.problems.take(), testing::IsEmpty());
}

}  // namespace
}  // namespace vorthane
