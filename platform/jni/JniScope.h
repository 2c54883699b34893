#pragma once

#include <jni.h>

#include <string>
#include <vector>

/// One stretch of work with the virtual machine on the current thread, and the conversions of texts that it needs.
/// When it ends, the local references made in it are released and a Java exception that is left is dropped.
///
/// Texts cross as UTF-16. The machine's own "UTF" functions use a variant of UTF-8 that spells emoji differently.
class JniScope {
public:
    /// Attaches the thread for the length of the scope, unless it is attached already.
    explicit JniScope(JavaVM* machine);
    ~JniScope();
    JniScope(const JniScope&) = delete;
    JniScope& operator=(const JniScope&) = delete;

    /// False when the thread could not be attached, or while an exception is pending: no call may be made then.
    bool IsUsable() const { return _env && !_env->ExceptionCheck(); }

    JNIEnv* Env() const { return _env; }
    JNIEnv* operator->() const { return _env; }

    /// Bytes that are no UTF-8 become U+FFFD. Null when the scope is not usable.
    jstring ToJava(const std::string& text);
    jobjectArray ToJava(const std::vector<std::string>& texts);

    /// Null gives an empty text, and half a surrogate pair U+FFFD.
    static std::string FromJava(JNIEnv* env, jstring text);

private:
    JavaVM* _machine;
    JNIEnv* _env = nullptr;
    bool _attached = false;
    bool _has_frame = false;
};
