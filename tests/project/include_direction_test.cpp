/*
 * Walks the source tree and fails on an `#include` that points against the project's layers or
 * takes an outside library into a folder that has no claim to it. Two tables of path prefixes hold
 * the rules, one for our own folders and one for libraries, and `isAllowed` judges a single line
 * against them. Lines it refuses are then looked up in `coreExceptions`, which excuses known
 * breaches of the core. The excused ones that really occur are collected on the way, and at the
 * end the list is compared with them, so an entry without a matching include fails the test too.
 */
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <gmock/gmock.h>

namespace vorthane {
namespace {

namespace fs = std::filesystem;

using Prefixes = std::vector<std::string>;

// Joins two prefix lists. The left one is taken by value and extended, so `core +
// Prefixes{"platform/net/"}` yields six entries and leaves `core` with its five. Both operands are
// standard library types, so the operator is found by ordinary lookup from inside this namespace
// and not through its arguments.
Prefixes operator+(Prefixes a, const Prefixes& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The five prefixes that make up the core as seen from outside it. The trailing slash matters,
// because the comparison is plain text: without it `text` would also match a folder whose name
// merely begins that way. A prefix added here reaches the rows of `layers` that are built from
// `core` or `view`.
const Prefixes core{"state/", "rules/", "runtime/", "text/", "support/"};
// The core and four more folders, nine prefixes in all, shared by the rows for `view/`, `ui/` and
// `platform/app/`. The constants from `core` down to `layers` are built at start-up in the order
// they are written, so this one has to stay below `core` and above the table that copies it.
const Prefixes view = core + Prefixes{"view/", "engine/", "platform/net/", "platform/host/"};

/// What each folder may include of our own code. The core has three layers of its own. From the bottom: `state/`
/// (save files, the account, the run's tables) includes no rules; `rules/` (creatures, items, combat, furniture)
/// may include `state/` but not the runtime that drives it; `runtime/` (the grid, the turn loop, operations, the
/// generator, the display interfaces) may include both. In the arrows of the other folders: runtime -> rules -> state.
const std::map<std::string, Prefixes> layers{
    {"support/", {"support/"}},
    {"engine/", {"engine/", "support/"}},
    {"state/", {"state/", "text/", "support/"}},
    {"rules/", {"rules/", "state/", "text/", "support/"}},
    {"runtime/", core},
    {"platform/net/", core + Prefixes{"platform/net/"}},
    {"platform/host/", core + Prefixes{"platform/host/"}},
    {"server/", core + Prefixes{"server/", "platform/net/"}},
    {"view/", view},
    {"ui/", view + Prefixes{"ui/"}},
    {"platform/app/", view + Prefixes{"ui/", "server/", "platform/app/"}},
};

/// Where each outside library may appear.
const std::map<std::string, Prefixes> libraries{
    {"SDL", {"engine/render/", "engine/audio/", "engine/text/", "engine/desktop/", "platform/host/"}},
    {"GLES", {"engine/render/", "engine/desktop/"}},
    {"nlohmann", {"engine/"}},
    {"asio", {"server/"}},
    {"sqlite", {"server/"}},
    {"CLI/", {"server/", "platform/app/"}},
    {"jni", {"platform/host/", "platform/app/"}},
};

// One include that goes against the layers: the path of the including file relative to `src`, and
// the header as written between the quotes. Both sides must be spelled exactly as the walk finds
// them, since the lookup compares whole strings and not prefixes.
struct Include {
    std::string file;
    std::string header;

    // Compares `file` first and `header` second, following the order of the members. The sort
    // check, the binary search and the set of needed entries all rest on this order, so swapping
    // the two members would make the present list count as unsorted.
    auto operator<=>(const Include&) const = default;
};

/// Includes of the core that still go against its layers, sorted. The list may only shrink: the test also fails on an
/// entry that is no longer needed, so that a stale one cannot keep room for a new include against the layers.
const std::vector<Include> coreExceptions{
    {"rules/combat/actor_attack.cpp", "runtime/display/actor_view.h"},
    {"rules/combat/actor_attack.cpp", "runtime/game_runtime.h"},
    {"rules/combat/actor_combat.cpp", "runtime/display/actor_view.h"},
    {"rules/combat/actor_combat.cpp", "runtime/game_runtime.h"},
    {"rules/combat/blow_resolution.cpp", "runtime/display/actor_view.h"},
    {"rules/combat/blow_resolution.cpp", "runtime/display/display.h"},
    {"rules/combat/blow_resolution.cpp", "runtime/display/hud.h"},
    {"rules/combat/blow_resolution.cpp", "runtime/game_runtime.h"},
    {"rules/combat/throw_landing.cpp", "runtime/game_runtime.h"},
    {"rules/creature/action_ending.cpp", "runtime/game_runtime.h"},
    {"rules/creature/actor.cpp", "runtime/display/actor_view.h"},
    {"rules/creature/actor.cpp", "runtime/display/display.h"},
    {"rules/creature/actor.cpp", "runtime/game_runtime.h"},
    {"rules/creature/actor_ai.cpp", "runtime/display/actor_view.h"},
    {"rules/creature/actor_ai.cpp", "runtime/display/display.h"},
    {"rules/creature/actor_ai.cpp", "runtime/game_runtime.h"},
    {"rules/creature/actor_bags.cpp", "runtime/display/display.h"},
    {"rules/creature/actor_bags.cpp", "runtime/game_runtime.h"},
    {"rules/creature/actor_buffs.cpp", "runtime/display/actor_view.h"},
    {"rules/creature/actor_buffs.cpp", "runtime/display/display.h"},
    {"rules/creature/actor_buffs.cpp", "runtime/game_runtime.h"},
    {"rules/creature/actor_buffs.cpp", "runtime/operations/operation_id.h"},
    {"rules/creature/actor_movement.cpp", "runtime/display/actor_view.h"},
    {"rules/creature/actor_movement.cpp", "runtime/display/display.h"},
    {"rules/creature/actor_movement.cpp", "runtime/display/structure_view.h"},
    {"rules/creature/actor_movement.cpp", "runtime/game_runtime.h"},
    {"rules/creature/actor_pickup.cpp", "runtime/display/actor_view.h"},
    {"rules/creature/actor_pickup.cpp", "runtime/display/display.h"},
    {"rules/creature/actor_pickup.cpp", "runtime/game_runtime.h"},
    {"rules/creature/actor_plans.cpp", "runtime/display/actor_view.h"},
    {"rules/creature/actor_plans.cpp", "runtime/display/display.h"},
    {"rules/creature/actor_plans.cpp", "runtime/game_runtime.h"},
    {"rules/creature/actor_spells.cpp", "runtime/display/display.h"},
    {"rules/creature/actor_turn.cpp", "runtime/display/actor_view.h"},
    {"rules/creature/actor_turn.cpp", "runtime/display/display.h"},
    {"rules/creature/actor_turn.cpp", "runtime/game_runtime.h"},
    {"rules/creature/monster.cpp", "runtime/display/actor_view.h"},
    {"rules/creature/monster.cpp", "runtime/game_runtime.h"},
    {"rules/creature/monster_traits.cpp", "runtime/display/actor_view.h"},
    {"rules/creature/monster_traits.cpp", "runtime/game_runtime.h"},
    {"rules/creature/summoned_actor.cpp", "runtime/display/actor_view.h"},
    {"rules/gas/clouds.cpp", "runtime/display/actor_view.h"},
    {"rules/gas/clouds.cpp", "runtime/game_runtime.h"},
    {"rules/gas/flame.cpp", "runtime/display/structure_view.h"},
    {"rules/gas/flame.cpp", "runtime/game_runtime.h"},
    {"rules/gas/gas.cpp", "runtime/display/display.h"},
    {"rules/gas/gas.cpp", "runtime/display/gas_view.h"},
    {"rules/gas/gas.cpp", "runtime/game_runtime.h"},
    {"rules/hero/meal.cpp", "runtime/display/actor_view.h"},
    {"rules/hero/meal.cpp", "runtime/game_runtime.h"},
    {"rules/hero/player.cpp", "runtime/display/actor_view.h"},
    {"rules/hero/player.cpp", "runtime/display/display.h"},
    {"rules/hero/player.cpp", "runtime/game_runtime.h"},
    {"rules/hero/player_defence.cpp", "runtime/display/actor_view.h"},
    {"rules/hero/player_defence.cpp", "runtime/game_runtime.h"},
    {"rules/hero/player_effects.cpp", "runtime/display/actor_view.h"},
    {"rules/hero/player_effects.cpp", "runtime/game_runtime.h"},
    {"rules/hero/player_equipment.cpp", "runtime/display/actor_view.h"},
    {"rules/hero/player_equipment.cpp", "runtime/display/display.h"},
    {"rules/hero/player_equipment.cpp", "runtime/game_runtime.h"},
    {"rules/hero/player_inventory.cpp", "runtime/display/display.h"},
    {"rules/hero/player_magic.cpp", "runtime/display/actor_view.h"},
    {"rules/hero/player_magic.cpp", "runtime/display/display.h"},
    {"rules/hero/player_stats.cpp", "runtime/display/actor_view.h"},
    {"rules/hero/player_stats.cpp", "runtime/display/display.h"},
    {"rules/hero/player_turn.cpp", "runtime/display/actor_view.h"},
    {"rules/hero/player_turn.cpp", "runtime/display/display.h"},
    {"rules/hero/player_turn.cpp", "runtime/game_runtime.h"},
    {"rules/item/item.cpp", "runtime/display/display.h"},
    {"rules/item/item.cpp", "runtime/display/hud.h"},
    {"rules/item/item.cpp", "runtime/display/item_view.h"},
    {"rules/item/item_enchants.cpp", "runtime/display/actor_view.h"},
    {"rules/item/item_enchants.cpp", "runtime/game_runtime.h"},
    {"rules/item/item_identification.cpp", "runtime/display/display.h"},
    {"rules/item/item_identification.cpp", "runtime/display/hud.h"},
    {"rules/item/item_upgrade.cpp", "runtime/display/display.h"},
    {"rules/item/item_upgrade.cpp", "runtime/display/hud.h"},
    {"rules/item/item_values.cpp", "runtime/display/actor_view.h"},
    {"rules/item/spell_line.cpp", "runtime/game_runtime.h"},
    {"rules/item/spell_line.cpp", "runtime/operations/operation_table.h"},
    {"rules/structure/structure.cpp", "runtime/display/display.h"},
    {"rules/structure/structure.cpp", "runtime/display/hud.h"},
    {"rules/structure/structure.cpp", "runtime/display/map_view.h"},
    {"rules/structure/structure.cpp", "runtime/display/structure_view.h"},
    {"rules/structure/structure.cpp", "runtime/game_runtime.h"},
    {"rules/structure/structure_loot.cpp", "runtime/display/display.h"},
    {"rules/structure/structure_loot.cpp", "runtime/display/hud.h"},
    {"rules/structure/structure_loot.cpp", "runtime/display/item_view.h"},
    {"rules/structure/structure_loot.cpp", "runtime/display/stage.h"},
    {"rules/structure/structure_loot.cpp", "runtime/display/structure_view.h"},
    {"rules/structure/structure_loot.cpp", "runtime/game_runtime.h"},
    {"rules/structure/structure_services.cpp", "runtime/display/actor_view.h"},
    {"rules/structure/structure_services.cpp", "runtime/display/display.h"},
    {"rules/structure/structure_services.cpp", "runtime/display/hud.h"},
    {"rules/structure/structure_services.cpp", "runtime/display/item_view.h"},
    {"rules/structure/structure_services.cpp", "runtime/display/structure_view.h"},
    {"rules/structure/structure_services.cpp", "runtime/game_runtime.h"},
    {"rules/structure/structure_use.cpp", "runtime/display/actor_view.h"},
    {"rules/structure/structure_use.cpp", "runtime/display/display.h"},
    {"rules/structure/structure_use.cpp", "runtime/display/hud.h"},
    {"rules/structure/structure_use.cpp", "runtime/display/structure_view.h"},
    {"rules/structure/structure_use.cpp", "runtime/game_runtime.h"},
    {"rules/tables/enchant_table.h", "runtime/operations/operation_id.h"},
    {"rules/tables/item_table.h", "runtime/operations/operation_id.h"},
    {"rules/tables/skill_table.h", "runtime/operations/operation_id.h"},
    {"rules/tables/structure_table.h", "runtime/operations/operation_id.h"},
    {"state/account.cpp", "rules/item/item.h"},
    {"state/account.cpp", "rules/tables/item_table.h"},
    {"state/account.cpp", "rules/tables/recipe_table.h"},
    {"state/account_record.cpp", "rules/tables/hero_class_table.h"},
    {"state/account_record.cpp", "rules/tables/item_table.h"},
    {"state/account_record.h", "rules/hero/hero_class.h"},
    {"state/account_record.h", "rules/item/recipe_id.h"},
    {"state/account_record.h", "rules/item/rune_type.h"},
    {"state/achievement.cpp", "rules/tables/item_table.h"},
    {"state/floor_lists.cpp", "rules/creature/actor.h"},
    {"state/floor_lists.cpp", "rules/gas/gas.h"},
    {"state/floor_lists.cpp", "rules/item/item.h"},
    {"state/floor_lists.cpp", "rules/tables/item_table.h"},
    {"state/floor_lists.cpp", "runtime/game_runtime.h"},
    {"state/game_data.cpp", "rules/hero/player.h"},
    {"state/game_data.cpp", "runtime/generator/room_type.h"},
    {"state/game_data.h", "rules/hero/hero_class.h"},
    {"state/game_data.h", "rules/item/item_type.h"},
    {"state/game_data.h", "rules/item/recipe_id.h"},
    {"state/game_data.h", "rules/item/recipe_info.h"},
    {"state/game_data.h", "rules/tables/appearance_table.h"},
    {"state/game_data_knowledge.cpp", "rules/item/item.h"},
    {"state/game_data_knowledge.cpp", "rules/item/item_markup.h"},
    {"state/game_data_knowledge.cpp", "rules/tables/actor_kind_table.h"},
    {"state/game_data_knowledge.cpp", "rules/tables/item_table.h"},
    {"state/game_data_knowledge.cpp", "rules/tables/structure_table.h"},
    {"state/game_data_record.cpp", "rules/hero/player.h"},
    {"state/game_data_rolls.cpp", "rules/item/item_draws.h"},
    {"state/game_data_rolls.cpp", "rules/tables/recipe_table.h"},
    {"state/ground_level_data.cpp", "rules/creature/actor.h"},
    {"state/ground_level_data.cpp", "rules/structure/structure.h"},
    {"state/ground_level_data.cpp", "runtime/game_runtime.h"},
    {"state/ground_level_data.h", "runtime/grid/tile_type.h"},
    {"state/item_identified_list.h", "rules/item/item_type.h"},
    {"state/memory_box.cpp", "rules/tables/item_table.h"},
    {"state/memory_box.cpp", "rules/tables/recipe_table.h"},
    {"state/memory_box.h", "rules/item/item_type.h"},
    {"state/object_factory.cpp", "rules/creature/monster.h"},
    {"state/object_factory.cpp", "rules/gas/gas.h"},
    {"state/object_factory.cpp", "rules/hero/player.h"},
    {"state/object_factory.cpp", "rules/item/bag.h"},
    {"state/object_factory.cpp", "rules/item/item.h"},
    {"state/object_factory.cpp", "rules/structure/structure.h"},
    {"state/progress_info.cpp", "rules/item/item.h"},
    {"state/progress_info.cpp", "rules/tables/item_table.h"},
};

// Plain text comparison from the start of the path, without looking at the disk. An empty list of
// prefixes matches nothing.
bool startsWithAny(const std::string& path, const Prefixes& prefixes) {
    return std::ranges::any_of(prefixes, [&](const std::string& prefix) { return path.starts_with(prefix); });
}

// Judges one source line by the tables alone. It knows nothing of `coreExceptions`, so an excused
// include still gets false here and the caller has to look it up. `file` must be relative to `src`
// with forward slashes, or no prefix in the tables will match it.
bool isAllowed(const std::string& file, const std::string& line) {
    const std::string directive = "#include ";
    // A line is judged only when it begins with exactly this text, `#include` and one space. Code,
    // comments and blank lines all pass.
    if (!line.starts_with(directive)) return true;
    // Skips the opening quote or bracket as well. For `#include <SDL.h>` the directive is nine
    // characters long, so the text from the eleventh on is kept, `SDL.h>`. The closing mark stays
    // on the end, which does no harm as only the beginning is compared.
    const std::string included = line.substr(directive.size() + 1);

    // An angle bracket means an outside header. It is refused only if it starts with a key of
    // `libraries` and the file lies outside the folders listed there; a header that matches no
    // key, such as `<vector>`, is allowed everywhere. `SDL.h` from `ui/hud/ui_layer.cpp` matches
    // the key `SDL`, finds no `ui/` among its folders and is refused.
    if (line[directive.size()] == '<') {
        return std::ranges::all_of(libraries, [&](const auto& library) {
            return !included.starts_with(library.first) || startsWithAny(file, library.second);
        });
    }
    // For our own headers the default is the other way round: something must permit the include.
    // No key of `layers` is the beginning of another, so at most one row applies to a file. A file
    // whose folder has no row may include none of our headers, and a header named without its
    // folder, as in `"node.h"`, is refused as well. A new top-level folder therefore needs a row
    // before its files can include anything of ours.
    return std::ranges::any_of(layers, [&](const auto& layer) {
        return file.starts_with(layer.first) && startsWithAny(included, layer.second);
    });
}

/// The header that a line of our own code includes, or nothing for any other line.
std::optional<std::string> ownHeader(const std::string& line) {
    const std::string directive = "#include \"";
    // Lines with angle brackets end here with nothing, so a misplaced library can never be excused
    // by the list of exceptions.
    if (!line.starts_with(directive)) return std::nullopt;
    const auto end = line.find('"', directive.size());
    // Without a closing quote there is no header name to look up, and the caller reports the line
    // as a failure.
    if (end == std::string::npos) return std::nullopt;
    return line.substr(directive.size(), end - directive.size());
}

// Tries the rules on known examples first, then applies them to the real tree. The examples use
// fatal assertions: if `isAllowed` itself misjudges, the walk is not started, as its findings
// would mean nothing.
TEST(Includes, PointOneWay) {
    ASSERT_FALSE(isAllowed("rules/item/item.h", R"(#include "engine/scene/node.h")"));
    ASSERT_FALSE(isAllowed("ui/hud/ui_layer.cpp", "#include <SDL.h>"));
    ASSERT_FALSE(isAllowed("rules/gas/gas.cpp", R"(#include "runtime/grid/grid.h")"));
    // This very pair stands in `coreExceptions` and is still refused, which shows that the
    // exceptions do not soften the rule itself.
    ASSERT_FALSE(isAllowed("state/account.cpp", R"(#include "rules/item/item.h")"));
    ASSERT_TRUE(isAllowed("rules/item/item.cpp", R"(#include "state/game_data.h")"));
    ASSERT_TRUE(isAllowed("runtime/rest.cpp", R"(#include "rules/hero/player.h")"));
    // Looks for the first neighbours where the left is greater than or equal to the right, so both
    // a wrong order and a duplicate are caught. It has to be fatal, because the binary search
    // below is only valid on a sorted list. The order is by character: `state/account.cpp` comes
    // before `state/account_record.cpp`, since a dot sorts before an underscore.
    ASSERT_TRUE(std::ranges::adjacent_find(coreExceptions, std::greater_equal{}) == coreExceptions.end())
        << "keep the exceptions sorted, each once";

    // The exceptions met during the walk. Being a set, it holds an entry once even if a file
    // repeats the include.
    std::set<Include> needed;
    const fs::path sources = fs::path(VORTHANE_SOURCE_DIR) / "src";
    for (const auto& entry : fs::recursive_directory_iterator(sources)) {
        if (!entry.is_regular_file()) continue;
        // Cuts off the path up to `src`, leaving for example `rules/gas/gas.cpp`, the form used in
        // both tables and in the exceptions. Assigning a path to a string like this relies on a
        // platform whose native paths are made of `char`.
        const std::string file = entry.path().lexically_relative(sources);
        std::ifstream in(entry.path());
        for (std::string line; std::getline(in, line);) {
            if (isAllowed(file, line)) continue;
            const auto header = ownHeader(line);
            // `rules/gas/gas.cpp` with `runtime/game_runtime.h` is refused by the layers, found
            // here and noted as needed. The same file with `runtime/grid/grid.h` has no entry and
            // falls through to the failure.
            if (header && std::ranges::binary_search(coreExceptions, Include{file, *header})) {
                needed.insert({file, *header});
                continue;
            }
            // Not fatal, so one run reports all the offending lines and not just the first.
            ADD_FAILURE() << file << ": " << line;
        }
    }
    // The reverse check. An entry goes stale when the include is removed, but also when the file
    // is renamed or deleted, or when the layers come to permit the include, since only refused
    // lines are recorded as needed.
    for (const auto& exception : coreExceptions) {
        EXPECT_TRUE(needed.contains(exception))
            << exception.file << " no longer includes " << exception.header << ": remove it from the exceptions";
    }
}

}  // namespace
}  // namespace vorthane
