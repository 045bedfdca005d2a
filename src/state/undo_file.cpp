/*
 * Keeps the old content of blocks in a side file so that unfinished writes can be undone. Roll
 * back before the first protect, which would cut a leftover undo file to nothing; then protect
 * blocks, write them, and commit. What is in the undo file is described in memory by the committed
 * size, the length and the set of protected blocks, which change only once the file has been
 * synced.
 */
#include "state/undo_file.h"

#include "support/settings.h"

namespace vorthane {
namespace {

constexpr std::int64_t noFile = -1;

/// FNV-1a.
std::uint32_t checksumOf(ByteSpan bytes) {
    std::uint32_t hash = 2166136261;
    for (const std::uint8_t byte : bytes) hash = (hash ^ byte) * 16777619;
    return hash;
}

struct Entry {
    std::int32_t number = 0;
    ByteSpan bytes;
};

void writeEntry(ByteWriter& out, const Entry& entry) {
    const std::size_t start = out.size();
    out.i32(entry.number);
    out.bytes(entry.bytes);
    // Starting at `start` makes the checksum cover this entry alone, number and bytes, so each can
    // be verified without the others.
    out.u32(checksumOf(ByteSpan(out.data()).subspan(start)));
}

/// Empty at the end of the file, and at an entry that was cut short: its block was never overwritten.
std::optional<Entry> readEntry(ByteReader& in, std::size_t size) {
    const ByteSpan body = in.bytes(sizeof(Entry::number) + size);
    // The checksum must be read before `ok()` is asked, so that an entry that lacks only its last
    // bytes is refused too.
    if (in.u32() != checksumOf(body) || !in.ok()) return std::nullopt;
    ByteReader fields(body);
    return Entry{.number = fields.i32(), .bytes = fields.bytes(size)};
}

bool restore(const std::string& path, std::int64_t size, ByteReader& entries, int blockSize) {
    if (size == noFile) return removeFile(path);
    if (!fileExists(path)) return true;

    File file(path, File::Mode::Update);
    while (const auto entry = readEntry(entries, blockSize)) {
        // NOLINTNEXTLINE(bugprone-unchecked-optional-access): the loop's condition has checked it.
        if (!file.write(std::int64_t{entry->number} * blockSize, entry->bytes)) return false;
    }
    // Cutting comes last because a restored block may reach past the old end. With 512-byte blocks
    // and an old size of 1000, block 1 is written up to 1024 and then cut back to 1000.
    return file.truncate(size) && file.sync(settings().durability);
}

}  // namespace

UndoFile::UndoFile(std::string guardedPath, int blockSize)
    : guardedPath_(std::move(guardedPath)), path_(guardedPath_ + ".undo"), blockSize_(blockSize) {}

bool UndoFile::rollBack() {
    if (!fileExists(path_)) return true;
    const auto content = readFile(path_);
    if (!content) return false;

    ByteReader in(*content);
    const auto header = readEntry(in, 0);
    // Without a valid header no protect ever finished, so there is nothing to play back. On
    // failure the undo file stays, and the playback can be repeated from the start.
    if (header && !restore(guardedPath_, header->number, in, blockSize_)) return false;
    return removeFile(path_);
}

bool UndoFile::protect(std::span<const int> blocks) {
    const File guarded(guardedPath_, File::Mode::Read);
    if (!guarded.isOpen() && fileExists(guardedPath_)) return false;

    ByteWriter out;
    const std::int64_t size = committedSize_.value_or(guarded.size().value_or(noFile));
    if (!committedSize_) writeEntry(out, {.number = static_cast<std::int32_t>(size)});
    for (const int block : blocks) {
        // A block past the old end needs no entry: cutting the file back undoes it.
        const std::int64_t offset = std::int64_t{block} * blockSize_;
        if (offset >= size || protected_.contains(block)) continue;
        auto old = guarded.read(offset, blockSize_);
        if (!old) return false;
        // The last block of the file may be read short; zeros bring it to the fixed entry size
        // that reading back relies on.
        old->resize(blockSize_);
        writeEntry(out, {.number = block, .bytes = *old});
    }
    if (out.size() == 0) return true;

    File undo(path_, File::Mode::Update);
    // Cutting to the known length first drops what an earlier failed attempt may have left behind
    // the good entries.
    if (!undo.truncate(length_) || !undo.write(length_, out.data()) || !undo.sync(settings().durability)) return false;
    committedSize_ = size;
    length_ += std::ssize(out.data());
    protected_.insert(blocks.begin(), blocks.end());
    return true;
}

bool UndoFile::commit() {
    if (!committedSize_) return true;
    // The guarded file is synced before the undo file goes; the other way round, a crash between
    // the two could leave half the writes and no way back.
    if (!File(guardedPath_, File::Mode::Update).sync(settings().durability) || !removeFile(path_)) return false;
    discard();
    return true;
}

void UndoFile::discard() {
    removeFile(path_);
    committedSize_.reset();
    length_ = 0;
    protected_.clear();
}

}  // namespace vorthane
