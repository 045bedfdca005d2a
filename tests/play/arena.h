#pragma once

#include <sstream>

#include <gtest/gtest.h>

#include "play/game_driver.h"
#include "rules/hero/player.h"
#include "rules/item/item.h"
#include "rules/tables/actor_kind_table.h"
#include "runtime/game_runtime.h"
#include "support/enums.h"
#include "view/creature/actor_sprite.h"
#include "view/map/dungeon_view.h"

namespace vorthane {

/// A plain room in the real game, for playing single actions out to their end.
class Arena : public testing::Test {
protected:
    static constexpr int toughHp = 4000;
    static constexpr Cell heroCell{5, 5};
    static constexpr Cell nextCell{6, 5};
    static constexpr Cell farCell{8, 5};

    /// Starts afresh, with a hero who survives whatever happens and can afford it.
    void enter(HeroClassId heroClass = HeroClassId::Warrior, const TestFloor::Picture& room = TestFloor::plainRoom()) {
        game.startRunOn(room, heroClass);
        toughen(hero());
        hero().energy = toughHp;
    }

    static Player& hero() { return TestFloor::hero(); }
    static GameRuntime& runtime() { return TestFloor::runtime(); }
    static void toughen(Actor& actor) { actor.stats.hp = actor.stats.hpMax = toughHp; }

    static Actor& addFoe(Cell cell, ActorKind kind = ActorKind::CellarRat) {
        Actor& foe = TestFloor::addMonster(cell, kind);
        // Its loot includes the spell or the weapon that it fights with.
        if (kind != ActorKind::CellarRat) foe.createDropItem();
        toughen(foe);
        runtime().redrawFieldOfView();
        return foe;
    }

    /// A foe that neither moves, dodges nor strikes back.
    static Actor& addDummy(Cell cell) {
        Actor& dummy = addFoe(cell);
        dummy.stats.apMove = dummy.stats.apAttack = dummy.stats.apOther = toughHp;
        dummy.stats.dodge = dummy.stats.defence = 0;
        return dummy;
    }

    static Item& wield(ItemType type) {
        Item& item = TestFloor::give(type);
        hero().equipItem(item);
        return item;
    }

    /// Lets the command just given run until the next one is wanted, and checks that nothing is left over from it.
    void playTurn() {
        runtime().progressAct();
        const auto isOver = [this] {
            // The hero's greatest hit points are worked out afresh every turn.
            if (hero().stats.hp > 0) toughen(hero());
            if (game.topWindow()) game.backKey();
            return game.canCommandHero();
        };
        ASSERT_TRUE(game.runUntil(isOver)) << "the turn never ended:\n" << describeTurn();
        expectAllAtRest();
    }

    std::string describeTurn() const {
        std::ostringstream text;
        text << "paused " << runtime().paused << ", hero's command " << hero().commandAcceptable << '\n';
        for (const Actor* actor : runtime().getActors()) {
            text << actor->kindRow().skeleton << ": hp " << actor->stats.hp << ", points " << actor->actionPoints
                 << ", plan " << toInt(actor->actionCode) << ", state " << toInt(actor->actionState) << ", showing "
                 << toInt(actor->sprite().currentAction) << ", busy " << actor->isAnimating() << '\n';
        }
        return text.str() + game.visibleText();
    }

    void expectAllAtRest() {
        constexpr float longestSlide = 0.5F;
        game.advance(longestSlide);
        for (const Actor* actor : runtime().getActors()) {
            SCOPED_TRACE(actor->kindRow().skeleton);
            EXPECT_FALSE(actor->isAnimating());
            EXPECT_FALSE(actor->sprite().usedItem);
            EXPECT_EQ(actor->sprite().targetSprite, nullptr);
            const engine::Vec2 place = DungeonView::getCreaturePosition(actor->cell, actor->isAirborne());
            EXPECT_LT((ActorSprite::of(*actor)->figure().position() - place).length(), 1) << "not on its cell";
        }
        EXPECT_THAT(game.problems.take(), testing::IsEmpty());
    }

    GameDriver game;
};

}  // namespace vorthane
