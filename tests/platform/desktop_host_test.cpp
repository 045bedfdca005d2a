#include <gmock/gmock.h>

#include "platform/host/desktop_host.h"
#include "platform/host/host_events.h"
#include "platform/host/in_app_purchase.h"
#include "platform/host/native_wrapper.h"
#include "support/files.h"
#include "support/log.h"

namespace vorthane {
namespace {

class Desktop : public testing::Test {
protected:
    Desktop() { NativeWrapper::installHost(&host); }
    ~Desktop() override {
        NativeWrapper::installHost(nullptr);
        HostEvents::setSink(nullptr);
    }

    TemporaryFolder folder;
    DesktopHost host{folder.pathOf("out")};
};

TEST_F(Desktop, TakesTheLanguageFromTheLocale) {
    for (const auto& [locale, language] : {std::pair("ko_KR.UTF-8", "ko"), {"C", "en"}, {"../../x", "en"}}) {
        setenv("LC_ALL", locale, 1);
        EXPECT_EQ(NativeWrapper::getLanguage(), language);
    }
}

TEST_F(Desktop, SharingKeepsEveryPicture) {
    ASSERT_TRUE(replaceFile(folder.pathOf("shot.png"), asBytes("pixels")));
    EXPECT_EQ(NativeWrapper::share("", "", folder.pathOf("shot.png")), folder.pathOf("out/shot.png"));
    EXPECT_EQ(NativeWrapper::share("", "", folder.pathOf("shot.png")), folder.pathOf("out/shot-2.png"));
    EXPECT_EQ(asText(*readFile(folder.pathOf("out/shot-2.png"))), "pixels");
}

TEST_F(Desktop, CopiesTheSavesOutAndSaysWhichOneItCouldNot) {
    ProblemRecorder problems;
    ASSERT_TRUE(replaceFile(folder.pathOf("gamedata1.dat"), asBytes("account")));
    NativeWrapper::copyToExternal({folder.pathOf("gamedata1.dat"), "gamedata1.dat"},
                                  {folder.pathOf("gone.dat"), "gamedata3.dat"});
    EXPECT_EQ(asText(*readFile(folder.pathOf("out/gamedata1.dat"))), "account");
    EXPECT_FALSE(fileExists(folder.pathOf("out/gamedata3.dat")));
    EXPECT_THAT(problems.take(), testing::ElementsAre(testing::HasSubstr("cannot copy " + folder.pathOf("gone.dat"))));
}

TEST_F(Desktop, FakesNoServiceAndFailsAPurchaseAtOnce) {
    EXPECT_EQ(NativeWrapper::getGamePlayerId(), "G");
    EXPECT_FALSE(NativeWrapper::canShowUnityAds());
    EXPECT_EQ(InAppPurchase::getLocalizedPrice("pack"), "Querying");

    std::vector<InAppPurchaseResult> results;
    HostEvents::setSink([&](auto, const std::any& data) { results.push_back(any_cast<InAppPurchaseResult>(data)); });
    InAppPurchase::requestPurchaseProduct("pack");
    EXPECT_THAT(results,
                testing::ElementsAre(testing::FieldsAre("pack", PurchaseCode::Failed, "null_string", "null_string")));
}

}  // namespace
}  // namespace vorthane
