/*
 * Wraps POSIX file calls so that failures come back as false or an empty optional, with the cause
 * in errno for `lastFileError`, which has to be called before anything else changes it. Reads and
 * writes name their offset, so a file has no current position to keep track of. Whole files are
 * replaced through a draft and a rename.
 */
#include "support/files.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "support/log.h"

namespace vorthane {
namespace {

namespace fs = std::filesystem;

// The process's umask takes its bits away from this.
constexpr mode_t newFilePermissions = 0666;

int openFlags(File::Mode mode) {
    // Updating creates a missing file but does not empty an existing one, which block writes and
    // the undo file depend on. O_CLOEXEC keeps the descriptor, and any lock on it, from programs
    // started by this one.
    return O_CLOEXEC | (mode == File::Mode::Read ? O_RDONLY : O_RDWR | O_CREAT);
}

bool writeWholeFile(const std::string& path, ByteSpan content, Durability durability) {
    File file(path, File::Mode::Update);
    return file.truncate(0) && file.write(0, content) && file.sync(durability);
}

}  // namespace

File::File(const std::string& path, Mode mode)
    : descriptor_(::open(path.c_str(), openFlags(mode), newFilePermissions)) {}

File::~File() {
    if (isOpen()) ::close(descriptor_);
}

std::optional<std::int64_t> File::size() const {
    struct stat status {};
    // Only regular files have a size here, so `readFile` fails on a folder instead of trying to
    // read it.
    if (!isOpen() || ::fstat(descriptor_, &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
    return status.st_size;
}

std::optional<Bytes> File::read(std::int64_t offset, std::size_t count) const {
    if (!isOpen()) return std::nullopt;
    Bytes bytes(count);
    std::size_t done = 0;
    while (done < count) {
        const ssize_t got = ::pread(descriptor_, bytes.data() + done, count - done, offset + static_cast<off_t>(done));
        // The end of the file is not an error: the result is then shorter than `count`, and
        // callers that need a full block must check or pad it. An interrupted call falls through
        // both tests below and is tried again.
        if (got == 0) break;
        if (got < 0 && errno != EINTR) return std::nullopt;
        if (got > 0) done += got;
    }
    bytes.resize(done);
    return bytes;
}

bool File::write(std::int64_t offset, ByteSpan bytes) {
    if (!isOpen()) return false;
    while (!bytes.empty()) {
        const ssize_t written = ::pwrite(descriptor_, bytes.data(), bytes.size(), offset);
        if (written < 0 && errno == EINTR) continue;
        // Zero bytes written counts as failure, as trying again could loop forever.
        if (written <= 0) return false;
        bytes = bytes.subspan(written);
        offset += written;
    }
    return true;
}

bool File::truncate(std::int64_t size) {
    return isOpen() && ::ftruncate(descriptor_, size) == 0;
}

bool File::sync(Durability durability) {
    // With `Cached` the data is left to the system to write out, which survives a crash of the
    // program but not necessarily a loss of power.
    return isOpen() && (durability == Durability::Cached || ::fsync(descriptor_) == 0);
}

bool File::tryLock() {
    return isOpen() && ::flock(descriptor_, LOCK_EX | LOCK_NB) == 0;
}

std::string lastFileError() {
    return std::generic_category().message(errno);
}

bool fileExists(const std::string& path) {
    return ::access(path.c_str(), F_OK) == 0;
}

std::optional<Bytes> readFile(const std::string& path) {
    const File file(path, File::Mode::Read);
    const auto size = file.size();
    return size ? file.read(0, *size) : std::nullopt;
}

bool replaceFile(const std::string& path, ByteSpan content, Durability durability) {
    const std::string draft = path + ".new";
    // The draft is complete, and synced if asked, before it takes the name, so a reader finds
    // either the old content or the new. It lies beside the target because a rename cannot cross
    // file systems.
    if (writeWholeFile(draft, content, durability) && std::rename(draft.c_str(), path.c_str()) == 0) {
        // The new name is itself a write, to the folder.
        return File(fs::absolute(path).parent_path(), File::Mode::Read).sync(durability);
    }
    // Removing the draft may overwrite errno, so the first cause is put back for the caller.
    const int cause = errno;
    removeFile(draft);
    errno = cause;
    return false;
}

bool removeFile(const std::string& path) {
    // A file that is already gone counts as removed. `UndoFile::commit` relies on this, as its
    // `discard` removes the same file a second time.
    return ::unlink(path.c_str()) == 0 || errno == ENOENT;
}

std::optional<std::string> setFileAside(const std::string& path) {
    std::string aside = path + ".damaged";
    // Finds a free name so that earlier damaged files are kept: ".damaged", then ".damaged2",
    // ".damaged3" and so on.
    for (int number = 2; fileExists(aside); ++number) aside = path + ".damaged" + std::to_string(number);
    if (std::rename(path.c_str(), aside.c_str()) != 0) return std::nullopt;
    return aside;
}

std::string programFolder() {
    std::error_code ignored;
    // On Linux this link leads to the running program. If it cannot be read, the result is empty.
    return fs::read_symlink("/proc/self/exe", ignored).parent_path();
}

TemporaryFolder::TemporaryFolder() : path_(fs::temp_directory_path() / "vorthane-XXXXXX") {
    // `mkdtemp` replaces the X's in place, so `path_` then holds the real name.
    if (!::mkdtemp(path_.data())) fatal("cannot make " + path_ + ": " + lastFileError());
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    // The form with an error code is used so that a failed removal does not throw from the
    // destructor.
    fs::remove_all(path_, ignored);
}

}  // namespace vorthane
