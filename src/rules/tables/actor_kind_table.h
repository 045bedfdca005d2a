#pragma once

#include <algorithm>
#include <array>
#include <initializer_list>
#include <span>
#include <string_view>

#include "rules/combat/damage.h"
#include "rules/creature/actor_kind.h"
#include "rules/creature/actor_stats.h"
#include "rules/creature/buff_type.h"
#include "rules/item/drop_source_kind.h"
#include "rules/item/item_type.h"
#include "state/text_id.h"
#include "support/enums.h"

namespace vorthane {

enum class BossRank { Ordinary = 0, SemiBoss = 1, Boss = 2 };

/// Up to four ids, written in a table as a plain list.
template <typename Id>
class ShortList {
public:
    constexpr ShortList() = default;
    constexpr ShortList(std::initializer_list<Id> ids) {
        for (const Id id : ids) ids_.at(size_++) = id;
    }

    constexpr bool contains(Id id) const { return std::ranges::count(ids_.begin(), ids_.begin() + size_, id) > 0; }

private:
    std::array<Id, 4> ids_{};
    std::size_t size_ = 0;
};

struct SourceDrop {
    DropSourceKind source = DropSourceKind::None;
    float chance = 0;
};

struct ItemDrop {
    ItemType type = ItemType::None;
    float chance = 0;
};

/// Experience that grows with the floor, for the kinds that are met at every depth.
namespace DepthExperience {
inline constexpr int plain = -1;
inline constexpr int halfAgain = -2;
inline constexpr int doubled = -3;
}  // namespace DepthExperience

struct ActorKindRow {
    ActorKind kind = ActorKind::None;
    TextId name = TextId::None;
    TextId description = TextId::None;
    /// The name is a title that stands without an article; the log picks its wording by this.
    bool properName = false;

    std::string_view skeleton{};  ///< The file's name without its extension.
    std::string_view skin{};      ///< Empty for the default skin.
    float skeletonScale = 1;
    int facingSign = -1;
    /// Seconds after which the next blow of a chain follows each of the three plain attack animations.
    std::array<float, 3> attackStartTimes{1.05F, 1.05F, 1.05F};
    TextId swingSound = TextId::None;
    TextId voiceSound = TextId::None;  ///< Heard when it first notices an enemy, and when it dies.

    std::array<ActorStats, gameModeCount> statsByMode{};
    int experience = 0;  ///< For the kill; or one of `DepthExperience`.
    BossRank rank = BossRank::Ordinary;
    bool flying = false;
    bool opensDoors = false;
    bool listed = true;    ///< It counts among the discoveries.
    float keenSenses = 0;  ///< Added to its factor for noticing a hidden enemy.

    ShortList<DamageType> weakTo{};    ///< Hit one and a half times as hard.
    ShortList<DamageType> halves{};    ///< Hit at half strength.
    ShortList<DamageType> immuneTo{};  ///< Do no harm.
    ShortList<BuffType> resists{};     ///< Fail half the time.
    ShortList<BuffType> ignores{};     ///< Always fail.

    std::array<SourceDrop, 2> sourceDrops{};
    std::array<ItemDrop, 2> itemDrops{};
    ItemType carriedSpell = ItemType::None;  ///< The spell or missile that it attacks with.

    constexpr const ActorStats& stats(GameMode mode) const { return statsByMode[toIndex(mode)]; }
};

/// A kind outside the table answers the hero's row.
const ActorKindRow& actorKindRow(ActorKind kind);

/// Every row: the hero's side, each depth down to its boss, and then the kinds that have no depth of their own.
std::span<const ActorKindRow> actorKindRowsByDepth();

}  // namespace vorthane
