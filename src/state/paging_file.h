#pragma once

#include <array>
#include <string>
#include <vector>

#include "state/undo_file.h"

namespace vorthane {

/// A flat run of bytes kept in one file of the save folder as scrambled pages, a few of which are held in memory.
/// Whatever happens to the process or the disk, the file opens as it stood at the last completed `saveAllPages`.
class PagingFile {
public:
    static constexpr int pageSize = 2046;
    static constexpr int storedPageSize = 2048;
    static constexpr std::size_t slotCount = 20;

    explicit PagingFile(std::string_view name);
    /// Saves all pages.
    ~PagingFile();
    PagingFile(const PagingFile&) = delete;
    PagingFile& operator=(const PagingFile&) = delete;

    static bool isExistDataFileStatic(std::string_view name);
    static void deleteDataFileStatic(std::string_view name);
    bool isExistDataFile() const;

    /// Empty when part of the range lies on a page that is damaged or was never written.
    std::optional<Bytes> read(int address, int length);
    void write(int address, ByteSpan data);

    /// Writes every changed page and commits. A failure is reported, loses nothing, and the next call tries again.
    bool saveAllPages();

    /// Drops every page unsaved and deletes the file.
    void clearAllPage();

    /// Drops every page unsaved and keeps the file under another name.
    void setAside();

    /// The address after the last page of the file.
    int storedEnd() const;

private:
    struct Slot {
        int page = 0;
        bool readable = false;
        bool dirty = false;
        std::array<std::uint8_t, pageSize> bytes{};
    };

    Slot& loadPage(int page);
    Slot& unloadPage();
    bool savePages(std::span<Slot> slots);
    bool failed();
    void forgetPages();

    std::string path_;
    UndoFile undo_;
    /// Grows beyond `slotCount` only while the disk refuses the pages that should make room.
    std::vector<Slot> slots_;
    std::size_t nextEvicted_ = 0;
    bool failing_ = false;
};

}  // namespace vorthane
