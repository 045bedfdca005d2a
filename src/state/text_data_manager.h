#pragma once

#include <string>
#include <string_view>

#include "state/text_id.h"

namespace vorthane {

/// The text table of the selected language: every visible word, and the names of fonts, pictures and sounds.
class TextDataManager {
public:
    /// Loads a table from the assets, or its fallback when it is missing or malformed. False when neither loads.
    static bool loadTextData(std::string_view name, std::string_view fallbackName);
    static void unloadTextData();

    /// Null when no table is loaded or the id lies outside it. Valid until the next load or unload.
    static const char* getText(TextId id);

    static void setSelectedLanguage(std::string_view code);
    static const std::string& getSelectedLanguage();
};

/// The wording of a text. `TextId::None` is empty; any other id without a wording is reported and empty.
std::string getText(TextId id);

}  // namespace vorthane
