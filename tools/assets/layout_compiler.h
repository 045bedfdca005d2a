#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>

namespace vorthane::assets {

/// The wording of the text with that name, if there is one.
using TextLookup = std::function<std::optional<std::string>(const std::string& name)>;
/// Whether a picture or an effect of that file name is made. An empty check lets any name through.
using AssetCheck = std::function<bool(const std::string& file)>;
/// The bytes of files, by name.
using FileMap = std::map<std::string, std::string>;

/// Expands layout sources, which share their templates and constants, into one ".csb" file for each layout.
/// Throws `std::runtime_error` naming the file, the node and the fault. docs/content.md describes the format.
FileMap compileLayoutSources(const FileMap& sources, const TextLookup& wordingOf, const AssetCheck& isMade = {});

/// The same for every ".json" file in and below a folder.
FileMap compileLayouts(const std::filesystem::path& folder, const TextLookup& wordingOf, const AssetCheck& isMade = {});

}  // namespace vorthane::assets
