/*
 * Turns the host services into calls on a Java activity class. Most go through `tell` or `ask`,
 * which open a `JniCall`, build the signature from the number of texts and call a static method by
 * name. `deviceId`, `language` and `isVideoAvailable` make their own visit, because they read
 * fields or need other signatures. References live only as long as the visit, so answers are
 * copied into C++ strings before it ends.
 */
#include "platform/host/jni/jni_host.h"

#include "platform/host/jni/jni_call.h"

namespace vorthane {
namespace {

constexpr const char* activityClass = "com/ketralworks/common/NativeWrapperActivity";

/// The signature of a method that takes so many strings.
std::string signatureOf(std::size_t strings, std::string_view result) {
    // Two strings and "V" give "(Ljava/lang/String;Ljava/lang/String;)V".
    std::string signature = "(";
    while (strings-- > 0) signature += "Ljava/lang/String;";
    return signature.append(")").append(result);
}

/// Calls a method of the activity that answers nothing. False when it could not be called.
bool tell(JavaVM& machine, const char* method, const auto&... texts) {
    JniCall java(machine);
    const std::string signature = signatureOf(sizeof...(texts), "V");
    // The method must be static and take only strings, or the lookup finds nothing and the answer
    // is false.
    return java.callStaticVoid(java.findClass(activityClass), method, signature.c_str(), java.string(texts)...);
}

/// Calls a method of the activity that answers a string.
std::optional<std::string> ask(JavaVM& machine, const char* method, const auto&... texts) {
    JniCall java(machine);
    const std::string signature = signatureOf(sizeof...(texts), "Ljava/lang/String;");
    return java.text(java.callStatic(java.findClass(activityClass), method, signature.c_str(), java.string(texts)...));
}

}  // namespace

std::string JniHost::deviceId() {
    JniCall java(machine_);
    jobject activity = java.staticField(java.findClass(activityClass), "currentActivity",
                                        "Lcom/ketralworks/common/NativeWrapperActivity;");
    jobject resolver = java.call(activity, "getContentResolver", "()Landroid/content/ContentResolver;");
    // `callStatic` tests its owner but not its arguments, so a null resolver has to be stopped
    // here.
    if (!resolver) return {};
    jobject id = java.callStatic(java.findClass("android/provider/Settings$Secure"), "getString",
                                 "(Landroid/content/ContentResolver;Ljava/lang/String;)Ljava/lang/String;", resolver,
                                 java.string("android_id"));
    return java.text(id).value_or("");
}

std::string JniHost::language() {
    JniCall java(machine_);
    jobject code = java.staticField(java.findClass(activityClass), "strLanguage", "Ljava/lang/String;");
    // The last language read is kept, so a failed visit repeats it; before the first success that
    // is an empty string.
    language_ = java.text(code).value_or(language_);
    return language_;
}

void JniHost::gotoReview() {
    tell(machine_, "gotoReview");
}

std::string JniHost::share(const std::string& text, const std::string& title, const std::string& imagePath) {
    tell(machine_, "share", text, title, imagePath);
    return {};
}

void JniHost::copyToExternal(const ExportedFile& first, const ExportedFile& second) {
    tell(machine_, "copyToExternal", first.path, first.name, second.path, second.name);
}

void JniHost::login() {
    tell(machine_, "login");
}

std::string JniHost::playerId() {
    return ask(machine_, "getPlayerId").value_or("");
}

void JniHost::unlockAchievement(const std::string& id) {
    tell(machine_, "unlockAchievement", id);
}

bool JniHost::isVideoAvailable() {
    JniCall java(machine_);
    return java.callStaticBoolean(java.findClass(activityClass), "isUnityAdsAvailable", "()Z");
}

void JniHost::presentVideo() {
    tell(machine_, "presentUnityAds");
}

std::optional<std::string> JniHost::productPrice(const std::string& productId) {
    // Nothing, rather than an empty string, when the price could not be had.
    return ask(machine_, "getProductPrice", productId);
}

bool JniHost::purchaseProduct(const std::string& productId) {
    // True says that the Java method returned without an exception, not that anything was bought.
    return tell(machine_, "purchaseProduct", productId);
}

}  // namespace vorthane
