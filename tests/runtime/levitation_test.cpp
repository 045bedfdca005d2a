#include <gtest/gtest.h>

#include "fixtures/hero_test.h"
#include "runtime/levitation.h"

namespace vorthane {
namespace {

/// Levitated creatures landed straight through the rules, with no sprite to lift and drop them.
class LevitationTest : public HeroTest {};

TEST_F(LevitationTest, ALiftedCreatureLandsHardUnlessItDiedInTheAir) {
    for (const bool died : {false, true}) {
        SCOPED_TRACE(died);
        Actor& rat = addMonster({died ? 7 : 3, 3});
        if (died) rat.actionCode = ActionCode::Dying;
        resolveLevitationLanding(rat, OperationId::HardLanding, nullptr);
        EXPECT_EQ(rat.isStuned(), !died);
    }
}

}  // namespace
}  // namespace vorthane
