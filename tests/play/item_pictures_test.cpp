// That the content holds every picture that the tables name, in the skeleton that has to show it.

#include <gmock/gmock.h>

#include "play/arena.h"
#include "rules/item/item.h"
#include "rules/tables/appearance_table.h"
#include "rules/tables/buff_type_table.h"
#include "rules/tables/item_table.h"
#include "rules/tables/skill_table.h"
#include "state/text_data_manager.h"
#include "ui/hud/buff_row.h"
#include "ui/hud/magic_icon.h"
#include "ui/popup/ui_common.h"

namespace vorthane {
namespace {

class ItemPicturesTest : public Arena {
protected:
    ItemPicturesTest() { enter(); }

    static std::unique_ptr<KTRSpineAnimation> itemSkeleton() {
        return KTRSpineAnimation::createWithFile("item.json", "item.atlas");
    }

    // A picture that cannot be found is recorded as a problem, so this also catches lookups whose
    // return value a test ignores.
    void expectNothingMissing() { EXPECT_THAT(game.problems.take(), testing::IsEmpty()); }
};

TEST_F(ItemPicturesTest, EveryItemAndAppearanceShowsOnTheFloorAndInASlot) {
    std::vector<std::string> pictures;
    for (const ItemRow& row : itemRows()) {
        pictures.push_back(getText(row.image));
        pictures.emplace_back(Item::getItemBackFilename(row.type));
    }
    // Elder scrolls have no count of their own and run through as many rows as the ordinary
    // scrolls.
    for (const auto& [kind, count] : {std::pair{AppearanceKind::Potion, potionAppearanceCount},
                                      std::pair{AppearanceKind::Scroll, scrollAppearanceCount},
                                      std::pair{AppearanceKind::ElderScroll, scrollAppearanceCount}}) {
        for (int row = 0; row < count; ++row) pictures.push_back(getText(appearanceRow(kind, row).image));
    }

    const auto onFloor = itemSkeleton();
    const auto inSlot = createSpineIcon(ItemType::Gold);
    // Each picture is tried in two skeletons, because the floor and the slot have separate
    // attachments under different slot names, "item" and "icon_item".
    for (const std::string& picture : pictures) {
        EXPECT_TRUE(onFloor->setAttachment("item", picture));
        EXPECT_TRUE(inSlot->setAttachment("icon_item", picture));
    }
    expectNothingMissing();

    // A counter-check: an unknown name has to leave exactly one problem. Otherwise the check above
    // would pass even if nothing were ever recorded.
    onFloor->setAttachment("item", "item_never_drawn");
    EXPECT_THAT(game.problems.take(), testing::SizeIs(1));
}

TEST_F(ItemPicturesTest, NoTwoThingsShareAPicture) {
    // A spell and its scrolls are one thing by one name.
    std::map<std::string, std::string> nameOf;
    for (const ItemRow& row : itemRows()) {
        // A recipe is drawn as its product on a blueprint, and a creature's own spell as the spell that it casts.
        if (Item::isRecipeByItemType(row.type) || (row.learnable && !row.discoverable)) continue;
        // emplace keeps the first name stored for a picture and returns that entry. If one picture
        // comes with the names A, A and B, the second row passes and the third fails against A.
        const auto drawn = nameOf.emplace(getText(row.image), getText(row.name)).first;
        EXPECT_EQ(drawn->second, getText(row.name)) << drawn->first;
    }
}

TEST_F(ItemPicturesTest, EverySpellSkillBuffAndCountHasItsGlyph) {
    const auto icon = makeMagicIcon("");
    // The result is dropped on purpose: a failed lookup shows up in expectNothingMissing at the
    // end. TextId::None means that a row has no icon, so it is skipped.
    const auto show = [&icon](TextId picture) {
        if (picture != TextId::None) icon->setAttachment("icon", getText(picture));
    };
    for (const ItemRow& row : itemRows()) {
        if (row.learnable) show(row.image);
    }
    for (int skill = 0; skill < skillCount; ++skill) show(skillRow(static_cast<SkillId>(skill)).icon);
    for (int buff = 0; buff < buffTypeCount; ++buff) show(buffTypeRow(static_cast<BuffType>(buff)).icon);

    // Runs from 0 to 1000 inclusive, 101 values. The three parts are looked up for each of them,
    // so even a count of 0 needs a name that exists for every part.
    for (int turns = 0; turns <= 1000; turns += 10) {
        const TurnDigits digits = TurnDigits::of(turns);
        EXPECT_TRUE(icon->setAttachment("turn_10", digits.tens));
        EXPECT_TRUE(icon->setAttachment("turn_01", digits.upToFive));
        EXPECT_TRUE(icon->setAttachment("turn_06", digits.beyondFive));
    }
    // The points are characters so that + appends them to the string, as in "icon_debuff_num_3".
    for (const char points : {'1', '2', '3', '4', '5'}) {
        EXPECT_TRUE(icon->setAttachment("curse_num", std::string("icon_debuff_num_") + points));
    }
    expectNothingMissing();
}

TEST_F(ItemPicturesTest, EveryLandingSoundsOnce) {
    for (const char* landing :
         {"ani_drop_equip", "ani_drop_armor", "ani_drop_consume", "ani_drop_scroll", "ani_drop_coin",
          "ani_throw_end_equip", "ani_throw_end_armor", "ani_throw_end_con", "ani_throw_end_scroll"}) {
        // A new skeleton and a new list for each landing keep the events of one from being counted
        // for the next.
        const auto item = itemSkeleton();
        std::vector<std::string> events;
        // The listener has to be in place first: no time passes after the animation is set, so the
        // event must arrive during that very call.
        item->setEventListener([&events](const std::string& event) { events.push_back(event); });
        item->setFinalFrameAnimation(0, landing);
        EXPECT_THAT(events, testing::ElementsAre("soundFX")) << landing;
    }
    expectNothingMissing();
}

}  // namespace
}  // namespace vorthane
