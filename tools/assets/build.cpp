/*
 * Turns declared outputs into files while redoing as little as possible. A declaration only
 * records a key and a maker under the output's name. `finish` compares those keys with the
 * manifest of the last run and runs the makers of the stale outputs in parallel. Makers from
 * `addJob` look in the cache folder first, so a result already filed under the key is read rather
 * than made.
 */
#include "assets/build.h"

#include <algorithm>
#include <atomic>
#include <iomanip>
#include <sstream>
#include <thread>
#include <vector>

#include "assets/source.h"

namespace vorthane::assets {

namespace fs = std::filesystem;

namespace {
constexpr std::string_view manifestName = ".manifest";
}

Key& Key::add(std::string_view input) {
    constexpr std::uint64_t fnvPrime = 0x100000001b3;
    for (const unsigned char byte : input) hash_ = (hash_ ^ byte) * fnvPrime;
    // The length keeps ("ab", "c") apart from ("a", "bc").
    hash_ = (hash_ ^ input.size()) * fnvPrime;
    return *this;
}

// Padded to a fixed 16 digits: 0xab becomes "00000000000000ab". `cached` relies on this when it
// takes the first two digits as a folder name.
std::string Key::text() const {
    std::ostringstream text;
    text << std::hex << std::setw(16) << std::setfill('0') << hash_;
    return text.str();
}

void runInParallel(std::size_t count, const std::function<void(std::size_t)>& task) {
    // Each index is drawn by one worker and has its own slot, so storing a failure needs no lock.
    // A failed task does not stop the others.
    std::vector<std::exception_ptr> failures(count);
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        for (std::size_t index = next++; index < count; index = next++) {
            try {
                task(index);
            } catch (...) {
                failures[index] = std::current_exception();
            }
        }
    };

    // `hardware_concurrency` may answer 0, hence at least one. With a count of 0 no thread is
    // started.
    std::vector<std::jthread> workers(std::min<std::size_t>(count, std::max(1U, std::thread::hardware_concurrency())));
    for (std::jthread& worker : workers) worker = std::jthread(work);
    // Destroying a jthread joins it, so every slot is final before the failures are read.
    workers.clear();

    for (const std::exception_ptr& failure : failures) {
        if (failure) std::rethrow_exception(failure);
    }
}

void Build::addFile(const std::string& name, std::string bytes) {
    // The key has to be worked out before the bytes are moved into the maker.
    const std::string key = Key("file").add(bytes).text();
    declare(name, {key, [bytes = std::move(bytes)] { return bytes; }});
}

void Build::addJob(const std::string& name, const Key& key, Maker make) {
    // The maker keeps `this`, so the build must stay where it is until `finish` is done.
    declare(name, {key.text(), [this, key, make = std::move(make)] { return cached(key, make); }});
}

void Build::declare(const std::string& name, Output output) {
    if (!outputs_.emplace(name, std::move(output)).second) throw SourceError({name}, "two sources make this file");
}

// Later callers get whatever was filed first, so the key must cover everything that `make` depends
// on. If `make` throws, nothing is filed.
std::string Build::cached(const Key& key, const Maker& make) const {
    const std::string name = key.text();
    const fs::path file = folders_.cache / name.substr(0, 2) / name;
    if (fs::exists(file)) return readFile(file);

    std::string bytes = make();
    writeFile(file, bytes);
    return bytes;
}

std::size_t Build::finish() {
    std::map<std::string, std::string> keys = readManifest();
    for (const auto& [name, key] : keys) {
        if (!outputs_.contains(name)) fs::remove(folders_.output / name);
    }
    std::erase_if(keys, [&](const auto& entry) {
        const auto output = outputs_.find(entry.first);
        return output == outputs_.end() || output->second.key != entry.second ||
               !fs::exists(folders_.output / entry.first);
    });
    // Should this run fail half way, the next one must not trust the files that it has touched.
    writeManifest(keys);

    std::vector<std::string> stale;
    for (const auto& [name, output] : outputs_) {
        // Names that survived the erasing above are up to date and refuse the emplace. The new and
        // changed ones go in, which also completes the manifest for the end of the run.
        if (keys.emplace(name, output.key).second) stale.push_back(name);
    }
    runInParallel(stale.size(),
                  [&](std::size_t i) { writeFile(folders_.output / stale[i], outputs_.at(stale[i]).make()); });
    // Reached only when every output was written. After a failure the shorter manifest stays, and
    // the next run takes all of this run's stale outputs as stale again.
    writeManifest(keys);
    return stale.size();
}

std::map<std::string, std::string> Build::readManifest() const {
    std::map<std::string, std::string> keys;
    if (!fs::exists(folders_.output / manifestName)) return keys;

    std::istringstream lines(readFile(folders_.output / manifestName));
    // The name runs to the end of the line and may thus contain spaces.
    for (std::string key, name; lines >> key >> std::ws && std::getline(lines, name);) keys[name] = key;
    return keys;
}

void Build::writeManifest(const std::map<std::string, std::string>& keys) const {
    std::string lines;
    for (const auto& [name, key] : keys) lines.append(key).append(1, ' ').append(name).append(1, '\n');
    writeFile(folders_.output / manifestName, lines);
}

}  // namespace vorthane::assets
