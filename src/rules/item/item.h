#pragma once

#include <array>
#include <bitset>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "rules/hero/equipment_slot.h"
#include "rules/hero/hero_class.h"
#include "rules/hero/skill_id.h"
#include "rules/item/bless_state.h"
#include "rules/item/drop_source_kind.h"
#include "rules/item/enchant.h"
#include "rules/item/item_action_flags.h"
#include "rules/item/item_option.h"
#include "rules/item/item_traits.h"
#include "rules/item/item_type.h"
#include "rules/item/magic_group.h"
#include "rules/item/recipe_id.h"
#include "rules/item/recipe_info.h"
#include "rules/item/rune_type.h"
#include "state/persistant_object.h"
#include "state/text_id.h"

namespace vorthane {

class Actor;
class Item;
class ItemView;
struct ItemRow;

using ItemPtr = std::unique_ptr<Item>;
using EnchantSlots = std::array<Enchant, 2>;
/// One bit for each `ItemBuff`.
using OptionSet = std::bitset<128>;

/// What to look for among items. An attribute left empty matches every item.
struct ItemMatch {
    ItemType type = ItemType::None;
    BlessState bless = BlessState::Any;
    /// The effective level, which counts a blessing or a curse. Never compared for gold.
    std::optional<int> upgradeLevel{};
    std::optional<bool> identified{};
    std::optional<int> durability{};
    std::optional<int> maxDurability{};
    std::optional<int> tier{};
    std::optional<EnchantSlots> enchants{};
    std::optional<OptionSet> options{};
};

/// The circumstances of one of the hero's blows, which decide the options that add to it.
struct BlowConditions {
    bool mainHand = false;
    bool ranged = false;
    bool afterDodge = false;
    bool afterBlock = false;
    bool doubleAttack = false;
    bool targetUnaware = false;
    /// Hunger is below 450.
    bool fed = false;
    /// Hunger is at its maximum.
    bool starving = false;
};

/// The groups of random items that are split further by a second draw.
enum class SubGroupedDrop { Missiles, Accessories, Materials, Scrolls, ElderScrolls };

/// One thing that can be carried. It holds what varies between two items of a type; the rest comes from the item table.
/// Whoever changes a field directly calls `setModified` afterwards.
class Item : public PersistantObject {
public:
    Item();
    ~Item() override;

    ItemType type{};
    /// The stored +N, which may be negative. For gold it is the amount, for an elder scroll the spell's level.
    int upgradeLevel = 0;
    EnchantSlots enchants{Enchant::None, Enchant::None};
    int durability = 0;
    int maxDurability = 0;
    BlessState blessState = BlessState::Normal;
    /// Action points spent since it was equipped.
    int equipTime = 0;
    /// Action points gathered toward the next gain of `shieldPoints`.
    int shieldCharge = 0;
    /// Damage that `ItemBuff::Barrier` still absorbs.
    int shieldPoints = 0;
    /// Kept by the save record; no rule uses it.
    int spareCounter = 0;
    /// Action points since the last attack, counted for `ItemBuff::Stealth`.
    int hideCounter = 0;
    /// Ask `isIdentified`: potions and scrolls are identified by type and ignore this.
    bool identified = false;
    int requiredStrength = 0;
    int tier = 0;
    float classRate = 0;
    OptionSet options;
    /// The radius that the item's last area operation covered, for its visuals.
    int operationValue = 0;
    /// True until the hero has picked it up once.
    bool firstPickup = true;
    /// Its look while it lies on the map or flies, otherwise null.
    std::unique_ptr<ItemView> mapNode;

    // Saving and copying.

    /// The length of a record in the newest format, or else in the format of the open run file.
    static int getItemDataSize(bool newest);
    int getDataSize() const override;
    void onSave(ByteWriter& out) override;
    bool onLoad(ByteReader& in) override;
    /// The record in the newest format whatever the run file's, as the account's history keeps it.
    void writeRecord(ByteWriter& out) const;
    bool readRecord(ByteReader& in);
    ItemPtr createClone() const;

    /// Whether the two may share a stack. An item that does not stack equals only itself.
    bool equal(const Item* other) const;
    bool equal(const ItemMatch& match) const;
    /// Matches the items that are like this one in every attribute.
    ItemMatch exactMatch() const;

    // What it is.

    const ItemRow& row() const;
    static bool isRecipeByItemType(ItemType type);
    static bool isRuneByItemType(ItemType type);
    static bool isPotionByItemType(ItemType type);
    static bool isScrollByItemType(ItemType type);
    static bool isElderScrollByItemType(ItemType type);
    bool isRecipe() const { return isRecipeByItemType(type); }
    bool isRune() const { return isRuneByItemType(type); }
    bool isPotion() const { return isPotionByItemType(type); }
    bool isScroll() const { return isScrollByItemType(type); }
    bool isElderScroll() const { return isElderScrollByItemType(type); }
    bool isGold() const;
    bool isEnchantable() const;
    bool isArtifact() const;
    bool isArtifactable() const;
    bool isEquipable() const;
    int getUpgradeLevelMax() const;
    bool isUpgradable() const;
    bool isPlant() const;
    bool isMedicalStuff() const;
    bool isMaterial() const;
    bool isSeed() const;
    bool isBag() const;
    bool isCombustible() const;
    bool isWeapon() const;
    /// Shields count as armour.
    bool isArmor() const;
    bool isShield() const;
    bool isAccessory() const;
    bool isBow() const;
    bool isArrow() const;
    bool isDart() const;
    bool isRangeAttackBullet(bool includeArrows) const;
    /// Whether it spins in flight.
    bool isRotated() const;
    bool isCursed() const { return blessState == BlessState::Cursed; }
    bool isBlessed() const { return blessState == BlessState::Blessed; }
    /// Worn out: only types that have a durability can be.
    bool isBroken() const;
    /// The item's class when it is of that family, otherwise `ItemClassCode::None`.
    ItemClassCode getWeaponClass() const;
    ItemClassCode getArmorClass() const;
    ItemClassCode getAccessoryClass() const;
    float getWeaponClassRate() const { return classRate; }
    float getArmorClassRate() const { return classRate; }
    int getTier() const { return tier; }
    int getRequiredStrength() const { return requiredStrength; }
    int getDurability() const { return durability; }
    SkillId getSkill() const;
    int getBagSpaceShareMax() const;
    AnimationSlotType getAnimationSlotType() const;
    WeaponAnimationType getWeaponAnimationType() const;
    TextId getSoundFX() const;
    int getExpressionRate() const;
    ItemActionFlags getAvailableActionType() const;

    void onEquip();
    void onAttack();
    void removeCurse(bool showMessage);
    void resetDurability();

    // On the map. These do nothing to an item without a map node.

    /// Answers the length of the animation in seconds.
    float runDropAnimation();
    void runThrowAnimation();
    /// Shows the item as it lies once it has landed.
    void setDropFrame();
    /// Turns the item into another type where it lies, as fire and frost do.
    void changeType(ItemType newType);

    // Creation and drops. Unless it says otherwise, a maker answers null when its draw names no item.

    /// Never null. `optionLevel` raises the odds of several rolled options on a crafted accessory.
    static ItemPtr createItem(ItemType type, BlessState blessState = BlessState::Normal, int optionLevel = 0);
    static ItemPtr createDropItem(DropSourceKind kind, bool goodDrop);
    /// Rolls blessing, level, enchant and identification for the current floor, and saves the item at once.
    static ItemPtr createDropItemWithItemType(ItemType type, float quality, bool goodDrop);
    static ItemPtr createRandomElderScroll();
    static ItemPtr createRandomScroll();
    static ItemPtr createRandomMaterial();
    static ItemPtr createRandomAccessory();
    static ItemPtr createRandomWeapon(bool goodDrop);
    static ItemPtr createRandomArmor(bool goodDrop);
    static ItemPtr createRandomPotion(BlessState blessState);
    static DropGroupId getRandomGroupId(DropSourceKind kind);
    static DropGroupId getRandomGroupId(SubGroupedDrop group);
    static int getRandomSubGroupId(SubGroupedDrop group);
    static ItemType getRandomItemType(DropGroupId group, bool goodDrop);
    /// A bag that the hero lacks, or `ItemType::None`.
    static ItemType getRandomBagType();

    // Identification and appearance.

    bool isIdentified() const;
    /// Identifies the item, or its type if it is a potion or scroll; those always log. `byUse` picks the wording.
    void setIdentified(bool byUse, bool showMessage);
    /// Identifies a potion's or scroll's type, and every type with the same spell, and logs it if it was unknown.
    static void identifyType(ItemType type, bool byUse);
    /// Lets action points pass on a worn item: it may reveal itself, and its timed options charge.
    void processEquipTime(int actionPoints);
    /// False when every potion and elder scroll is known already.
    static bool randomIdentifyScrollAndPotion();
    /// Marks the scrolls that a hero of this class recognises at first sight. Once per run.
    static void setIdentifyByMagicAptitude(HeroClassId heroClass);
    static TextId getNameTextIDByItemType(ItemType type, bool identified);
    TextId getNameTextID(bool asIdentified) const;
    TextId getDescriptionTextID(bool asIdentified) const;
    /// Which of two wordings a message uses with the item's name: 0 or 1.
    static int getNameTextTypeByItemType(ItemType type);
    int getNameTextType() const { return getNameTextTypeByItemType(type); }
    static std::string getImageFilenameByItemType(ItemType type);
    static std::string getIconFilenameByItemType(ItemType type) { return getImageFilenameByItemType(type); }
    std::string getImageFilename() const { return getImageFilenameByItemType(type); }
    std::string getIconFilename() const { return getImageFilenameByItemType(type); }
    /// The picture of the spell itself, whatever the scroll looks like in this run.
    std::string getMagicIconFilename() const;
    /// The frame behind a rare rune, recipe or artifact; empty for the rest.
    static std::string_view getItemBackFilename(ItemType type);

    // Spells.

    /// The type that stands for the spell: an elder scroll answers the scroll of the same spell.
    static ItemType getMagicTypeByItemType(ItemType type);
    ItemType getMagicType() const { return getMagicTypeByItemType(type); }
    static MagicGroup getMagicGroupByMagicType(ItemType magicType);
    MagicGroup getMagicGroup() const { return getMagicGroupByMagicType(getMagicType()); }
    bool isSameMagicGroup(MagicGroup group) const { return getMagicGroup() == group; }
    int getMagicLevel() const { return getUpgradeLevel(); }
    static TextId getMagicGroupNameTid(MagicGroup group);
    /// The class's aptitude as a heading, to be formatted with the group's name.
    static TextId getAptitudeByMagicGroup(HeroClassId heroClass, MagicGroup group);
    /// The class's aptitude as a sentence.
    static TextId getAptitudeByMagicGroupText(HeroClassId heroClass, MagicGroup group);
    TextId getAptitude(HeroClassId heroClass) const { return getAptitudeByMagicGroup(heroClass, getMagicGroup()); }
    void upgradeSpell(int amount, bool showMessage);

    // Options. Rates are fractions, and are 0 without the option.

    /// False on a broken item, and, with `needEquipTime`, until it has been worn for as long as the option asks.
    bool testItemBuff(ItemBuff option, bool needEquipTime = true) const;
    void setItemBuff(ItemBuff option);
    void resetItemBuff(ItemBuff option);
    bool haveNoItemOption() const { return options.none(); }
    float getMagicDamageBuff() const;
    float getEnergyConsumptionBuff() const;
    float getElementalDamageDecBuff() const;
    /// Drawn afresh at each call, as are `getDecHungerPoint` and `haveReflectBuff`.
    float getItemPriceDiscountBuff() const;
    int getDecHungerPoint() const;
    bool haveReflectBuff() const;
    /// Keeps the critical marker of `damage`.
    int getReflectDamage(int damage) const;
    int getHiddenObjectAlertRange() const;
    float getDoubleAttackBuff() const;
    int getLuckinessBuff() const;
    float getAccuracyBuff() const;
    int getStrengthBuff() const;
    float getCriticalDamageBuff() const;
    float getDodgeBuff() const;
    int getMoveSpeedBuff() const;
    int getHidePoint() const;
    float getCriticalRateBuff(const BlowConditions& blow) const;
    float getDamageBuff(const BlowConditions& blow) const;

    // Enchants.

    int getEnchantMax() const;
    /// Takes the first free slot, or replaces the first enchant when none is free.
    void setEnchant(Enchant enchant);
    void removeEnchant();
    /// Gives a random enchant that suits the item. False when it cannot be enchanted.
    bool enchant();
    float getMirrorImageRate() const;
    /// Lets the item's enchants fire on a blow between its `wearer` and `other`, and answers the damage as they left
    /// it. `slot` and `shield` say where on the wearer the glow shows; `fired`, when given, whether anything fired.
    int runEnchantAndOptionAction(EquipmentSlot slot, bool shield, Actor& wearer, Actor& other, int damage, bool* fired,
                                  bool critical);

    // Combat values, wear and prices. With `shown`, a value leaves out what the hero has not identified yet.

    /// The stored level, with a blessing or a curse counted in.
    int getUpgradeLevel() const;
    float getTierLevel() const;
    /// The life that draining a blow of `damage` gives back: a whole fifth of it, and more for a higher tier.
    int getDrainedLife(int damage) const;
    /// An unidentified blessed weapon is more accurate than its `plain` value.
    float getAccuracy(bool plain) const;
    float getAttackSpeed() const;
    int getMinAttackDamage(bool shown) const;
    int getMaxAttackDamage(bool shown) const;
    /// The middle of the damage range, or a roll within it.
    int getAttackDamage(bool average) const;
    /// The `full` defence, else `half` of it, else a roll up to it.
    int getDefense(bool half, bool full, bool shown) const;
    void processDurability();
    void repair(ItemPtr kit);
    int getSellPrice() const;
    int getBuyPrice(int floor) const;

    // Crafting. A maker empties the pointers to the parts that it uses up; when it answers null it has used nothing.

    static bool isUnlockedRecipe(RecipeId recipe);
    static RecipeInfo getRecipeItemInfo(RecipeId recipe);
    static RecipeId getRecipeId(ItemType product);
    /// The recipe item that teaches a recipe; `None` when there is none.
    static ItemType getItemTypeFromRecipeId(RecipeId recipe);
    /// One of the recipes whose product has this class, or `RecipeId::None`.
    static RecipeId getRandomRecipeId(ItemClassCode productClass);
    /// One of the weapon recipes for a weapon, or of the armour recipes otherwise, whose product has the base's
    /// class; `RecipeId::None` when there is none.
    static RecipeId getRandomArtifactRecipeId(const Item& base);
    static float getTierLevelBonus(RecipeId recipe, int level);
    /// The price of an instant craft in medals.
    static int getCashCraftNum(RecipeId recipe, ItemType baseType);
    static ItemPtr makeFood(ItemPtr& ingredient, ItemPtr& second, ItemPtr& tool, bool keepTool);
    /// `chosen` receives the type of the ingredient that decided the potion.
    static ItemPtr makePotion(ItemPtr& first, ItemPtr& second, ItemPtr& tool, bool higherRate, ItemType& chosen,
                              bool keepTool);
    /// Needs at least one part, unless `keepParts` waives them.
    static ItemPtr makeWeaponAndArmor(RecipeId recipe, ItemPtr& base, std::vector<ItemPtr>& parts, bool keepParts);
    /// The artifact that `base` would become, at no cost: for previews, and for magic that transforms an item.
    static ItemPtr makeWeaponAndArmor(RecipeId recipe, const Item& base);
    static ItemPtr makeAccessory(RecipeId recipe, std::array<ItemPtr, 3>& accessories, std::vector<ItemPtr>& extras,
                                 bool keepExtras);
    static ItemPtr makeEtc(RecipeId recipe, ItemPtr& partA, ItemPtr& partB, bool keep);
    static ItemPtr makeGeneralWeapon(ItemPtr& partA, ItemPtr& partB, bool keep);
    static ItemPtr makeGeneralArmor(ItemPtr& partA, ItemPtr& partB, bool keep);
    /// The one to three materials that the item breaks into, or none. The caller disposes of the item.
    static std::vector<ItemPtr> decompose(const Item& item);
    /// Raises the level, by scroll, by absorbing a `material` item, or outright. Both are spent whatever the outcome.
    void upgrade(int amount, int strengthReduction, ItemPtr scroll, ItemPtr material, bool showMessage);
    void applyWeightStone(ItemPtr stone);

    // Runes.

    static ItemType getItemTypeFromRuneType(RuneType rune);
    /// `RuneType::None` for a type that is not a rune.
    static RuneType getRuneTypeFromItemType(ItemType type);
    /// The size of the rune's effect number `which` (0 to 2) at a level; -1 for a type that is not a rune.
    static float getRuneEffectValueByItemType(ItemType type, int level, int which);
    /// The same for this rune at its own level.
    float getRuneEffectValue(int which = 0) const;
    /// One line for each effect, with the next level's value beside it unless `noNext`.
    static std::string getRuneEffectStringByItemType(ItemType type, int level, bool noNext);

    // Names and descriptions, in rich text.

    /// With two decimals.
    static std::string floatToStr(float value);
    std::string getNameText(bool asIdentified = false, bool listWording = true) const;
    static std::string getNameTextByItemType(ItemType type, int count = 1, const Item* item = nullptr);
    /// What a recipe item teaches. The recipes that have no one product go by a name of their own.
    static std::string getProductName(ItemType recipeItem);
    /// `separator` stands before the numbers of a spell.
    std::string getDescriptions(bool asIdentified, std::string_view separator) const;
    std::string getShortDescriptions(std::string_view valueSeparator, std::string_view optionSeparator,
                                     std::string_view blockSeparator, bool withAccuracy) const;
    std::string getEnchantOptionDetail() const;
    static std::string getArtifactOptionDetail(RecipeId recipe);
    /// The type's description; for a rune also its effects, its grade and the account's progress with it.
    static std::string getDescriptionsByItemType(ItemType type, std::string_view separator, bool withText, bool noNext,
                                                 bool atBaseLevel);
    static std::string getRecipeDescriptionsByRecipeIndex(RecipeId recipe, std::string_view separator, bool full);
};

}  // namespace vorthane
