/*
 * Lets a caller chain steps through JNI and test only the last result. The constructor gets an
 * environment for the current thread and opens a frame of local references, which the destructor
 * pops. Results go through `checked`, so an exception is cleared before the next step runs.
 * Without an environment `findClass` answers null, and the steps that take an owner or object stop
 * at that null.
 */
#include "platform/host/jni/jni_call.h"

namespace vorthane {
namespace {
constexpr jint mostLocalReferences = 16;
}

std::optional<std::string> textOf(JNIEnv& env, jobject string) {
    auto* javaString = static_cast<jstring>(string);
    // Null also when the machine cannot supply the characters; `JniCall::text` then clears the
    // pending exception.
    const char* characters = javaString ? env.GetStringUTFChars(javaString, nullptr) : nullptr;
    if (!characters) return std::nullopt;
    std::string text = characters;
    // The characters are invalid after the release, so the copy has to come first.
    env.ReleaseStringUTFChars(javaString, characters);
    return text;
}

JniCall::JniCall(JavaVM& machine) {
    void* env = nullptr;
    if (machine.GetEnv(&env, JNI_VERSION_1_4) != JNI_OK &&
        machine.AttachCurrentThreadAsDaemon(&env, nullptr) != JNI_OK) {
        return;
    }
    env_ = static_cast<JNIEnv*>(env);
    if (env_->PushLocalFrame(mostLocalReferences) != JNI_OK) {
        // A null `env_` also keeps the destructor from popping a frame that was never pushed.
        env_->ExceptionClear();
        env_ = nullptr;
    }
}

JniCall::~JniCall() {
    if (env_) env_->PopLocalFrame(nullptr);
}

jclass JniCall::findClass(const char* name) {
    return env_ ? checked(env_->FindClass(name)) : nullptr;
}

jobject JniCall::string(const std::string& text) {
    return env_ ? checked(env_->NewStringUTF(text.c_str())) : nullptr;
}

std::optional<std::string> JniCall::text(jobject string) {
    return env_ ? checked(textOf(*env_, string)) : std::nullopt;
}

jobject JniCall::staticField(jclass owner, const char* name, const char* signature) {
    jfieldID field = owner ? checked(env_->GetStaticFieldID(owner, name, signature)) : nullptr;
    return field ? env_->GetStaticObjectField(owner, field) : nullptr;
}

jobject JniCall::call(jobject object, const char* name, const char* signature) {
    jmethodID method = object ? checked(env_->GetMethodID(env_->GetObjectClass(object), name, signature)) : nullptr;
    return method ? checked(env_->CallObjectMethod(object, method)) : nullptr;
}

jmethodID JniCall::staticMethod(jclass owner, const char* name, const char* signature) {
    return owner ? checked(env_->GetStaticMethodID(owner, name, signature)) : nullptr;
}

bool JniCall::threw() {
    const bool pending = env_->ExceptionCheck();
    if (pending) env_->ExceptionClear();
    return pending;
}

}  // namespace vorthane
