#pragma once

#include "framework/services/knAdBase.h"

class knAdsPlatform;

/// An ad served by an adapter in the shell: operations go out as commands and end with the adapter's replies.
class knAdPlatform : public knAdBase {
public:
    /// How one operation has been answered.
    class OperationStatus {
    public:
        void Set(const std::string& result);
        void Clear() { *this = {}; }

        /// The adapter's result, once it has given one.
        Result Status() const;

    private:
        enum class Answer { None = 0, Succeeded = 2, Failed = 3 };

        Answer _answer = Answer::None;
        std::string _message;
    };

    knAdPlatform(knAdType type, const knAdsPlatform* owner) : knAdBase(type), _owner(owner) {}

    std::string GetProviderFullName() const override;
    std::string DEBUG_ExtraInfo() const override { return _network; }

    void _SetInited(const std::string& result) { _init_status.Set(result); }
    void _SetLoaded(const std::string& result, const std::string& network);
    void _SetShowed(const std::string& result) { _show_status.Set(result); }
    void _SetClosed(const std::string& result) { _close_status.Set(result); }

protected:
    void _Initialize() override;
    void _Load() override;
    bool _Show() override;

    Result _InitializationComplete() override { return _init_status.Status(); }
    Result _AdLoaded() override { return _load_status.Status(); }
    Result _AdShowed() override { return _show_status.Status(); }
    bool _AdClosed() override { return _close_status.Status().has_value(); }

private:
    void _Call(const std::string& command) const;

    OperationStatus _init_status;
    OperationStatus _load_status;
    OperationStatus _show_status;
    OperationStatus _close_status;
    const knAdsPlatform* _owner;

    /// The network that served the last load.
    std::string _network;
};
