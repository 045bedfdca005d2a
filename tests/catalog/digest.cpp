/*
 * Writes the hash from the last place backwards, four bits a digit, so small values keep their
 * leading zeros.
 */
#include "catalog/digest.h"

#include <string_view>

namespace vorthane {

std::string Digest::hex() const {
    constexpr std::string_view digits = "0123456789abcdef";
    std::string text(16, '0');
    std::uint64_t rest = hash_;
    for (auto place = text.rbegin(); place != text.rend(); ++place, rest >>= 4) *place = digits[rest & 0xf];
    return text;
}

}  // namespace vorthane
