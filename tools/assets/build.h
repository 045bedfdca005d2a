#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace vorthane::assets {

/// A fingerprint of everything that some result depends on.
class Key {
public:
    /// `recipe` names the way the result is made. Change it ("page 2") whenever that way changes.
    explicit Key(std::string_view recipe) { add(recipe); }

    Key& add(std::string_view input);
    std::uint64_t value() const { return hash_; }
    std::string text() const;

private:
    std::uint64_t hash_ = 0xcbf29ce484222325;
};

/// Runs `task(0)` to `task(count - 1)` on all cores, then rethrows the failure with the lowest index, if any.
void runInParallel(std::size_t count, const std::function<void(std::size_t)>& task);

struct BuildFolders {
    std::filesystem::path content;
    std::filesystem::path output;
    /// Results filed by key. Any number of builds, of any checkouts, may share it at once.
    std::filesystem::path cache;
    /// The glyph package's icons.json.
    std::filesystem::path glyphs;
};

/// One run of the compiler. Each kind of asset declares its output files; `finish` makes those that are out of date.
class Build {
public:
    using Maker = std::function<std::string()>;

    explicit Build(BuildFolders folders) : folders_(std::move(folders)) {}

    const BuildFolders& folders() const { return folders_; }

    /// Declares an output that is cheap to make.
    void addFile(const std::string& name, std::string bytes);

    /// Declares a costly output. `make` runs during `finish`, on any thread, and only if nobody has made `key` before.
    void addJob(const std::string& name, const Key& key, Maker make);

    /// An intermediate result, made only if nobody has made `key` before. Safe on any thread.
    std::string cached(const Key& key, const Maker& make) const;

    /// Writes the changed outputs and deletes those that are no longer declared. Returns how many were written.
    std::size_t finish();

private:
    struct Output {
        std::string key;
        Maker make;
    };

    void declare(const std::string& name, Output output);
    std::map<std::string, std::string> readManifest() const;
    void writeManifest(const std::map<std::string, std::string>& keys) const;

    BuildFolders folders_;
    std::map<std::string, Output> outputs_;
};

}  // namespace vorthane::assets
