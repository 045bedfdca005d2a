/*
 * Parses asset text and then walks every value in it, so that a caller gets a document only once
 * its nesting and its numbers are within bounds.
 */
#include "engine/scene/asset_json.h"

#include <cmath>
#include <stdexcept>

namespace vorthane::engine {
namespace {

constexpr int deepestNesting = 128;
constexpr double largestNumber = 1e6;

void checkBounds(const nlohmann::json& value, int depth) {
    if (depth > deepestNesting) throw std::runtime_error("nested too deeply");
    if (value.is_structured()) {
        for (const nlohmann::json& element : value) checkBounds(element, depth + 1);
    } else if (value.is_number() && std::abs(value.get<double>()) > largestNumber) {
        // Only a larger magnitude fails: -1000000 passes, while -1000001 throws.
        throw std::runtime_error(value.dump() + " is too large");
    }
}

}  // namespace

nlohmann::json parseAsset(std::string_view text) {
    nlohmann::json document = nlohmann::json::parse(text);
    checkBounds(document, 0);
    return document;
}

}  // namespace vorthane::engine
