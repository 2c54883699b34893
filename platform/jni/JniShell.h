#pragma once

#include "framework/core/knShell.h"

#include <jni.h>

/// The shell of a host written in Java: the static methods of its bridge class. Where that class or a method of it is
/// missing, or the method throws, nothing is sent and a query answers no, or an empty text.
///
/// The way back needs no object: JNI_OnLoad binds the class's native methods CallFromJava and CallFromJava4. A message
/// that has to wait for the main thread is lost while there is no Director, so the host makes that first.
class JniShell : public knShell {
public:
    static constexpr const char* BRIDGE_CLASS = "com/kanvor/brox/knGame";

    /// To be made on a thread whose class loader knows the bridge class.
    explicit JniShell(JavaVM* machine, const char* bridgeClass = BRIDGE_CLASS);
    ~JniShell() override;

    void CallFromCPP(const std::string& channel, const std::string& text) override;
    void CallFromCPP(const std::string& channel, const Texts& texts) override;
    void CallFromCPP(const std::string& channel, const Texts& first, const Texts& second, const Texts& third) override;

    std::string GetConsentStatus() override;
    bool GdprApplies() override { return _Ask("GdprApplies"); }
    bool DidntConsentAndNeedIt() override { return _Ask("DidntConsentAndNeedIt"); }

private:
    template <class... Arguments>
    void _Send(const char* signature, const Arguments&... arguments);
    bool _Ask(const char* query);

    JavaVM* _machine;
    jclass _bridge = nullptr;
};
