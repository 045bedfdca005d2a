// Damaged save files, one at a time: each must load, or be refused with a clear error, and never crash.

#include <cstring>
#include <filesystem>
#include <map>
#include <ostream>
#include <set>

#include "bot/damage.h"
#include "bot/garble.h"
#include "bot/sight.h"
#include "bot/stint.h"
#include "engine/scene/director.h"
#include "rules/creature/monster.h"
#include "rules/hero/player.h"
#include "runtime/display/display.h"
#include "runtime/game_runtime.h"
#include "state/game_data.h"
#include "state/ktr_coder.h"
#include "state/paging_file.h"
#include "state/persistant_object_manager.h"
#include "state/progress_info.h"
#include "state/text_data_manager.h"
#include "state/undo_file.h"
#include "state/user_identifier.h"
#include "support/settings.h"
#include "ui/menu/run_entry.h"
#include "view/map/dungeon_view.h"

namespace vorthane::bot {
namespace {

// Bounds the different lines that one worker prints; the tally still counts every fault.
constexpr std::size_t faultsShown = 10;
/// Enough for the run to reach a second floor, so that there are floor records to spoil.
constexpr int decisionsBeforeSaving = 600;
constexpr int decisionsAfterLoading = 6;
constexpr float longestLoadSeconds = 30;
constexpr const char* textTable = "textdata_en.dat";
/// Where the account file's scrambled record begins.
constexpr std::size_t accountRecordStart = 20;
/// Blocks of the run file that a save was overwriting when it was cut off.
constexpr std::array tornBlocks{0, 1, 2};

// Faults print these as numbers, so target 4 is a floor record. The order of the array below
// decides which target a drawn number means, so changing it changes what every case index stands
// for.
enum class Target { Account, AccountRecord, RunFile, RunPage, FloorRecord, UndoFile, TextTable };
constexpr std::array targets{Target::Account,     Target::AccountRecord, Target::RunFile,  Target::RunPage,
                             Target::FloorRecord, Target::UndoFile,      Target::TextTable};

/// The files of a played run, as they stood after it was saved.
struct Pristine {
    // The account file and the run file, by their names in the save folder. Each case starts from
    // a copy of this map.
    std::map<std::string, Bytes> files;
    std::string runName;
    /// The pages that hold floor records.
    std::vector<int> floorPages;
    /// The run file as a save leaves it half done, and the undo file that puts it right.
    Bytes tornRun;
    Bytes undo;
    Bytes textTable;
};

void unloadRun() {
    // Timers, windows and the objects of the view are cleared first, while the runtime and the
    // hero still exist, and only then is the run itself destroyed.
    stage().resetAllTimer();
    while (uiLayer().popupCount() > 0) uiLayer().closePopup(false);
    dungeonView().clearAllObjects();
    GameRuntime::destroyInstance();
    Player::removePlayer();
    GameData::deleteGameDataObject();
}

std::string runFileName() {
    // The run may be saved under either name. The first that exists is taken, and having neither
    // ends the whole harness, since there would be nothing to damage.
    for (const char* name : {"gamedata5.dat", "gamedata6.dat"}) {
        if (fileExists(settings().savePath(name))) return name;
    }
    throw std::runtime_error("the run left no run file");
}

Pristine makePristine(HeadlessGame& game, const Orders& orders) {
    // Plays a real run so that the files hold what the game itself writes, then unloads it and
    // reads them back. Every worker does this for itself from the same seed.
    game.startRun(orders.heroClass);
    Stint(game, orders).play(decisionsBeforeSaving);
    Pristine pristine;
    // The floor addresses have to be collected before unloadRun deletes the game data. If the run
    // is already gone the list stays empty, and makeCase falls back on page 0.
    if (const GameData* run = GameData::getInstance()) {
        for (const Oid floor : run->floorOID) {
            // A negative entry has no record and is skipped. Dividing an address by the page size
            // gives its page: one that lies three and a half pages in is on page 3.
            if (floor >= 0) pristine.floorPages.push_back(floor / PagingFile::pageSize);
        }
    }
    unloadRun();
    PersistantObjectManager::destroyInstance();
    // The account is written out here so that the copy read below is up to date.
    ProgressInfo::getInstance().save();

    pristine.runName = runFileName();
    for (const std::string& name : {std::string(ProgressInfo::fileName), pristine.runName}) {
        pristine.files[name] = readFile(settings().savePath(name)).value();
    }
    const std::string runPath = settings().savePath(pristine.runName);
    UndoFile undo(runPath, PagingFile::storedPageSize);
    // Protecting the blocks stores their present contents in the undo file. The run file on disk
    // stays whole; only the copy in tornRun is overwritten with noise.
    if (!undo.protect(tornBlocks)) throw std::runtime_error("cannot make an undo file");
    pristine.undo = readFile(runPath + ".undo").value();
    pristine.tornRun = pristine.files[pristine.runName];
    // A source of its own, seeded from the orders, gives every worker the same torn run.
    RandomSource random(orders.seed);
    for (const int block : tornBlocks) {
        for (int i = 0; i < PagingFile::storedPageSize; ++i) {
            pristine.tornRun.at(block * PagingFile::storedPageSize + i) = static_cast<std::uint8_t>(random.next());
        }
    }
    // The undo file belongs only to the cases that lay it in the folder themselves.
    removeFile(runPath + ".undo");
    pristine.textTable = readFile(settings().assetPath(textTable)).value();
    return pristine;
}

/// Decodes the scrambled block at `start`, damages what it holds and scrambles it again, so that the damage gets past
/// the check and reaches the reader.
Bytes damageWithin(ByteSpan file, std::size_t start, std::size_t length, RandomSource& random) {
    Bytes harmed(file.begin(), file.end());
    // When the block does not fit in the file or cannot be decoded, the file is damaged as a whole
    // instead, so that the case still does harm.
    if (start + length > file.size()) return damage(file, random);
    const auto plain = KTRCoder::decodeWithKey(file.subspan(start, length), UserIdentifier::key());
    if (!plain) return damage(file, random);
    // The plain bytes keep their length so that the block scrambled from them fits back into its
    // place.
    const Bytes spoiled = KTRCoder::encodeWithKey(damageInPlace(*plain, random), UserIdentifier::key());
    std::ranges::copy(spoiled, harmed.begin() + static_cast<std::ptrdiff_t>(start));
    return harmed;
}

Bytes damagePage(ByteSpan file, int page, RandomSource& random) {
    // Pages lie in the file at multiples of their stored size, which is not the unit that run
    // addresses are counted in.
    const std::size_t start = std::size_t{PagingFile::storedPageSize} * static_cast<std::size_t>(page);
    return damageWithin(file, start, PagingFile::storedPageSize, random);
}

/// Where a damaged page differs from the original, as run-file addresses, for replaying a case.
std::string describeDamage(ByteSpan original, ByteSpan damaged) {
    std::string text;
    // Only whole pages present in both files are compared, so a tail that was cut off or added
    // does not show.
    const std::size_t pages = std::min(original.size(), damaged.size()) / PagingFile::storedPageSize;
    for (std::size_t page = 0; page < pages; ++page) {
        const auto block = [page](ByteSpan file) {
            return KTRCoder::decodeWithKey(file.subspan(page * PagingFile::storedPageSize, PagingFile::storedPageSize),
                                           UserIdentifier::key());
        };
        const auto before = block(original);
        const auto after = block(damaged);
        // A page that no longer decodes has no plain bytes to compare and is passed over. Damage
        // done to the raw file may therefore give an empty description.
        if (!before || !after) continue;
        for (std::size_t i = 0; i < before->size(); ++i) {
            if ((*before)[i] == (*after)[i]) continue;
            // Addresses count decoded pages: byte 5 of page 2 is at twice the page size plus 5.
            text += " address " + std::to_string(page * PagingFile::pageSize + i) + ": " +
                    std::to_string((*before)[i]) + " -> " + std::to_string((*after)[i]) + ";";
        }
    }
    return text;
}

struct Case {
    Target target;
    std::string runName;
    /// The files to lay in the save folder, in place of the pristine ones.
    std::map<std::string, Bytes> files;
};

Case makeCase(const Pristine& pristine, RandomSource& random) {
    // Everything is drawn from the given source, the target first, so a source with the same seed
    // builds the same case again from the same pristine files.
    Case made{.target = targets[pick(random, targets.size())], .runName = pristine.runName, .files = pristine.files};
    const Bytes& run = pristine.files.at(pristine.runName);
    Bytes& account = made.files.at(ProgressInfo::fileName);
    const int pages = static_cast<int>(run.size() / PagingFile::storedPageSize);
    switch (made.target) {
        case Target::Account: account = damage(account, random); break;
        case Target::AccountRecord:
            account = damageWithin(account, accountRecordStart, account.size() - accountRecordStart, random);
            break;
        case Target::RunFile: made.files[pristine.runName] = damage(run, random); break;
        case Target::RunPage:
            made.files[pristine.runName] = damagePage(run, static_cast<int>(pick(random, pages)), random);
            break;
        case Target::FloorRecord: {
            const int page =
                pristine.floorPages.empty() ? 0 : pristine.floorPages[pick(random, pristine.floorPages.size())];
            made.files[pristine.runName] = damagePage(run, page, random);
            break;
        }
        case Target::UndoFile:
            // The torn run cannot do without its undo file, so the damaged one is put to use
            // instead of being ignored. The other targets leave the run file free of this tear.
            made.files[pristine.runName] = pristine.tornRun;
            made.files[pristine.runName + ".undo"] = damage(pristine.undo, random);
            break;
        case Target::TextTable: made.files[textTable] = damage(pristine.textTable, random); break;
    }
    return made;
}

struct Checker {
    DamageTally tally;
    // The fault lines already printed, without the case index.
    std::set<std::string> seen;
    std::ostream& out;

    void fault(int index, Target target, const std::string& what) {
        ++tally.faults;
        const std::string line = "target " + std::to_string(static_cast<int>(target)) + ": " + what;
        // The index stays out of the stored line so that the same fault in many cases is printed
        // once, with the first case that showed it. Once ten lines are stored, nothing more is
        // printed or added.
        if (seen.size() < faultsShown && seen.insert(line).second) out << "FAULT case " << index << ' ' << line << '\n';
    }
};

/// Reads every text of a damaged table, where a reader that trusts it would run off its end.
void loadTextTable(const Case& damaged, const TemporaryFolder& assets, Checker& checker, int index) {
    // The asset folder is switched for the length of the load and must be put back before the real
    // table is read again at the end.
    const std::string realAssets = settings().assetFolder;
    if (!replaceFile(assets.pathOf(textTable), damaged.files.at(textTable), Durability::Cached)) {
        throw std::runtime_error("cannot write a text table");
    }
    settings().assetFolder = assets.path();
    // The texts in memory have to go first, so that what is looked up below comes from the damaged
    // table.
    TextDataManager::unloadTextData();
    const bool loaded = TextDataManager::loadTextData(textTable, textTable);
    std::size_t length = 0;
    for (int id = 0; loaded && id < std::numeric_limits<std::uint16_t>::max(); ++id) {
        // Measuring a text walks it up to its terminating zero, and that walk is the test. The sum
        // itself is not reported.
        if (const char* text = TextDataManager::getText(TextId{id})) length += std::strlen(text);
    }
    ++(loaded ? checker.tally.taken : checker.tally.refused);
    settings().assetFolder = realAssets;
    TextDataManager::unloadTextData();
    // Later cases in this process need the real texts, so failing to get them back is a fault even
    // if the damaged table was properly refused.
    if (!TextDataManager::loadTextData(textTable, textTable)) checker.fault(index, Target::TextTable, "lost the texts");
    static_cast<void>(length);
}

/// Lays the files in the save folder, then loads the account and the run as a start of the game does, and plays on.
void loadAndPlay(HeadlessGame& game, const Orders& orders, const Case& damaged, Checker& checker, int index,
                 bool replaying) {
    // The run, the object manager and the progress are all dropped before the files change, so
    // that what follows starts from the disk and not from the case before.
    unloadRun();
    PersistantObjectManager::destroyInstance();
    ProgressInfo::destroyInstance();
    // An undo file left by an earlier case must not meet the run file of this one.
    for (const std::string& name : {std::string(ProgressInfo::fileName), damaged.runName + ".undo"}) {
        removeFile(settings().savePath(name));
    }
    for (const auto& [name, bytes] : damaged.files) {
        if (name == textTable) continue;
        if (!replaceFile(settings().savePath(name), bytes, Durability::Cached)) {
            throw std::runtime_error("cannot write " + name);
        }
    }

    // Called for its effect: the instance was destroyed above, so this makes a new one after the
    // account file has been laid.
    ProgressInfo::getInstance();
    if (!loadSavedRun()) {
        ++checker.tally.refused;
        // A refusal is right only if the player's file survives under another name, so the folder
        // must hold an entry marked as damaged.
        const bool keptAside = std::ranges::any_of(
            std::filesystem::directory_iterator(settings().saveFolder),
            [](const auto& entry) { return entry.path().string().find(".damaged") != std::string::npos; });
        if (!keptAside) checker.fault(index, damaged.target, "a run was refused but not kept aside");
    } else {
        dungeonView().initializeDungeonView(Player::getInstance()->creatureLevel);
        uiLayer().setSearchSurroundings();
        // Loading can still fail after the run was accepted, when the floor is read, so the wait
        // accepts either outcome and the tally is settled only afterwards.
        game.waitUntil(
            "the hero's turn or the run set aside", [&game] { return game.canCommandHero() || !Stint::hasRun(); },
            longestLoadSeconds);
        // A floor that cannot be read sets the run aside, with a notice.
        ++(Stint::hasRun() ? checker.tally.taken : checker.tally.refused);
        const std::uint64_t framesBefore = game.frames();
        // Some damage shows only when creatures act or things are used, so a few decisions are
        // played even after a load that went well.
        Stint(game, orders).play(decisionsAfterLoading);
        if (replaying) {
            checker.out << "played " << game.frames() - framesBefore << " frames; the hero is "
                        << (Stint::hasRun() ? "on floor " + std::to_string(hero().creatureLevel + 1) : "gone") << '\n';
        }
    }
    // Set-aside files pile up otherwise.
    for (const auto& entry : std::filesystem::directory_iterator(settings().saveFolder)) {
        // A leftover would also satisfy the check for a kept file in a later case and hide a run
        // that was lost.
        if (entry.path().string().find(".damaged") != std::string::npos) std::filesystem::remove(entry.path());
    }
}

std::string describeHalt() {
    const GameRuntime* runtime = GameRuntime::findInstance();
    // The creatures and the flags can be told only while both the runtime and the hero exist.
    if (!runtime || !Player::getInstance()) return "no run";
    std::string text = "turn loop " + std::to_string(int{runtime->turnLoopEnabled}) + ", paused " +
                       std::to_string(int{runtime->paused}) + ", loading " +
                       std::to_string(int{dungeonView().isLoading()}) + ", timer " +
                       std::to_string(int{stage().isTimerExist()}) + ", hero acceptable " +
                       std::to_string(int{Player::getInstance()->isNewCommandAcceptable()});
    for (const Actor* creature : runtime->getActors()) {
        text += ", kind " + std::to_string(static_cast<int>(creature->kind)) + " state " +
                std::to_string(static_cast<int>(creature->actionState)) + " code " +
                std::to_string(static_cast<int>(creature->actionCode)) + " points " +
                std::to_string(creature->actionPoints) + " animating " + std::to_string(int{creature->isAnimating()}) +
                " oid " + std::to_string(creature->savedOID()) + " extra " +
                std::to_string(creature->extraActionPoints) + " summoner " + std::to_string(creature->summonerOid) +
                " size " + std::to_string(creature->getDataSize()) + " stunned " +
                std::to_string(int{creature->isStuned()}) + " stun left " +
                std::to_string(creature->getLeftStunActionPoint());
        // The hero is listed among the creatures too; the cast gives null for it and these fields
        // are left out.
        if (const auto* monster = dynamic_cast<const Monster*>(creature)) {
            text += " charge " + std::to_string(monster->skillCharge) + " total " +
                    std::to_string(monster->totalActionPoints) + " phase " + std::to_string(monster->phase);
        }
    }
    return text;
}

/// What a damaged file may report: that it is damaged and kept aside, or missing texts of a damaged table.
bool isClearError(const std::string& problem) {
    // Errors are told apart by their wording alone, so a message reworded in the game without one
    // of these phrases turns up here as a fault.
    return problem.find("cannot be read") != std::string::npos || problem.find("damaged") != std::string::npos ||
           problem.find("missing text") != std::string::npos;
}

DamageTally damageFiles(const DamageOrders& damageOrders, int first, int step, std::ostream& out) {
    // The seed also picks the class: consecutive seeds go through the classes in turn.
    Orders orders{.seed = damageOrders.seed, .heroClass = heroClasses[damageOrders.seed % heroClasses.size()]};
    orders.sturdy = true;
    Checker checker{.out = out};
    HeadlessGame game({.seed = orders.seed});
    const TemporaryFolder assets;
    int index = first;
    try {
        game.launch();
        const Pristine pristine = makePristine(game, orders);
        // Problems from the preparation are thrown away so that they are not blamed on the first
        // case.
        static_cast<void>(game.problems.take());
        for (; index < damageOrders.count; index += step) {
            // A case depends only on the seed and its index, not on the worker that runs it, so it
            // can be replayed alone. Seed 2 and case 5 give 2000011, and seeds share no values as
            // long as there are at most 1000003 cases.
            RandomSource random(damageOrders.seed * 1'000'003 + static_cast<std::uint64_t>(index));
            const Case damaged = makeCase(pristine, random);
            ++checker.tally.cases;
            // Printed and flushed before the case is run, so that the description is there even if
            // the case brings the process down.
            if (damageOrders.onlyCase >= 0 && damaged.files.contains(pristine.runName)) {
                out << "damaged:"
                    << describeDamage(pristine.files.at(pristine.runName), damaged.files.at(pristine.runName))
                    << std::endl;
            }
            try {
                if (damaged.target == Target::TextTable) {
                    loadTextTable(damaged, assets, checker, index);
                } else {
                    loadAndPlay(game, orders, damaged, checker, index, damageOrders.onlyCase >= 0);
                }
            } catch (const std::runtime_error& halt) {
                // The state is described before the restart clears it away. After that the worker
                // goes on with its next case.
                checker.fault(index, damaged.target, std::string("halted: ") + describeHalt() + "; " + halt.what());
                game.restart();
            }
            // Emptied after every case, so that a problem is charged to the case that caused it.
            for (const std::string& problem : game.problems.take()) {
                if (!isClearError(problem)) checker.fault(index, damaged.target, problem);
            }
        }
    } catch (const std::exception& error) {
        // Reached when the preparation fails or something escapes the handler of a single case.
        // The target is only a filler here, and the index is still the worker's first if no case
        // was begun.
        checker.fault(index, Target::RunFile, std::string("the harness stopped: ") + error.what());
    }
    return checker.tally;
}

}  // namespace

bool damageSaveFiles(const DamageOrders& orders, std::ostream& out) {
    const DamageTally tally = shareCases(
        orders, [&](int first, int step) { return damageFiles(orders, first, step, out); }, out);
    out << "files " << tally.cases << " refused " << tally.refused << " taken " << tally.taken << " faults "
        << tally.faults << std::endl;
    // A worker that died counts among the faults, so success also means that every worker finished
    // and sent its tally.
    return tally.faults == 0;
}

}  // namespace vorthane::bot
