/*
 * Wraps text in colour tags and joins entries into one string.
 */
#include "rules/item/item_markup.h"

#include "state/text_data_manager.h"

namespace vorthane::markup {

std::string colored(std::string_view color, std::string_view text) {
    // A piece coloured inside another leaves the rest of the outer one white.
    return std::string(color).append(text).append("<CFFFFFFFF>");
}

std::string colored(std::string_view color, TextId text) {
    return colored(color, getText(text));
}

void appendEntry(std::string& list, std::string_view separator, std::string_view text) {
    if (!list.empty()) list += separator;
    list += text;
}

}  // namespace vorthane::markup
