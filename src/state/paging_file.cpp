/*
 * Presents a file as one run of addresses, backed by scrambled pages of fixed size and a small set
 * of slots that cache them. Reads and writes go through `loadPage`; changed pages reach the disk
 * through `savePages`, either when a slot is taken back or in `saveAllPages`. Pages are given to
 * `undo_` before they are overwritten, and only the commit in `saveAllPages` makes the new
 * contents count as the last save.
 */
#include "state/paging_file.h"

#include <algorithm>
#include <limits>

#include "state/ktr_coder.h"
#include "state/user_identifier.h"
#include "support/log.h"
#include "support/settings.h"

namespace vorthane {
namespace {

static_assert(PagingFile::storedPageSize == PagingFile::pageSize + KTRCoder::overhead);

std::int64_t offsetOf(int page) {
    // Widened before multiplying, so that a large page number cannot overflow an `int`.
    return std::int64_t{page} * PagingFile::storedPageSize;
}

std::optional<Bytes> readPage(const std::string& path, int page) {
    const auto stored = File(path, File::Mode::Read).read(offsetOf(page), PagingFile::storedPageSize);
    if (!stored || stored->size() != PagingFile::storedPageSize) return std::nullopt;
    // Writing a later page first leaves a hole of zeros, which may pass the parity check but was never a page.
    if (std::ranges::count(*stored, 0) == PagingFile::storedPageSize) return std::nullopt;
    return KTRCoder::decodeWithKey(*stored, UserIdentifier::key());
}

}  // namespace

PagingFile::PagingFile(std::string_view name) : path_(settings().savePath(name)), undo_(path_, storedPageSize) {
    // This must come before any page is read: pages written since the last commit would otherwise
    // mix with older ones.
    if (!undo_.rollBack()) fatal("cannot restore " + path_ + " to its last save: " + lastFileError());
}

PagingFile::~PagingFile() {
    saveAllPages();
}

bool PagingFile::isExistDataFileStatic(std::string_view name) {
    return fileExists(settings().savePath(name));
}

void PagingFile::deleteDataFileStatic(std::string_view name) {
    // The temporary has no slots left after clearing, so its destructor has no page to write back.
    PagingFile(name).clearAllPage();
}

bool PagingFile::isExistDataFile() const {
    return fileExists(path_);
}

std::optional<Bytes> PagingFile::read(int address, int length) {
    // Compares by subtraction because `address + length` could itself overflow.
    if (address < 0 || length > std::numeric_limits<int>::max() - address) return std::nullopt;

    Bytes data;
    for (const int end = address + length; address < end;) {
        const Slot& slot = loadPage(address / pageSize);
        // One unreadable page fails the whole read, even if earlier pages were fine.
        if (!slot.readable) return std::nullopt;
        const int offset = address % pageSize;
        const int count = std::min(pageSize - offset, end - address);
        std::copy_n(slot.bytes.begin() + offset, count, std::back_inserter(data));
        address += count;
    }
    return data;
}

void PagingFile::write(int address, ByteSpan data) {
    while (!data.empty()) {
        // The page is loaded even for a partial write, so that the bytes around the new data
        // survive. An unreadable page becomes readable from here on.
        Slot& slot = loadPage(address / pageSize);
        const int offset = address % pageSize;
        const int count = std::min(pageSize - offset, static_cast<int>(data.size()));
        std::copy_n(data.begin(), count, slot.bytes.begin() + offset);
        slot.readable = slot.dirty = true;
        address += count;
        data = data.subspan(count);
    }
}

bool PagingFile::saveAllPages() {
    if (!savePages(slots_)) return false;
    if (!undo_.commit()) return failed();
    failing_ = false;
    // Extra slots exist only because an eviction failed; they can go now that every page is
    // written.
    if (slots_.size() > slotCount) slots_.resize(slotCount);
    return true;
}

void PagingFile::clearAllPage() {
    if (!removeFile(path_)) reportProblem("cannot delete " + path_ + ": " + lastFileError());
    forgetPages();
}

void PagingFile::setAside() {
    if (isExistDataFile() && !setFileAside(path_)) reportProblem("cannot move " + path_ + ": " + lastFileError());
    forgetPages();
}

int PagingFile::storedEnd() const {
    const std::int64_t size = File(path_, File::Mode::Read).size().value_or(0);
    // Rounds a partial last page up: two stored pages and one byte count as three pages. A missing
    // file gives 0, and pages still waiting in slots are not counted.
    return static_cast<int>((size + storedPageSize - 1) / storedPageSize * pageSize);
}

// Use the reference before the next call, which may give the slot to another page. A page that
// cannot be read still gets a slot, with `readable` false.
PagingFile::Slot& PagingFile::loadPage(int page) {
    if (const auto held = std::ranges::find(slots_, page, &Slot::page); held != slots_.end()) return *held;

    Slot& slot = unloadPage();
    slot = {.page = page};
    if (const auto bytes = readPage(path_, page)) {
        std::ranges::copy(*bytes, slot.bytes.begin());
        slot.readable = true;
    }
    return slot;
}

/// Slots are taken back strictly in turn. One that cannot be written keeps its page.
PagingFile::Slot& PagingFile::unloadPage() {
    if (slots_.size() < slotCount) return slots_.emplace_back();

    Slot& oldest = slots_[nextEvicted_];
    // On failure the cache grows past `slotCount` so that the unsaved page is not lost, and the
    // same slot is tried again next time.
    if (!savePages({&oldest, 1})) return slots_.emplace_back();
    nextEvicted_ = (nextEvicted_ + 1) % slotCount;
    return oldest;
}

bool PagingFile::savePages(std::span<Slot> slots) {
    std::vector<int> pages;
    for (const Slot& slot : slots) {
        if (slot.dirty) pages.push_back(slot.page);
    }
    if (pages.empty()) return true;
    if (!undo_.protect(pages)) return failed();

    File file(path_, File::Mode::Update);
    for (Slot& slot : slots) {
        if (!slot.dirty) continue;
        if (!file.write(offsetOf(slot.page), KTRCoder::encodeWithKey(slot.bytes, UserIdentifier::key())))
            return failed();
        // Cleared page by page, so after a failure the unwritten pages stay dirty for the next
        // attempt.
        slot.dirty = false;
    }
    return true;
}

/// A full disk is reported once, not for every page.
bool PagingFile::failed() {
    if (!failing_) reportProblem("cannot write " + path_ + ": " + lastFileError());
    failing_ = true;
    return false;
}

void PagingFile::forgetPages() {
    // The undo data belongs to the file that was just removed or moved, and must not be applied to
    // a new one at the same path.
    undo_.discard();
    slots_.clear();
    nextEvicted_ = 0;
}

}  // namespace vorthane
