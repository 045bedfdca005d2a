/*
 * Lists recipes by kind in two modes: one shows the unlocked recipes and marks those the hero can
 * craft now, the other shows recipes to study and marks those that can gain a level. Refreshing
 * goes through onTabChanged, which works out what is craftable or ready from the hero and the
 * account, then fills the tab badges and the rows. Tapping a row opens either the recipe's details
 * or the crafting screen. The crafting screen finds this list through getInstance and sets crafted
 * on it, which appeared reads to start a lesson.
 */
#include "ui/craft/ui_craft_list.h"

#include <algorithm>
#include <utility>

#include "rules/hero/player.h"
#include "rules/item/item.h"
#include "rules/tables/item_table.h"
#include "state/progress_info.h"
#include "state/text_format.h"
#include "support/enums.h"
#include "text/craft.h"
#include "text/rune_screens.h"
#include "ui/craft/recipe_look.h"
#include "ui/craft/ui_craft_item.h"
#include "ui/craft/ui_recipe_info.h"
#include "ui/hud/ui_layer.h"
#include "ui/popup/ui_common.h"
#include "ui/tutorial/ui_tutorial.h"
#include "view/ktr_spine_animation.h"

namespace vorthane {
namespace {

struct Tab {
    const char* button;
    const char* badge;
    TextId title;
};

/// By `RecipeKind`.
constexpr std::array<Tab, recipeKindCount> tabs{{
    {"tabButton1", "FileNode_1_0_0_0", Text::CraftTabGoods},
    {"tabButton2", "FileNode_1", Text::CraftTabWeapons},
    {"tabButton3", "FileNode_1_0", Text::CraftTabArmor},
    {"tabButton4", "FileNode_1_0_0", Text::CraftTabAccessories},
}};

constexpr int accessoriesPerCraft = 3;

/// How near the account is to owning a recipe. The list goes from the nearest to the farthest.
enum class Ownership { Owned, CopiesHeld, InBoxes, OutOfReach };

// The tests run from nearest to farthest, so an unlocked recipe counts as Owned even when copies
// of it are held too.
Ownership ownershipOf(RecipeId recipe) {
    const ProgressInfo& account = ProgressInfo::getInstance();
    if (Item::isUnlockedRecipe(recipe)) return Ownership::Owned;
    if (account.recipeCount[toIndex(recipe)] > 0) return Ownership::CopiesHeld;
    return account.recipeUnlockBits.getBit(toInt(recipe)) ? Ownership::InBoxes : Ownership::OutOfReach;
}

bool canLevelUp(RecipeId recipe) {
    const int grade = recipeRow(recipe).grade;
    if (grade == commonRecipeGrade) return false;

    const ProgressInfo& account = ProgressInfo::getInstance();
    // A number of zero or less is taken as no further level; without that test, holding no copies
    // would satisfy it. With 4 needed, 3 copies fail and 4 pass.
    const int needed = getRecipeLevelUpNum(grade, account.recipeLevel[toIndex(recipe)]);
    return needed > 0 && account.recipeCount[toIndex(recipe)] >= needed;
}

/// Counts the recipes of each kind that can gain a level, and notes that in the account.
std::array<int, recipeKindCount> markLevelUps() {
    std::array<int, recipeKindCount> counts{};
    for (int row = 0; row < recipeCount; ++row) {
        if (canLevelUp(RecipeId{row})) ++counts[toIndex(recipeRow(RecipeId{row}).kind)];
    }
    std::ranges::copy(counts, ProgressInfo::getInstance().recipeTabMarks.begin());
    return counts;
}

// Products without a class and thrown items need no base. Both accessory classes ask for three
// plain accessories, as many as the part slots in Workbench, and the rest ask for one item of the
// product's own class.
bool carriesBaseFor(const Player& hero, ItemType product) {
    if (product == ItemType::None) return true;
    switch (const ItemClassCode itemClass = itemRow(product).itemClass) {
        case ItemClassCode::None:
        case ItemClassCode::Thrown: return true;
        case ItemClassCode::Accessory:
        case ItemClassCode::CraftedAccessory: return hero.haveItemClass(ItemClassCode::Accessory, accessoriesPerCraft);
        default: return hero.haveItemClass(itemClass, 1);
    }
}

bool isCraftable(const Player& hero, RecipeId recipe) {
    const auto carries = [&hero](ItemType material, int count) {
        return material == ItemType::None || hero.haveItemNum(material) >= count;
    };
    const RecipeInfo info = Item::getRecipeItemInfo(recipe);
    return Item::isUnlockedRecipe(recipe) && carries(info.materialA, info.countA) &&
           carries(info.materialB, info.countB) && carriesBaseFor(hero, recipeRow(recipe).product);
}

/// By the floor that unlocks them, then by grade. The exchanges also fix the order of equals.
std::vector<RecipeId> recipesInOrder() {
    const auto key = [](RecipeId recipe) { return std::pair{recipeRow(recipe).unlockFloor, recipeRow(recipe).grade}; };
    std::vector<RecipeId> order;
    for (int row = 0; row < recipeCount; ++row) {
        RecipeId moving{row};
        // The new recipe swaps its way through the sorted list, and whatever is left in hand goes
        // to the end. With equal keys 5a and 5b in the list and a new 3, the 3 takes the place of
        // 5a, and 5a lands behind 5b. Equals can thus change places, so a stable sort here would
        // give another order.
        for (RecipeId& earlier : order) {
            if (key(moving) < key(earlier)) std::swap(moving, earlier);
        }
        order.push_back(moving);
    }
    return order;
}

std::vector<RecipeId> listedRecipes(RecipeKind kind, bool recipeBook) {
    std::vector<RecipeId> recipes = recipesInOrder();
    // The book leaves out recipes without a product, and the crafting list leaves out those not
    // yet unlocked.
    std::erase_if(recipes, [=](RecipeId recipe) {
        const RecipeRow& row = recipeRow(recipe);
        return row.kind != kind || (recipeBook ? row.product == ItemType::None : !Item::isUnlockedRecipe(recipe));
    });
    // The sort must be stable to keep the floor order inside each ownership group. In the crafting
    // list all recipes are Owned, so it changes nothing there.
    std::ranges::stable_sort(recipes, {}, ownershipOf);
    return recipes;
}

std::string describe(RecipeId recipe) {
    const RecipeRow& row = recipeRow(recipe);
    switch (ownershipOf(recipe)) {
        case Ownership::InBoxes: return getText(Text::FoundInBoxes);
        case Ownership::OutOfReach:
            // Floors are stored from zero: an unlockFloor of 4 reads as 5 on the screen.
            return SPRINTF2(row.notByFloor ? Text::UnlocksAtHardFloor : Text::UnlocksAtFloor, row.unlockFloor + 1);
        default: return Item::getRecipeDescriptionsByRecipeIndex(recipe, "    ", false);
    }
}

// Three recipes are settled by identity before the table row is looked at. Of the others, weapon
// and armor kinds become Artifact, and the Etc kind splits into Arrows for the three arrow
// products and Goods for whatever remains.
CraftCategory categoryOf(RecipeId recipe) {
    switch (recipe) {
        case RecipeId::PlainWeapon: return CraftCategory::PlainWeapon;
        case RecipeId::PlainArmor: return CraftCategory::PlainArmor;
        case RecipeId::Decompose: return CraftCategory::Breaking;
        default: break;
    }
    const RecipeRow& row = recipeRow(recipe);
    if (row.kind == RecipeKind::Accessory) return CraftCategory::Accessory;
    if (row.kind != RecipeKind::Etc) return CraftCategory::Artifact;
    return isOneOf(row.product, ItemType::WoodenArrow, ItemType::IronArrow, ItemType::StarIronArrow)
               ? CraftCategory::Arrows
               : CraftCategory::Goods;
}

// Goods add to no count, so their tab is the fallback when none of the other kinds can be made.
RecipeKind firstKindWithWork() {
    const CraftableRecipes craftable = UICraftList::countCraftable(false);
    for (const RecipeKind kind : {RecipeKind::Weapon, RecipeKind::Armor, RecipeKind::Accessory}) {
        if (craftable.counts[toIndex(kind)] > 0) return kind;
    }
    return RecipeKind::Etc;
}

}  // namespace

std::unique_ptr<UICraftList> UICraftList::create(CraftListMode mode) {
    return std::make_unique<UICraftList>(mode);
}

UICraftList* UICraftList::getInstance() {
    return uiLayer().findPopup<UICraftList>();
}

CraftableRecipes UICraftList::countCraftable(bool startTutorial) {
    CraftableRecipes craftable;
    const Player* hero = Player::getInstance();
    if (!hero) return craftable;

    for (int row = 0; row < recipeCount; ++row) {
        if (!isCraftable(*hero, RecipeId{row})) continue;
        // Goods get their bit here too, so their rows are marked as craftable although they add to
        // no count.
        craftable.rows.set(row);
        if (const RecipeKind kind = recipeRow(RecipeId{row}).kind; kind != RecipeKind::Etc) {
            ++craftable.counts[toIndex(kind)];
            ++craftable.total;
        }
    }
    if (startTutorial && craftable.total > 0 && uiLayer().popupCount() == 0) {
        uiLayer().getTutorial().startTutorial(TutorialContext::Craftable);
    }
    return craftable;
}

// Choosing the layout reads mode_, and rows_ searches layout_, so the members must stay declared
// in this order.
UICraftList::UICraftList(CraftListMode mode)
    : mode_(mode),
      layout_(addLayout(isRecipeBook() ? "list_menu_craft_info.csb" : "list_menu01.csb")),
      rows_(layout_.get<engine::ScrollView>("scrollView"), "buttonItem") {
    UILayer::setBackground(*this, true);
    ProgressInfo::getInstance().unlockByBestFloor();

    findTextAndSetText(layout_, "labelTitle", isRecipeBook() ? Text::RecipeBookTitle : Text::CraftListTitle);
    shiftToScreenEdge(bindButton(layout_, "buttonClose", [this] { onSystemBackKey(); }));
    for (int kind = firstTab(); kind < recipeKindCount; ++kind) {
        engine::Button& tab = bindButton(layout_, tabs[kind].button, [this, kind] { onTabChanged(RecipeKind{kind}); });
        findTextAndSetText(tab, "labelTab", tabs[kind].title);
    }
    onTabChanged(isRecipeBook() ? RecipeKind::Weapon : firstKindWithWork());
}

void UICraftList::onTabChanged(RecipeKind kind) {
    // Only a real change of tab scrolls to the top; a refresh of the same tab keeps the player's
    // place.
    if (std::exchange(currentTab_, kind) != kind) rows_.scrollToTop();

    // The book passes on an empty set, so its rows are not lit as craftable and take their mark
    // from canLevelUp instead.
    const CraftableRecipes craftable = isRecipeBook() ? CraftableRecipes{} : countCraftable(false);
    showTabs(isRecipeBook() ? markLevelUps() : craftable.counts);
    showRows(craftable);
}

void UICraftList::showTabs(const TabCounts& badges) {
    for (int kind = firstTab(); kind < recipeKindCount; ++kind) {
        findButton(layout_, tabs[kind].button).setEnabled(kind != toInt(currentTab_));

        engine::Node& badge = layout_.get(tabs[kind].badge).setVisible(badges[kind] > 0);
        if (!badge.isVisible()) continue;
        findTextAndSetText(badge, "Text_1", std::to_string(badges[kind]));
        initActionTimeline(badge, "ani_get_rune.csb", true, true, "animation_1");
    }
}

void UICraftList::showRows(const CraftableRecipes& craftable) {
    const std::vector<RecipeId> recipes = listedRecipes(currentTab_, isRecipeBook());
    rows_.reset(static_cast<int>(recipes.size()));
    layout_.get("labelEmpty").setVisible(recipes.empty());

    // Cleared first, so that a target from the last filling cannot remain when no row is ready.
    tutorialTarget_ = nullptr;
    for (const RecipeId recipe : recipes) {
        engine::Button& row = rows_.addRow();
        row.setTag(toInt(recipe));
        onTap(row, [this, recipe] { openRecipe(recipe); });

        const bool canCraft = craftable.rows[toIndex(recipe)];
        fillRow(row, recipe, canCraft);
        const bool ready = isRecipeBook() ? canLevelUp(recipe) : canCraft;
        row.get("markReady").setVisible(ready);
        if (ready && !tutorialTarget_) tutorialTarget_ = &row;
    }
}

void UICraftList::fillRow(engine::Button& row, RecipeId recipe, bool craftable) {
    engine::Label& name = findTextAndSetText(row, "labelItem", recipeName(recipe));
    KTRSpineAnimation& icon = showRecipeIcon(row, "imageIcon", recipe);
    convert2RichTextAndSetText(row, "labelDescriptions", describe(recipe), false);

    if (craftable) {
        icon.setAnimation(0, "craft_on", true);
        // In the crafting list a row that cannot be made now is grey; the book greys only the
        // recipes that are not unlocked.
        name.setColor(engine::white);
    } else if (!isRecipeBook() || !Item::isUnlockedRecipe(recipe)) {
        greyOut(icon, name);
    }
}

void UICraftList::openRecipe(RecipeId recipe) {
    if (isRecipeBook()) {
        uiLayer().openPopup(UIRecipeInfo::create(recipe));
    } else {
        // The categories that categoryOf can return are never Cooking or Brewing, so no structure
        // is needed.
        uiLayer().openPopupFade(UICraftItem::create(categoryOf(recipe), nullptr, recipe, true));
    }
}

void UICraftList::appeared() {
    // The refresh comes first, because it picks the row that the tutorial points at and counts
    // again after a craft has used up materials.
    onTabChanged(currentTab_);
    UITutorial& tutorial = uiLayer().getTutorial();
    tutorial.progressTutorial(tutorialSettleSeconds);
    if (crafted) tutorial.startTutorial(TutorialContext::Crafted);
}

void UICraftList::onSystemBackKey() {
    uiLayer().closePopupFade();
}

}  // namespace vorthane
