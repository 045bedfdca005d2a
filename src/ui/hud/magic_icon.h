#pragma once

#include <memory>

#include "view/ktr_spine_animation.h"

namespace vorthane {

/// The picture of a skill or a buff, named "icon", with none of its digits showing.
inline std::unique_ptr<KTRSpineAnimation> makeMagicIcon(std::string_view picture) {
    auto icon = KTRSpineAnimation::createWithFile("icon_magic.json", "icon_magic.atlas");
    icon->setName("icon");
    icon->setAttachment("icon", picture);
    for (const char* digit : {"turn_01", "turn_06", "turn_10", "curse_num"}) icon->clearAttachment(digit);
    return icon;
}

}  // namespace vorthane
