/*
 * Pins the game's behaviour: the current floors and bot runs are turned into lines, and pin
 * compares them with the files kept in the catalog folder, or rewrites those files when
 * writingCatalog is set. The checks on the number of lines come before pin and end the test, so a
 * list of the wrong length never replaces a file. The CatalogComparison tests try compareCatalog
 * by itself on small lists.
 */
#include <gmock/gmock.h>

#include "catalog/catalog_file.h"
#include "catalog/catalog_options.h"
#include "catalog/floor_catalog.h"
#include "catalog/run_catalog.h"
#include "fixtures/save_folder.h"

namespace vorthane {
namespace {

using testing::IsEmpty;

/// The bot's games run side by side, each in a process of its own.
constexpr int botJobs = 2;

std::string catalogPath(std::string_view file) {
    return std::string(VORTHANE_CATALOG_DIR) + '/' + std::string(file);
}

/// Compares the lines with the catalog's file, or with `--write` replaces the file by them.
void pin(std::string_view file, std::string_view header, const std::vector<std::string>& now) {
    const std::string path = catalogPath(file);
    if (writingCatalog()) {
        ASSERT_TRUE(writeCatalog(path, header, now)) << "cannot write " << path;
        return;
    }
    const std::optional<std::vector<std::string>> pinned = readCatalog(path);
    if (!pinned) FAIL() << "cannot read " << path << "; scripts/catalog makes it";
    // A catalog without games is told once here, not as one missing line for each game.
    ASSERT_THAT(*pinned, testing::Not(IsEmpty())) << path << " holds no games";

    // Each difference is a failure of its own that does not stop the test, so one run shows them
    // all, and the summary with its advice comes last.
    const std::vector<std::string> differences = compareCatalog(*pinned, now);
    for (const std::string& difference : differences) ADD_FAILURE() << difference;
    if (!differences.empty()) {
        ADD_FAILURE() << differences.size() << " of " << now.size() << " games differ from " << path
                      << ". If the change is meant, run scripts/catalog and say in the commit which games changed "
                         "and why.";
    }
}

TEST(Catalog, Floors) {
    std::vector<std::string> lines;
    {
        // The save folder is needed only while the floors are made; the lines are declared outside
        // the block because they outlive it.
        SaveFolder folder;
        lines = describeCatalogFloors();
    }
    // Four runs in two modes with 30 floors each make 240 lines.
    ASSERT_EQ(lines.size(), floorCatalogRuns.size() * floorCatalogModes.size() * floorsInRun);
    // A floor that was not generated fails the test but does not end it, so the comparison, or the
    // writing with `--write`, still takes place.
    for (const std::string& line : lines) EXPECT_THAT(line, testing::Not(testing::EndsWith("not generated")));
    pin("floors.txt",
        "seed, the run's class, mode, floor: digests of the terrain; and the count and digest of the furniture "
        "(kind, state, hidden, cell), the creatures (kind, level, cell) and the items (type, level, blessing, "
        "enchants, options, cell; chests' contents and creatures' loot included)",
        lines);
}

TEST(Catalog, Runs) {
    const RunCatalog runs = describeCatalogRuns(botJobs);
    ASSERT_EQ(runs.lines.size(), runCatalogGames.size());
    // As with the floors, a failed game does not keep the lines from pin, which shows how they
    // differ from the file.
    EXPECT_THAT(runs.failures, IsEmpty());
    pin("runs.txt",
        "class, seed: how the bot's first run of a new account in normal mode ended, the floor reached, the hero's "
        "level, the turns it took, and the killer",
        runs.lines);
}

struct ComparisonCase {
    // Becomes part of the test's name, so it may hold only letters, digits and underscores, and
    // must differ from case to case.
    std::string_view name;
    std::vector<std::string> pinned;
    std::vector<std::string> now;
    /// The first line of each difference, that names the game.
    std::vector<std::string> games;
};

class CatalogComparison : public testing::TestWithParam<ComparisonCase> {};

TEST_P(CatalogComparison, NamesEachGameThatDiffers) {
    const ComparisonCase& example = GetParam();
    std::vector<std::string> games;
    for (const std::string& difference : compareCatalog(example.pinned, example.now)) {
        // A difference is a paragraph that begins with the key, so the text before the first line
        // break names the game: "a 2\n  catalog: ..." gives "a 2".
        games.push_back(difference.substr(0, difference.find('\n')));
    }
    EXPECT_EQ(games, example.games);
}

// In "Repeated" the second "a 1: x" of the catalog is told as a repeat, while the first one
// matches the current line, so "a 1" is named once. In "Reordered" the keys find each other and
// nothing is told.
INSTANTIATE_TEST_SUITE_P(
    Cases, CatalogComparison,
    testing::Values(ComparisonCase{"Same", {"a 1: x", "a 2: y"}, {"a 1: x", "a 2: y"}, {}},
                    ComparisonCase{
                        "Changed", {"a 1: x", "a 2: y", "a 3: z"}, {"a 1: x", "a 2: Y", "a 3: Z"}, {"a 2", "a 3"}},
                    ComparisonCase{"ShorterCatalog", {"a 1: x"}, {"a 1: x", "a 2: y"}, {"a 2"}},
                    ComparisonCase{"EmptyCatalog", {}, {"a 1: x"}, {"a 1"}},
                    ComparisonCase{"NoLongerMade", {"a 1: x", "a 2: y"}, {"a 2: y"}, {"a 1"}},
                    ComparisonCase{"Repeated", {"a 1: x", "a 1: x"}, {"a 1: x"}, {"a 1"}},
                    ComparisonCase{"Reordered", {"a 2: y", "a 1: x"}, {"a 1: x", "a 2: y"}, {}}),
    [](const testing::TestParamInfo<ComparisonCase>& info) { return std::string(info.param.name); });

TEST(CatalogComparison, ShowsBothLines) {
    const std::vector<std::string> differences =
        compareCatalog({"seed 3 hard floor 7: terrain 01"}, {"seed 3 hard floor 7: terrain 02"});
    ASSERT_EQ(differences.size(), 1U);
    EXPECT_EQ(differences[0],
              "seed 3 hard floor 7\n  catalog: seed 3 hard floor 7: terrain 01\n  now:     seed 3 hard floor 7: "
              "terrain 02");
}

}  // namespace
}  // namespace vorthane
