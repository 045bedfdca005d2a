// Getting from cell to cell: walking, being knocked back, and falling from the floor above.

#include <cmath>

#include "engine/action/actions.h"
#include "rules/creature/actor.h"
#include "rules/creature/moving.h"
#include "rules/path/walk_cost.h"
#include "runtime/game_runtime.h"
#include "view/creature/actor_sprite.h"
#include "view/creature/animation_table.h"
#include "view/map/dungeon_view.h"
#include "view/map/map_geometry.h"
#include "view/timed_actions.h"

namespace vorthane {
namespace {

namespace act = engine::act;
using engine::ActionPtr;
using engine::Vec2;

/// How far into a step the ground changes underfoot, and the share of it spent stepping over that edge.
constexpr float walkSplit = 0.6F;
constexpr float edgeShare = 0.2F;
constexpr float slideEasing = 5;

constexpr float fallHeight = 1200;
constexpr float fallSlowness = 1.2F;

/// One leg of a move. It may start or end off its cells, at a corner that is being cut.
struct Leg {
    Cell from;
    Cell to;
    Vec2 start = toPoint(from);
    Vec2 end = toPoint(to);
};

ActionPtr getMoveSlide(Actor& actor, CreatureFigure& figure, const Leg& leg, float split, float seconds) {
    const float fromDepth = DungeonView::getCreatureYOffset(leg.from, actor.isAirborne());
    const float toDepth = DungeonView::getCreatureYOffset(leg.to, actor.isAirborne());
    const auto point = [&](float along, float depth) {
        const Vec2 onFloor = convertToViewPosition(leg.start * (1 - along) + leg.end * along);
        return onFloor + Vec2{0, creatureFootHeight - depth};
    };
    const auto move = [&](float share, float along, float depth) {
        return MoveWZTo::create(seconds * share, point(along, depth));
    };
    const auto enter = [&actor, &figure, to = leg.to] {
        resolveStepOnto(actor, to);
        figure.setShadow(shadowOn(to, actor.isAirborne()));
    };

    const GameRuntime& runtime = GameRuntime::getInstance();
    const float rest = 1 - split;
    if (fromDepth == toDepth) return act::sequence(move(0.5F, 0.5F, toDepth), enter, move(0.5F, 1, toDepth));
    if (std::abs(fromDepth - toDepth) == waterDepth) {
        return act::sequence(move(split - edgeShare, rest, fromDepth), move(edgeShare, split, toDepth), enter,
                             move(rest, 1, toDepth));
    }
    if (runtime.getTileType(leg.to) == TileType::Chasm) {
        const int behindFloor = flatZOrder(convertToViewPosition(leg.to).y);
        return act::sequence(move(split - edgeShare, rest, fromDepth), move(edgeShare, split, fromDepth), enter,
                             MoveWZTo::create(seconds * rest, point(1, toDepth), false, behindFloor));
    }
    if (isStairs(runtime.getTileType(leg.from))) {
        return act::sequence(move(0.55F, 0.5F, toDepth), enter, move(0.45F, 1, toDepth));
    }
    return act::sequence(move(0.45F, 0.5F, fromDepth), enter, move(0.55F, 1, toDepth));
}

/// The neighbour to go round by, when a diagonal step passes one blocked corner; otherwise `noCell`.
Cell findWayRoundCorner(const Actor& walker, Cell to) {
    const Cell from = walker.cell;
    if (walker.isAirborne() || std::abs(to.x - from.x) != 1 || std::abs(to.y - from.y) != 1) return noCell;

    const auto isFree = [&](Cell cell, Cell before) {
        return GameRuntime::getInstance().isWalkable(cell, before, WalkRules{.actor = &walker}) == WalkCost::free;
    };
    const Cell alongY{from.x, to.y};
    const Cell alongX{to.x, from.y};
    if (isFree(alongY, from) == isFree(alongX, from)) return noCell;
    const Cell open = isFree(alongY, from) ? alongY : alongX;
    return isFree(to, open) ? open : noCell;
}

ActionPtr getWalk(Actor& walker, CreatureFigure& figure, Cell to, float seconds) {
    const Cell from = walker.cell;
    const Cell by = findWayRoundCorner(walker, to);
    if (by == noCell) return getMoveSlide(walker, figure, {from, to}, walkSplit, seconds);

    const Vec2 corner = (toPoint(from) + toPoint(by) + toPoint(to)) / 3;
    return act::sequence(getMoveSlide(walker, figure, {.from = from, .to = by, .end = corner}, walkSplit, seconds / 2),
                         getMoveSlide(walker, figure, {.from = by, .to = to, .start = corner}, walkSplit, seconds / 2));
}

}  // namespace

void ActorSprite::startWalk(Cell to) {
    play(actionAnimation(actor_, ActionCode::Move), true);
    if (hero() && !actor_.isAirborne() && GameRuntime::getInstance().getTileType(to) == TileType::Chasm) {
        skeleton().addAnimation(0, Animation::fall, true, actionSeconds_ * walkSplit * skeleton().timeScale());
    }

    // The walk is timed apart from its slide, which a knock-back may replace.
    figure().runTagged(slideTag, getWalk(actor_, figure(), to, actionSeconds_));
    wait(actionSeconds_);
}

void ActorSprite::slideFrom(Cell from) {
    constexpr float slideShare = 0.6F;
    constexpr float standShare = 0.3F;
    slideToCell(from, 0.7F, slideShare);
    // Being thrown back puts an end to what the creature was doing, once it has found its feet.
    if (performance_ && !isDown_) cutShort((slideShare + standShare) * actor_.getActionDuration() * timeScale_);
}

/// `share` is of the length of one action.
void ActorSprite::slideToCell(Cell from, float split, float share) {
    knockbackFrom = noCell;
    const float seconds = actor_.getActionDuration() * share * timeScale_;
    figure().runTagged(slideTag,
                       act::easeOut(getMoveSlide(actor_, figure(), {from, actor_.cell}, split, seconds), slideEasing));
}

void ActorSprite::showKnockBacks() {
    for (const Actor* actor : GameRuntime::getInstance().getActors()) {
        ActorSprite* sprite = of(*actor);
        if (sprite && sprite->knockbackFrom != noCell) sprite->slideToCell(sprite->knockbackFrom, walkSplit, 0.3F);
    }
}

void ActorSprite::fallAction(float duration) {
    begin(ActionCode::None, noCell);
    prepare(ActionCode::None, duration, noCell);
    play(Animation::fall, true);
    figure().lift().setPosition(0, fallHeight).run(act::moveTo(duration * fallSlowness, {}));

    wait(duration * fallSlowness, [this, duration] {
        setDecHP(resolveFall(actor_));
        flinch(ActionCode::Hurt, duration, noCell);
    });
}

}  // namespace vorthane
