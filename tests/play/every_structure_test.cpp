#include "play/game_driver.h"
#include "rules/tables/structure_table.h"
#include "runtime/display/structure_view.h"
#include "support/enums.h"

namespace vorthane {
namespace {

/// Longer than any structure's animation.
constexpr float animationSeconds = 1.5F;

/// The driver fails a test in which a layout, a picture, a skeleton or an animation is missing.
struct EveryStructure : testing::TestWithParam<int> {
    EveryStructure() { game.startRunOn({"#####", "#...#", "#.@.#", "#...#", "#####"}); }

    /// Uses a structure as the hero, and declines whatever it offers.
    void use(Structure& structure) {
        if (structure.info().requiredItem != ItemType::None) TestFloor::give(structure.info().requiredItem);
        if (structure.isActivatable(false)) structure.activate(TestFloor::hero());
        game.advance(animationSeconds);
        if (game.topWindow()) game.backKey();
        game.advance(animationSeconds);
    }

    GameDriver game;
};

/// The others are drawn by the walls or by a skeleton.
bool hasLayouts(StructureKind kind) {
    using enum StructureKind;
    return !isOneOf(kind, SecretDoor, Shop, AnimatedFigure);
}

TEST_P(EveryStructure, IsDrawnFreshUsedAndBurnt) {
    const StructureKind kind{GetParam()};
    Structure& structure = TestFloor::addStructure({3, 2}, kind);
    ASSERT_NE(structure.sprite, nullptr);
    if (structure.isHidden()) structure.setFound();

    use(structure);

    // A use that needs an offering has been declined, so its ending is played here.
    if (hasLayouts(kind)) structure.view().animateActivation(false);
    game.advance(animationSeconds);
    if (isOneOf(kind, StructureKind::Door, StructureKind::KeyDoor, StructureKind::IronDoor, StructureKind::Lever)) {
        structure.view().animateCloseDoor();
    }
    // A flame that dies out burns whatever stands on its cell, combustible or not.
    if (hasLayouts(kind) || structure.info().combustible) structure.view().animateBurn(false);
    game.advance(animationSeconds);
}

INSTANTIATE_TEST_SUITE_P(Kinds, EveryStructure, testing::Range(0, structureKindCount));

}  // namespace
}  // namespace vorthane
