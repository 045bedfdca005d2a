/*
 * Builds the device's identifier on first use from a replaceable source and keeps it for the whole
 * process. The default source reads an id from a file in the save folder, after making that file
 * from random digits if it is missing.
 */
#include "state/user_identifier.h"

#include "state/text_format.h"
#include "support/log.h"
#include "support/random.h"
#include "support/settings.h"

namespace vorthane {
namespace {

UserIdentifier::DeviceIdSource deviceId = UserIdentifier::deviceIdOfSaveFolder;
std::string identifier;

std::string randomHexDigits() {
    const std::uint64_t bits = unpredictableSeed();
    // Each argument is cut to 32 bits, so the two halves are printed apart, 8 digits each with
    // leading zeros. That makes 16 digits a call.
    return SPRINTF2("%08x%08x", bits >> 32, bits);
}

}  // namespace

void UserIdentifier::reset(DeviceIdSource source) {
    deviceId = std::move(source);
    // Empty means "not built yet". The string is emptied in place, so references handed out by
    // `getId` see the change.
    identifier.clear();
}

const std::string& UserIdentifier::getId() {
    if (identifier.empty()) identifier = ('A' + std::string(deviceId())).substr(0, longestId);
    return identifier;
}

std::string UserIdentifier::deviceIdOfSaveFolder() {
    // Going on under another id would make every save in the folder unreadable, so a failure here is final.
    const std::string path = settings().savePath("device_id");
    if (!fileExists(path)) {
        const std::string line = randomHexDigits() + randomHexDigits() + "\n";
        if (!replaceFile(path, asBytes(line), settings().durability)) {
            fatal("cannot write " + path + ": " + lastFileError());
        }
    }
    const auto content = readFile(path);
    if (!content) fatal("cannot read " + path + ": " + lastFileError());
    const std::string_view text = asText(*content);
    // The id ends at the first line break, or at the end of the file if there is none.
    return std::string(text.substr(0, text.find_first_of("\r\n")));
}

}  // namespace vorthane
