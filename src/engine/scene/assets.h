#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>

namespace vorthane::engine {

/// The files that the content compiler made, by name.
class Assets {
public:
    void setFolder(std::string folder) { folder_ = std::move(folder); }
    /// Supplies a file from memory, ahead of the folder.
    void addFile(std::string name, std::string bytes);

    std::string pathOf(std::string_view name) const;
    bool exists(std::string_view name) const;
    /// A file that cannot be read is reported.
    std::optional<std::string> read(std::string_view name) const;
    /// The first `count` bytes at most. Reports nothing.
    std::optional<std::string> peek(std::string_view name, std::size_t count) const;

    /// What `make` answered (a `shared_ptr<T>`, maybe null) the first time that a `T` was asked for under this key.
    template <class T, class Make>
    std::shared_ptr<T> cached(std::string_view key, Make make) {
        std::string typedKey = std::string(key) + '\n' + typeid(T).name();
        auto entry = cache_.find(typedKey);
        if (entry == cache_.end()) entry = cache_.emplace(std::move(typedKey), std::shared_ptr<T>(make())).first;
        return std::const_pointer_cast<T>(std::static_pointer_cast<const T>(entry->second));
    }

private:
    std::string folder_;
    std::map<std::string, std::string, std::less<>> memoryFiles_;
    std::map<std::string, std::shared_ptr<const void>> cache_;
};

/// Tells of an asset, or a name within one, that is not there: `reportMissing("bone", name)`.
void reportMissing(std::string_view kind, std::string_view name);
void reportMalformed(std::string_view file, std::string_view reason);

}  // namespace vorthane::engine
