/*
 * Supplies the false name, description and picture that an unidentified potion, scroll or elder
 * scroll shows. Three helpers build the rows at compile time, each filling in the description
 * shared by its kind, and the rows stand in one fixed array per kind. The static assertions tie
 * the array sizes to the counts in the header. At run time `appearanceRow` picks the array by kind
 * and the row by number, and hands back a reference into constant data, so nothing is built or
 * copied for a lookup. A row's position is its identity here: moving a row changes the look that a
 * given number stands for.
 */
#include "rules/tables/appearance_table.h"

#include <array>

#include "text/appearances.h"

namespace vorthane {
namespace {

// Gives the bare `true` a name where rows are listed. A scroll row that leaves it out gets the
// first wording.
constexpr bool secondForm = true;

// Takes no form argument, unlike the two scroll helpers, because every potion row uses the second
// form. A potion look that needs the first wording would need a parameter here. The initialisers
// must stay in the order in which `AppearanceRow` declares its members, or the code does not
// compile.
constexpr AppearanceRow potion(TextId name, TextId image) {
    return {.name = name, .description = Text::UnknownPotionDescription, .image = image, .nameForm = secondForm};
}

// The form defaults to the first wording, so only the exceptions in the list are marked. For
// example, the Anchor row passes two arguments and gets `nameForm` false, while the Chain row
// passes `secondForm` and gets true.
constexpr AppearanceRow scroll(TextId name, TextId image, bool nameForm = false) {
    return {.name = name, .description = Text::UnknownScrollDescription, .image = image, .nameForm = nameForm};
}

// Differs from `scroll` only in the shared description. It is a separate helper so that an elder
// row cannot pick up the ordinary scroll's text by leaving something out.
constexpr AppearanceRow elder(TextId name, TextId image, bool nameForm = false) {
    return {.name = name, .description = Text::UnknownElderScrollDescription, .image = image, .nameForm = nameForm};
}

// The size is deduced from the list, so it is the true number of rows written. Rows count from 0:
// Crimson is row 0, Azure is row 1 and Oily is row 19.
constexpr std::array potionAppearances = {
    potion(Text::CrimsonPotionLook, Text::CrimsonPotionLookPicture),
    potion(Text::AzurePotionLook, Text::AzurePotionLookPicture),
    potion(Text::AmberPotionLook, Text::AmberPotionLookPicture),
    potion(Text::EmeraldPotionLook, Text::EmeraldPotionLookPicture),
    potion(Text::VioletPotionLook, Text::VioletPotionLookPicture),
    potion(Text::MilkyPotionLook, Text::MilkyPotionLookPicture),
    potion(Text::InkyPotionLook, Text::InkyPotionLookPicture),
    potion(Text::GoldenPotionLook, Text::GoldenPotionLookPicture),
    potion(Text::SilveryPotionLook, Text::SilveryPotionLookPicture),
    potion(Text::RosyPotionLook, Text::RosyPotionLookPicture),
    potion(Text::RustyPotionLook, Text::RustyPotionLookPicture),
    potion(Text::TurquoisePotionLook, Text::TurquoisePotionLookPicture),
    potion(Text::MuddyPotionLook, Text::MuddyPotionLookPicture),
    potion(Text::SmokyPotionLook, Text::SmokyPotionLookPicture),
    potion(Text::FizzingPotionLook, Text::FizzingPotionLookPicture),
    potion(Text::GlowingPotionLook, Text::GlowingPotionLookPicture),
    potion(Text::LayeredPotionLook, Text::LayeredPotionLookPicture),
    potion(Text::SpeckledPotionLook, Text::SpeckledPotionLookPicture),
    potion(Text::SwirlingPotionLook, Text::SwirlingPotionLookPicture),
    potion(Text::OilyPotionLook, Text::OilyPotionLookPicture),
};

// Position ties this list to the elder scrolls below, since one row number serves both. Row 7 is
// Chain in each, and row 17 is Gate. Insert, move or remove a sign in both lists at the same
// place. The form must be kept in step by hand as well: Chain, Gate, Heart and Key are marked
// `secondForm` in both lists.
constexpr std::array scrollAppearances = {
    scroll(Text::AnchorScrollLook, Text::AnchorScrollLookPicture),
    scroll(Text::AntlerScrollLook, Text::AntlerScrollLookPicture),
    scroll(Text::ArchScrollLook, Text::ArchScrollLookPicture),
    scroll(Text::ArrowScrollLook, Text::ArrowScrollLookPicture),
    scroll(Text::BellScrollLook, Text::BellScrollLookPicture),
    scroll(Text::BoneScrollLook, Text::BoneScrollLookPicture),
    scroll(Text::CandleScrollLook, Text::CandleScrollLookPicture),
    scroll(Text::ChainScrollLook, Text::ChainScrollLookPicture, secondForm),
    scroll(Text::ChaliceScrollLook, Text::ChaliceScrollLookPicture),
    scroll(Text::CometScrollLook, Text::CometScrollLookPicture),
    scroll(Text::CrownScrollLook, Text::CrownScrollLookPicture),
    scroll(Text::DoorScrollLook, Text::DoorScrollLookPicture),
    scroll(Text::DropScrollLook, Text::DropScrollLookPicture),
    scroll(Text::EyeScrollLook, Text::EyeScrollLookPicture),
    scroll(Text::FeatherScrollLook, Text::FeatherScrollLookPicture),
    scroll(Text::FishScrollLook, Text::FishScrollLookPicture),
    scroll(Text::FlameScrollLook, Text::FlameScrollLookPicture),
    scroll(Text::GateScrollLook, Text::GateScrollLookPicture, secondForm),
    scroll(Text::HammerScrollLook, Text::HammerScrollLookPicture),
    scroll(Text::HandScrollLook, Text::HandScrollLookPicture),
    scroll(Text::HeartScrollLook, Text::HeartScrollLookPicture, secondForm),
    scroll(Text::HookScrollLook, Text::HookScrollLookPicture),
    scroll(Text::HourglassScrollLook, Text::HourglassScrollLookPicture),
    scroll(Text::KeyScrollLook, Text::KeyScrollLookPicture, secondForm),
    scroll(Text::KnotScrollLook, Text::KnotScrollLookPicture),
    scroll(Text::LadderScrollLook, Text::LadderScrollLookPicture),
    scroll(Text::LanternScrollLook, Text::LanternScrollLookPicture),
    scroll(Text::LeafScrollLook, Text::LeafScrollLookPicture),
    scroll(Text::MaskScrollLook, Text::MaskScrollLookPicture),
    scroll(Text::MoonScrollLook, Text::MoonScrollLookPicture),
    scroll(Text::MothScrollLook, Text::MothScrollLookPicture),
    scroll(Text::MountainScrollLook, Text::MountainScrollLookPicture),
    scroll(Text::RavenScrollLook, Text::RavenScrollLookPicture),
    scroll(Text::ScalesScrollLook, Text::ScalesScrollLookPicture),
    scroll(Text::SerpentScrollLook, Text::SerpentScrollLookPicture),
    scroll(Text::ShellScrollLook, Text::ShellScrollLookPicture),
    scroll(Text::SkullScrollLook, Text::SkullScrollLookPicture),
    scroll(Text::SpiralScrollLook, Text::SpiralScrollLookPicture),
    scroll(Text::StarScrollLook, Text::StarScrollLookPicture),
    scroll(Text::SunScrollLook, Text::SunScrollLookPicture),
    scroll(Text::ThornScrollLook, Text::ThornScrollLookPicture),
    scroll(Text::TowerScrollLook, Text::TowerScrollLookPicture),
    scroll(Text::WaveScrollLook, Text::WaveScrollLookPicture),
    scroll(Text::WheelScrollLook, Text::WheelScrollLookPicture),
};

// In the order of the scrolls: a spell's scroll and elder scroll bear the same sign.
constexpr std::array elderScrollAppearances = {
    elder(Text::AnchorElderLook, Text::AnchorElderLookPicture),
    elder(Text::AntlerElderLook, Text::AntlerElderLookPicture),
    elder(Text::ArchElderLook, Text::ArchElderLookPicture),
    elder(Text::ArrowElderLook, Text::ArrowElderLookPicture),
    elder(Text::BellElderLook, Text::BellElderLookPicture),
    elder(Text::BoneElderLook, Text::BoneElderLookPicture),
    elder(Text::CandleElderLook, Text::CandleElderLookPicture),
    elder(Text::ChainElderLook, Text::ChainElderLookPicture, secondForm),
    elder(Text::ChaliceElderLook, Text::ChaliceElderLookPicture),
    elder(Text::CometElderLook, Text::CometElderLookPicture),
    elder(Text::CrownElderLook, Text::CrownElderLookPicture),
    elder(Text::DoorElderLook, Text::DoorElderLookPicture),
    elder(Text::DropElderLook, Text::DropElderLookPicture),
    elder(Text::EyeElderLook, Text::EyeElderLookPicture),
    elder(Text::FeatherElderLook, Text::FeatherElderLookPicture),
    elder(Text::FishElderLook, Text::FishElderLookPicture),
    elder(Text::FlameElderLook, Text::FlameElderLookPicture),
    elder(Text::GateElderLook, Text::GateElderLookPicture, secondForm),
    elder(Text::HammerElderLook, Text::HammerElderLookPicture),
    elder(Text::HandElderLook, Text::HandElderLookPicture),
    elder(Text::HeartElderLook, Text::HeartElderLookPicture, secondForm),
    elder(Text::HookElderLook, Text::HookElderLookPicture),
    elder(Text::HourglassElderLook, Text::HourglassElderLookPicture),
    elder(Text::KeyElderLook, Text::KeyElderLookPicture, secondForm),
    elder(Text::KnotElderLook, Text::KnotElderLookPicture),
    elder(Text::LadderElderLook, Text::LadderElderLookPicture),
    elder(Text::LanternElderLook, Text::LanternElderLookPicture),
    elder(Text::LeafElderLook, Text::LeafElderLookPicture),
    elder(Text::MaskElderLook, Text::MaskElderLookPicture),
    elder(Text::MoonElderLook, Text::MoonElderLookPicture),
    elder(Text::MothElderLook, Text::MothElderLookPicture),
    elder(Text::MountainElderLook, Text::MountainElderLookPicture),
    elder(Text::RavenElderLook, Text::RavenElderLookPicture),
    elder(Text::ScalesElderLook, Text::ScalesElderLookPicture),
    elder(Text::SerpentElderLook, Text::SerpentElderLookPicture),
    elder(Text::ShellElderLook, Text::ShellElderLookPicture),
    elder(Text::SkullElderLook, Text::SkullElderLookPicture),
    elder(Text::SpiralElderLook, Text::SpiralElderLookPicture),
    elder(Text::StarElderLook, Text::StarElderLookPicture),
    elder(Text::SunElderLook, Text::SunElderLookPicture),
    elder(Text::ThornElderLook, Text::ThornElderLookPicture),
    elder(Text::TowerElderLook, Text::TowerElderLookPicture),
    elder(Text::WaveElderLook, Text::WaveElderLookPicture),
    elder(Text::WheelElderLook, Text::WheelElderLookPicture),
};

// Because the array deduces its size, a missing or extra row stops the build here. Had the count
// been written into the array's type, a missing row would have become a silent default one, with
// `TextId::None` for its texts. To add a look, add the row and raise the count in the header
// together.
static_assert(potionAppearances.size() == potionAppearanceCount);
// The shuffle is shared with the elder scrolls, so a new sign needs a row in both lists and one
// change to the common count.
static_assert(scrollAppearances.size() == scrollAppearanceCount);
// Compares the elder list with the same constant as the scrolls, which makes the two lists equally
// long. It checks length only: two swapped rows would still compile, and a spell's two scrolls
// would then show different signs.
static_assert(elderScrollAppearances.size() == scrollAppearanceCount);

}  // namespace

// The reference points into arrays with static lifetime, so a caller may keep it for as long as
// the program runs. Rows are numbered from 0 within each kind, so the same number means a
// different look for a potion than for a scroll.
const AppearanceRow& appearanceRow(AppearanceKind kind, int row) {
    // A negative row wraps round to a huge unsigned value here. The checked `at` below then
    // rejects it just as it rejects a row past the end, so one test covers both ends.
    const auto index = static_cast<std::size_t>(row);
    // Potions are handled apart because their array has 20 rows and the scroll arrays have 44.
    // Arrays of different sizes are different types and could not be the two arms of the
    // conditional below. A row of 20 or more throws `std::out_of_range`.
    if (kind == AppearanceKind::Potion) return potionAppearances.at(index);
    // Both arms are constant arrays of the same type, so the conditional yields the chosen array
    // itself and not a temporary copy. The returned reference depends on that. Any kind other than
    // `Potion` and `Scroll` ends up with the elder scrolls, which is why the caller must not pass
    // `None`.
    return (kind == AppearanceKind::Scroll ? scrollAppearances : elderScrollAppearances).at(index);
}

}  // namespace vorthane
