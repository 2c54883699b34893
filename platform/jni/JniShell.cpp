/*
 * Carries the game's messages and questions to static Java methods of the bridge class. Each call
 * opens a scope of its own, looks the method up by name and signature, converts the arguments and
 * makes the call. The class is the one Java reference kept between calls.
 */
#include "platform/jni/JniShell.h"

#include "platform/jni/JniScope.h"

namespace {

// A failed lookup returns null and leaves an exception pending, which makes the scope unusable for
// the rest of the call.
jmethodID FindMethod(JniScope& java, jclass bridge, const char* name, const char* signature) {
    return bridge && java.IsUsable() ? java->GetStaticMethodID(bridge, name, signature) : nullptr;
}

} // namespace

JniShell::JniShell(JavaVM* machine, const char* bridgeClass) : _machine(machine) {
    JniScope java(_machine);
    if (const jclass found = java.IsUsable() ? java->FindClass(bridgeClass) : nullptr)
        _bridge = static_cast<jclass>(java->NewGlobalRef(found));
}

JniShell::~JniShell() {
    JniScope java(_machine);
    if (_bridge && java.IsUsable())
        java->DeleteGlobalRef(_bridge);
}

template <class... Arguments>
void JniShell::_Send(const char* signature, const Arguments&... arguments) {
    JniScope java(_machine);
    const jmethodID method = FindMethod(java, _bridge, "CallFromCPP", signature);
    // The overload of ToJava makes a string or an array of each argument, in the order that the
    // signature has to name. If the method was not found, the pending exception makes these null
    // and the check below skips the call.
    const jvalue converted[] = {{.l = java.ToJava(arguments)}...};
    if (method && java.IsUsable())
        java->CallStaticVoidMethodA(_bridge, method, converted);
}

void JniShell::CallFromCPP(const std::string& channel, const std::string& text) {
    _Send("(Ljava/lang/String;Ljava/lang/String;)V", channel, text);
}

void JniShell::CallFromCPP(const std::string& channel, const Texts& texts) {
    _Send("(Ljava/lang/String;[Ljava/lang/String;)V", channel, texts);
}

void JniShell::CallFromCPP(const std::string& channel, const Texts& first, const Texts& second, const Texts& third) {
    _Send("(Ljava/lang/String;[Ljava/lang/String;[Ljava/lang/String;[Ljava/lang/String;)V", channel, first, second,
          third);
}

std::string JniShell::GetConsentStatus() {
    JniScope java(_machine);
    const jmethodID method = FindMethod(java, _bridge, "GetConsentStatus", "()Ljava/lang/String;");
    if (!method)
        return {};
    const auto status = static_cast<jstring>(java->CallStaticObjectMethod(_bridge, method));
    // After a throw the returned reference means nothing, so it is read only when no exception is
    // pending.
    return java.IsUsable() ? JniScope::FromJava(java.Env(), status) : std::string();
}

bool JniShell::_Ask(const char* query) {
    JniScope java(_machine);
    const jmethodID method = FindMethod(java, _bridge, query, "()Z");
    if (!method)
        return false;
    const bool answer = java->CallStaticBooleanMethod(_bridge, method);
    // The same holds for a yes or no: if the method threw, the answer is no, whatever the call
    // returned.
    return java.IsUsable() && answer;
}
