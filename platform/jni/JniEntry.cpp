/*
 * Receives calls from Java and passes them on to the game as UTF-8 texts. Loading the library
 * stores the virtual machine and binds the two native functions to the bridge class; from then on
 * Java calls them directly.
 */
#include "engine/system/Host.h"
#include "framework/core/knGame.h"
#include "platform/jni/JniScope.h"
#include "platform/jni/JniShell.h"

namespace {

void JNICALL CallFromJava(JNIEnv* env, jobject, jstring name, jstring argument) {
    knGame::CallFromPlatform(JniScope::FromJava(env, name), JniScope::FromJava(env, argument), "", "", "");
}

void JNICALL CallFromJava4(JNIEnv* env, jobject, jstring name, jstring first, jstring second, jstring third,
                           jstring fourth) {
    // The texts keep the order of the parameters, and a null one still takes its place as an empty
    // text.
    knGame::Texts texts;
    for (const jstring text : {first, second, third, fourth})
        texts.push_back(JniScope::FromJava(env, text));
    knGame::CallFromPlatform(JniScope::FromJava(env, name), texts);
}

/// The JDK's record wants texts that can be written to, though it only reads them.
template <class Function>
JNINativeMethod Native(const char* name, const char* signature, Function* function) {
    return {const_cast<char*>(name), const_cast<char*>(signature), reinterpret_cast<void*>(function)};
}

} // namespace

/// The virtual machine calls this when the shell loads the native library.
extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* machine, void*) {
    engine::host::virtualMachine = machine;

    // The casts hide the functions' types from the compiler, so each signature has to be kept in
    // step by hand: two strings for the first function, five for the second.
    const JNINativeMethod methods[] = {
        Native("CallFromJava", "(Ljava/lang/String;Ljava/lang/String;)V", CallFromJava),
        Native("CallFromJava4",
               "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V",
               CallFromJava4),
    };
    JniScope java(machine);
    const jclass bridge = java.IsUsable() ? java->FindClass(JniShell::BRIDGE_CLASS) : nullptr;
    const bool bound = bridge && java->RegisterNatives(bridge, methods, std::ssize(methods)) == JNI_OK;
    // JNI_ERR makes Java's loading of the library fail. An exception left by a failed lookup is
    // cleared when the scope ends, after this value is worked out.
    return bound ? JNI_VERSION_1_6 : JNI_ERR;
}
