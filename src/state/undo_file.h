#pragma once

#include <optional>
#include <set>
#include <string>

#include "support/files.h"

namespace vorthane {

/// Makes a series of block writes to one file all or nothing. Before a block is first overwritten, its old bytes go
/// to `<file>.undo`; a commit removes that file, and one that is found at start-up is played back.
///
/// The undo file holds the guarded file's old size (int32; -1 when there was no file) and then an entry for each
/// block: its number (int32) and its bytes. The size and each entry are followed by a checksum (uint32).
class UndoFile {
public:
    UndoFile(std::string guardedPath, int blockSize);

    /// Takes back the writes of a process that never committed. False when they could not be taken back.
    [[nodiscard]] bool rollBack();

    /// Makes it safe to overwrite these blocks. False when it is not.
    [[nodiscard]] bool protect(std::span<const int> blocks);

    /// Makes the writes since the last commit final.
    [[nodiscard]] bool commit();

    /// Forgets the writes, for when the guarded file itself is gone.
    void discard();

private:
    std::string guardedPath_;
    std::string path_;
    int blockSize_;
    /// The guarded file's size at the last commit; empty while nothing has been written since.
    std::optional<std::int64_t> committedSize_;
    std::int64_t length_ = 0;
    std::set<int> protected_;
};

}  // namespace vorthane
