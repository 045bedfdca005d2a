// Drives libvorthane.so in both directions inside a real Java machine. A process can start only one, hence one test.

#include <thread>

#include <gmock/gmock.h>
#include <jni.h>

#include "platform/host/host_events.h"
#include "platform/host/in_app_purchase.h"
#include "platform/host/native_wrapper.h"
#include "state/user_identifier.h"

// The Java machine uses segmentation faults for its own ends, and never frees itself.
extern "C" [[gnu::visibility("default")]] const char* __asan_default_options() {
    return "handle_segv=0:detect_leaks=0";
}

namespace vorthane {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;

bool startActivity() {
    std::string classes = "-Djava.class.path=" STAND_IN_JAR;
    std::string libraries = "-Djava.library.path=" LIBRARY_FOLDER;
    std::array<JavaVMOption, 2> options{{{classes.data()}, {libraries.data()}}};
    JavaVMInitArgs arguments{.version = JNI_VERSION_1_8, .nOptions = options.size(), .options = options.data()};

    JavaVM* machine = nullptr;
    void* env = nullptr;
    return JNI_CreateJavaVM(&machine, &env, &arguments) == JNI_OK &&
           static_cast<JNIEnv*>(env)->FindClass("com/ketralworks/common/NativeWrapperActivity") != nullptr;
}

TEST(JavaHost, CarriesEveryCallAndEveryCallback) {
    std::vector<std::string> events;
    std::any lastData;
    HostEvents::setSink([&](std::string_view name, const std::any& data) {
        events.emplace_back(name);
        lastData = data;
    });
    ASSERT_TRUE(startActivity());

    EXPECT_EQ(UserIdentifier::getId(), "A0123abcd");
    EXPECT_EQ(NativeWrapper::getLanguage(), "abcdefg");
    EXPECT_EQ(NativeWrapper::getGamePlayerId(), "G");
    NativeWrapper::login();
    std::thread([] { EXPECT_EQ(NativeWrapper::getGamePlayerId(), "Gada"); }).join();

    NativeWrapper::gotoReview();
    NativeWrapper::share("text", "title", "a.png");
    NativeWrapper::copyToExternal({"/x/one", "one"});
    NativeWrapper::unlockAchievement("deep");
    EXPECT_EQ(InAppPurchase::getLocalizedPrice("calls"),
              "review;share,text,title,a.png;copy,/x/one,one,,;unlock,deep;");

    EXPECT_TRUE(NativeWrapper::canShowUnityAds());
    NativeWrapper::presentUnityAds();
    EXPECT_EQ(any_cast<int>(lastData), 2);

    InAppPurchase::requestPurchaseProduct("broken");
    EXPECT_EQ(any_cast<InAppPurchaseResult>(lastData).resultCode, PurchaseCode::Failed);
    InAppPurchase::requestPurchaseProduct("pack");
    EXPECT_THAT(any_cast<InAppPurchaseResult>(lastData),
                FieldsAre("pack", PurchaseCode::Completed, "receipt", "null_string"));

    EXPECT_THAT(events, ElementsAre("___ongcli___", "___facebook_logged_in___", "___facebook_change_profile___",
                                    "___share_finished_event___", "___onuac___", "___ketral___iap_event",
                                    "___ketral___iap_event"));
}

}  // namespace
}  // namespace vorthane
