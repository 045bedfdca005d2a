#pragma once

#include <functional>
#include <string>

#include "support/bytes.h"

namespace vorthane {

/// Names this device to the server and keys its save files: "A" and then the device id.
class [[gnu::visibility("default")]] UserIdentifier {
public:
    static constexpr std::size_t longestId = 79;

    using DeviceIdSource = std::function<std::string()>;

    /// Forgets the identifier; the next one is built from `source`.
    static void reset(DeviceIdSource source = deviceIdOfSaveFolder);

    /// Built on the first call and unchanged from then on.
    static const std::string& getId();
    static ByteSpan key() {
        return asBytes(getId());
    }

    /// A desktop has no device id, so a random one is made and kept with the saves. It travels when they are copied.
    static std::string deviceIdOfSaveFolder();
};

}  // namespace vorthane
