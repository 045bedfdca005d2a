/*
 * Draws small mazes as text, runs the path finder over them and checks the resulting MapPath, then
 * checks separately how a walker is led along such a path. Maze is both the map that the finder
 * questions and the owner of finder and path, so results carry over from one search to the next.
 */
#include <string_view>

#include <gmock/gmock.h>

#include "rules/path/path_finder.h"

namespace vorthane {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

/// '#' is impassable, '!' costly.
class Maze : public PathFinderWalkableReader {
public:
    // The finder receives *this before rows_ is built, so its constructor must not ask isWalkable
    // yet. The width comes from the first row, which means there must be one and the others must
    // be as long. Rows are views and need text that outlives the maze, as literals do.
    Maze(std::initializer_list<std::string_view> rows)
        : finder(static_cast<int>(rows.begin()->size()), static_cast<int>(rows.size()), *this), rows_(rows) {}

    int isWalkable(Cell cell, Cell, const Actor*) const override {
        const char symbol = rows_[cell.y][cell.x];
        if (symbol == '#') return WalkCost::impassable;
        return symbol == '!' ? WalkCost::costly : WalkCost::free;
    }

    PathStatus search(Cell from, Cell to) { return finder.findPath(path, from, to); }

    PathFinder finder;
    MapPath path;

private:
    std::vector<std::string_view> rows_;
};

// The step from {1, 0} to {2, 1} passes diagonally between two impassable cells, and the start {0,
// 0} is not among the points.
TEST(PathFinder, LeavesOutTheStartAndCutsCorners) {
    Maze maze{"..#", "##."};
    EXPECT_EQ(maze.search({0, 0}, {2, 1}), PathStatus::Following);
    EXPECT_THAT(maze.path.points, ElementsAre(Cell{1, 0}, Cell{2, 1}));
}

// The detour along the bottom row takes six steps against four straight across, and is still
// preferred. Blocking {2, 2} leaves the costly cell as the only way through.
TEST(PathFinder, TakesACostlyCellOnlyWithoutADetour) {
    Maze open{"..!..", ".###.", "....."};
    open.search({0, 0}, {4, 0});
    EXPECT_THAT(open.path.points, Not(Contains(Cell{2, 0})));

    Maze shut{"..!..", ".###.", "..#.."};
    shut.search({0, 0}, {4, 0});
    EXPECT_THAT(shut.path.points, Contains(Cell{2, 0}));
}

// The same request is answered in two ways, depending on the search before it, because path is
// kept between searches.
TEST(PathFinder, ASearchForTheOwnCellFailsOnlyAfterAFailedSearch) {
    Maze maze{"..#."};
    EXPECT_EQ(maze.search({0, 0}, {0, 0}), PathStatus::Following);
    EXPECT_EQ(maze.search({0, 0}, {3, 0}), PathStatus::NoPath);
    EXPECT_EQ(maze.path.count(), 0);
    EXPECT_EQ(maze.search({0, 0}, {0, 0}), PathStatus::NoPath);
}

TEST(PathFinder, KeepsWorkingWhenItsMarksStartOver) {
    Maze maze{"..."};
    // A single finder serves all the searches, since the point is the state it carries along.
    // ASSERT stops at the first failure instead of reporting every one after it.
    for (int search = 0; search < 500'010; ++search) {
        ASSERT_EQ(maze.search({0, 0}, {2, 0}), PathStatus::Following);
    }
}

TEST(MapPath, AdvancesOnlyOnceTheWalkerHasReachedTheStep) {
    MapPath path{.points = {{1, 0}, {2, 0}}, .currentStep = 0, .status = PathStatus::Following};
    path.readPath({0, 0});
    path.readPath({0, 0});
    // The extra parentheses keep the macro from splitting its arguments at the comma inside the
    // braces.
    EXPECT_EQ(path.current, (Cell{1, 0}));
    path.readPath({1, 0});
    EXPECT_EQ(path.current, (Cell{2, 0}));
    EXPECT_EQ(path.status, PathStatus::Following);
    path.readPath({2, 0});
    EXPECT_EQ(path.status, PathStatus::Arrived);
}

}  // namespace
}  // namespace vorthane
