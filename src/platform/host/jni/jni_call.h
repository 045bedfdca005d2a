#pragma once

#include <optional>
#include <string>

#include <jni.h>

namespace vorthane {

/// Empty for a null string.
std::optional<std::string> textOf(JNIEnv& env, jobject string);

/// One visit to the Java side, from any thread. A missing class, member or object, or a Java exception, makes a step
/// and all that depend on it answer null. Every local reference is dropped when the visit ends.
class JniCall {
public:
    explicit JniCall(JavaVM& machine);
    ~JniCall();
    JniCall(const JniCall&) = delete;
    JniCall& operator=(const JniCall&) = delete;

    jclass findClass(const char* name);
    jobject string(const std::string& text);
    std::optional<std::string> text(jobject string);

    jobject staticField(jclass owner, const char* name, const char* signature);
    jobject call(jobject object, const char* name, const char* signature);

    /// False when the method is missing or threw.
    bool callStaticVoid(jclass owner, const char* name, const char* signature, auto... arguments) {
        jmethodID method = staticMethod(owner, name, signature);
        if (method) env_->CallStaticVoidMethod(owner, method, arguments...);
        return method && !threw();
    }

    bool callStaticBoolean(jclass owner, const char* name, const char* signature) {
        jmethodID method = staticMethod(owner, name, signature);
        return method && checked(env_->CallStaticBooleanMethod(owner, method));
    }

    jobject callStatic(jclass owner, const char* name, const char* signature, auto... arguments) {
        jmethodID method = staticMethod(owner, name, signature);
        return method ? checked(env_->CallStaticObjectMethod(owner, method, arguments...)) : nullptr;
    }

private:
    jmethodID staticMethod(jclass owner, const char* name, const char* signature);

    /// Clears the exception: the machine may not be called again while one is pending.
    bool threw();

    template <typename T>
    T checked(T result) {
        return threw() ? T{} : result;
    }

    JNIEnv* env_ = nullptr;
};

}  // namespace vorthane
