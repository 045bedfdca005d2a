#pragma once

#include "rules/creature/buff_type.h"
#include "state/text_id.h"

namespace vorthane {

struct BuffTypeRow {
    BuffType type = BuffType::None;
    /// For the log and the list of buffs. A buff without a name arrives unannounced.
    TextId name = TextId::None;
    /// Its wording is the attachment that the icon shows. A buff without one has no icon.
    TextId icon = TextId::None;
    bool debuff = false;
};

/// The type must be valid.
const BuffTypeRow& buffTypeRow(BuffType type);

}  // namespace vorthane
