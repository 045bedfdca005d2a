// What the Java wrapper activity calls, always on the game's main thread.

#include "platform/host/host_events.h"
#include "platform/host/in_app_purchase.h"
#include "platform/host/jni/jni_call.h"
#include "platform/host/jni/jni_host.h"
#include "platform/host/native_wrapper.h"
#include "state/user_identifier.h"

using namespace vorthane;

// Java finds a native method by a symbol made of its package, class and method names, so renaming
// any of them on one side breaks the call. C linkage keeps the symbol unmangled.
#define ACTIVITY_CALLBACK(name) \
    extern "C" JNIEXPORT void JNICALL Java_com_ketralworks_common_NativeWrapperActivity_##name

extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* machine, void* /*reserved*/) {
    // Static, because the wrapper keeps a pointer to it and the lambda below uses it after this
    // function has returned.
    static JniHost host(*machine);
    NativeWrapper::installHost(&host);
    UserIdentifier::reset([] { return host.deviceId(); });
    return JNI_VERSION_1_4;
}

ACTIVITY_CALLBACK(onGameServiceLogin)(JNIEnv*, jclass) {
    HostEvents::post(HostEvents::gameServiceLogin);
}

ACTIVITY_CALLBACK(onUnityAdsCompleted)(JNIEnv*, jclass, jint result) {
    // An any is read back by its exact type, so the value is stored as an int.
    HostEvents::post(HostEvents::videoCompleted, int{result});
}

ACTIVITY_CALLBACK(IAPReceiveResultCallback)
(JNIEnv* env, jclass, jint result, jstring receipt, jstring transactionId, jstring productId) {
    // The enumeration's underlying type is int, so a code without an enumerator is kept as it is.
    InAppPurchase::callbackFromIAPManager(PurchaseCode{result}, textOf(*env, receipt), textOf(*env, transactionId),
                                          textOf(*env, productId));
}

ACTIVITY_CALLBACK(shareFinishedCallback)(JNIEnv*, jclass) {
    HostEvents::post(HostEvents::shareFinished);
}

ACTIVITY_CALLBACK(onFBLogin)(JNIEnv*, jclass, jint error) {
    // After an error nothing is posted.
    if (error == 0) HostEvents::post(HostEvents::socialLogin);
}

ACTIVITY_CALLBACK(onFBChangeProfile)(JNIEnv*, jclass) {
    HostEvents::post(HostEvents::socialProfileChanged);
}

// The game has no use for these two, but the activity would fail on a call that finds no function.

ACTIVITY_CALLBACK(fullScreenADCallback)(JNIEnv*, jclass) {}

ACTIVITY_CALLBACK(setUrlSchemeParamCallback)(JNIEnv*, jclass, jstring) {}
