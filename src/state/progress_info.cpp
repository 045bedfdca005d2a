/*
 * Keeps the account in memory and in one file: the run files' address counters, reserved bytes,
 * then the encoded record. The first `getInstance` loads that file, or moves it aside if it cannot
 * be decoded, and saves at once. After that `save` replaces the whole file, while `saveNextOID`
 * overwrites only the counters at its start.
 */
#include "state/progress_info.h"

#include <algorithm>
#include <memory>

#include "rules/item/item.h"
#include "rules/tables/item_table.h"
#include "state/ktr_coder.h"
#include "state/user_identifier.h"
#include "support/random.h"
#include "support/settings.h"

namespace vorthane {
namespace {

/// The file has no version field: its size tells.
struct FileFormat {
    std::size_t fileSize;
    SaveFormatVersion version;
    std::size_t recordStart;
    std::size_t recordSize;
};

// In each row the file size is `recordStart` plus `recordSize` plus 2, as in 20 + 3674 + 2 = 3696.
// Sizes must stay distinct, since `readRecord` has nothing else to tell layouts apart.
constexpr std::array<FileFormat, 4> knownFormats{{
    {.fileSize = 3696, .version = SaveFormatVersion::V1300, .recordStart = 20, .recordSize = 3674},
    {.fileSize = 3688, .version = SaveFormatVersion::V1200, .recordStart = 20, .recordSize = 3666},
    {.fileSize = 3684, .version = SaveFormatVersion::V1100, .recordStart = 20, .recordSize = 3662},
    {.fileSize = 3380, .version = SaveFormatVersion::V1000, .recordStart = 4, .recordSize = 3374},
}};
// Stands for a file of any other size, which must still decode with the key to be accepted.
constexpr FileFormat oldestFormat{.version = SaveFormatVersion::V999, .recordStart = 4, .recordSize = 3370};

constexpr int historyDrawScale = 100'000;

std::unique_ptr<ProgressInfo> instance;

std::string accountPath() {
    return settings().savePath(ProgressInfo::fileName);
}

std::optional<AccountRecord> readRecord(ByteSpan file) {
    const auto known = std::ranges::find(knownFormats, file.size(), &FileFormat::fileSize);
    const FileFormat& format = known != knownFormats.end() ? *known : oldestFormat;

    ByteReader in(file);
    in.skip(format.recordStart);
    const auto plain = KTRCoder::decodeWithKey(in.bytes(format.recordSize + KTRCoder::overhead), UserIdentifier::key());
    if (!plain) return std::nullopt;
    return AccountRecord::read(*plain, format.version);
}

void setUnreadableAccountAside() {
    const auto aside = setFileAside(accountPath());
    // Going on would let the `save` that follows `load` replace the unreadable file.
    if (!aside) fatal("the account file " + accountPath() + " can be neither read nor moved: " + lastFileError());
    reportProblem("the account file cannot be read; it is kept as " + *aside);
}

void reportFailedSave() {
    reportProblem("cannot write " + accountPath() + ": " + lastFileError());
}

}  // namespace

GameMode currentGameMode() {
    return ProgressInfo::getInstance().gameMode;
}

ProgressInfo& ProgressInfo::getInstance() {
    if (!instance) {
        instance = std::make_unique<ProgressInfo>(ProgressInfo());
        instance->load();
        instance->save();
    }
    return *instance;
}

void ProgressInfo::destroyInstance() {
    instance.reset();
}

void ProgressInfo::load() {
    if (!fileExists(accountPath())) return;

    const auto file = readFile(accountPath());
    if (!file) return setUnreadableAccountAside();
    const auto record = readRecord(*file);
    if (!record) return setUnreadableAccountAside();

    // Assigns the record part alone; the counters lie outside it and are read from the raw file
    // next.
    static_cast<AccountRecord&>(*this) = *record;
    loadNextOID(*file);
    unlockByBestFloor();
}

void ProgressInfo::loadNextOID(ByteSpan file) {
    ByteReader in(file);
    in.i32s(nextOID);
    in.i8s(reserved_);
}

void ProgressInfo::save() {
    ByteWriter out;
    out.i32s(nextOID);
    out.bytes(reserved_);
    out.bytes(KTRCoder::encodeWithKey(write(), UserIdentifier::key()));
    if (!replaceFile(accountPath(), out.data(), settings().durability)) reportFailedSave();
}

// `saveObject` calls this before it writes the new record, so a kill in between skips addresses
// instead of giving them out twice.
void ProgressInfo::saveNextOID() {
    if (!fileExists(accountPath())) return save();

    // Eight bytes of one disk sector cannot be torn, and this runs for every new object, so it is done in place.
    ByteWriter out;
    out.i32s(nextOID);
    if (!File(accountPath(), File::Mode::Update).write(0, out.data())) reportFailedSave();
}

void ProgressInfo::resetOID() {
    nextOID[modeIndex()] = 0;
    saveNextOID();
}

bool ProgressInfo::testTutorialStep(TutorialStepBit steps) const {
    // Compares with the whole mask: if 6 is asked for and only bit 2 is set, 6 & 2 is 2, and the
    // answer is false.
    return (tutorialSteps & toInt(steps)) == toInt(steps);
}

void ProgressInfo::setTutorialStep(TutorialStepBit steps) {
    if (testTutorialStep(steps)) return;
    tutorialSteps |= toInt(steps);
    save();
}

void ProgressInfo::setSavedGameCenterId(std::string_view id) {
    gameCenterId = id.substr(0, gameCenterIdSize - 1);
    save();
}

void ProgressInfo::saveHistoryItem(const Item& item) {
    ByteWriter out;
    item.writeRecord(out);
    ByteReader(out.data()).i8s(historyItems[historyNext]);
    // Once the ring is full, the next item overwrites the oldest, and the count stays at the
    // capacity.
    historyNext = (historyNext + 1) % historyCapacity;
    historyCount = std::min(historyCount + 1, historyCapacity);
    save();
}

bool ProgressInfo::loadHistoryItem(Item& item) const {
    if (historyCount == 0) return false;
    // Slots fill from 0 upwards, so the first `historyCount` are in use both before and after the
    // ring wraps.
    ByteReader in(historyItems[rng::index(historyCount, historyDrawScale)]);
    if (!item.readRecord(in)) return false;
    item.maxDurability = item.durability = item.row().maxDurability;
    return true;
}

}  // namespace vorthane
