#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "support/bytes.h"

namespace vorthane {

/// Whether a write waits for the disk (and so survives a power cut) or only for the system's cache.
enum class Durability { Synced, Cached };

/// An open file, closed with the object. Every transfer is checked; after a failure `lastFileError` says why.
class File {
public:
    enum class Mode {
        Read,
        Update,  ///< Read and write, made when missing, never truncated.
    };

    File(const std::string& path, Mode mode);
    ~File();
    File(const File&) = delete;
    File& operator=(const File&) = delete;

    bool isOpen() const { return descriptor_ >= 0; }
    std::optional<std::int64_t> size() const;

    /// Up to `count` bytes; fewer only at the end of the file.
    std::optional<Bytes> read(std::int64_t offset, std::size_t count) const;
    [[nodiscard]] bool write(std::int64_t offset, ByteSpan bytes);
    [[nodiscard]] bool truncate(std::int64_t size);
    [[nodiscard]] bool sync(Durability durability);

    /// Takes the file's lock unless another holds it. The lock goes with this object, or with the process.
    [[nodiscard]] bool tryLock();

private:
    int descriptor_;
};

/// The system's words for the last failed file operation of this thread.
std::string lastFileError();

bool fileExists(const std::string& path);
std::optional<Bytes> readFile(const std::string& path);

/// Replaces a file in one step: whenever the process dies, the file is wholly old or wholly new.
[[nodiscard]] bool replaceFile(const std::string& path, ByteSpan content, Durability durability = Durability::Synced);

/// True when the file is gone, or never was.
bool removeFile(const std::string& path);

/// Renames an unreadable file to `<path>.damaged` (numbered when that is taken) and answers the new path.
std::optional<std::string> setFileAside(const std::string& path);

/// The folder that holds the running program.
std::string programFolder();

/// A new, empty folder that is removed with everything in it when the object goes.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::string& path() const { return path_; }
    std::string pathOf(std::string_view name) const { return path_ + "/" + std::string(name); }

private:
    std::string path_;
};

}  // namespace vorthane
