/*
 * Ties the current thread to the virtual machine for as long as an object lives, and converts
 * texts between UTF-8 and UTF-16. The constructor attaches the thread if need be and opens a frame
 * for local references, and the destructor undoes just what was done. Converting to Java needs a
 * usable scope, while converting from Java works with the caller's own environment.
 */
#include "platform/jni/JniScope.h"

#include <utf8.h>

namespace {

constexpr jint LOCAL_REFERENCES = 16;
constexpr jchar REPLACEMENT_CHARACTER = 0xFFFD;

bool IsLeadSurrogate(jchar unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}

bool IsTrailSurrogate(jchar unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

// A valid pair is skipped as a whole: D83D DE00 stays, while D83D 0041 becomes FFFD 0041. The
// unchecked conversion that follows relies on this, as it takes the unit after a lead for its
// trail without looking.
void ReplaceLoneSurrogates(std::vector<jchar>& units) {
    for (std::size_t i = 0; i < units.size(); ++i) {
        if (IsLeadSurrogate(units[i]) && i + 1 < units.size() && IsTrailSurrogate(units[i + 1]))
            ++i;
        else if (IsLeadSurrogate(units[i]) || IsTrailSurrogate(units[i]))
            units[i] = REPLACEMENT_CHARACTER;
    }
}

} // namespace

JniScope::JniScope(JavaVM* machine) : _machine(machine) {
    void* env = nullptr;
    if (machine->GetEnv(&env, JNI_VERSION_1_6) == JNI_EDETACHED)
        _attached = machine->AttachCurrentThread(&env, nullptr) == JNI_OK;
    _env = static_cast<JNIEnv*>(env);

    // A thread that never returns to Java never has its local references released for it.
    _has_frame = _env && _env->PushLocalFrame(LOCAL_REFERENCES) == JNI_OK;
}

// The order matters: the exception goes first, the references next, and the thread is detached
// last, since the environment is invalid after that. A thread that was attached before stays
// attached.
JniScope::~JniScope() {
    if (_env)
        _env->ExceptionClear();
    if (_has_frame)
        _env->PopLocalFrame(nullptr);
    if (_attached)
        _machine->DetachCurrentThread();
}

jstring JniScope::ToJava(const std::string& text) {
    if (!IsUsable())
        return nullptr;
    std::string valid;
    // The unchecked conversion below needs valid input, so bad bytes are replaced first.
    utf8::unchecked::replace_invalid(text.begin(), text.end(), std::back_inserter(valid));
    std::u16string units;
    utf8::unchecked::utf8to16(valid.begin(), valid.end(), std::back_inserter(units));
    return _env->NewString(reinterpret_cast<const jchar*>(units.data()), static_cast<jsize>(units.size()));
}

jobjectArray JniScope::ToJava(const std::vector<std::string>& texts) {
    const jclass stringClass = IsUsable() ? _env->FindClass("java/lang/String") : nullptr;
    if (!stringClass)
        return nullptr;

    const auto count = static_cast<jsize>(texts.size());
    const jobjectArray array = _env->NewObjectArray(count, stringClass, nullptr);
    if (!array)
        return nullptr;
    for (jsize i = 0; i < count; ++i) {
        const jstring element = ToJava(texts[i]);
        // A failed element leaves its exception pending until the scope ends, so no half-filled
        // array is returned.
        if (!element)
            return nullptr;
        _env->SetObjectArrayElement(array, i, element);
        // The array holds the element by itself now. Releasing the local reference keeps a long
        // list from outgrowing the frame.
        _env->DeleteLocalRef(element);
    }
    return array;
}

std::string JniScope::FromJava(JNIEnv* env, jstring text) {
    const jsize length = text ? env->GetStringLength(text) : 0;
    if (length == 0)
        return {};
    std::vector<jchar> units(length);
    // This copies the units, so there is nothing to release afterwards.
    env->GetStringRegion(text, 0, length, units.data());
    ReplaceLoneSurrogates(units);

    std::string result;
    utf8::unchecked::utf16to8(units.begin(), units.end(), std::back_inserter(result));
    return result;
}
