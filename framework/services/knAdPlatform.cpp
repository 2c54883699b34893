/*
 * Turns ad operations into commands to the owner and keeps each reply until it is asked for. An
 * operation clears its old status before its command goes out, so an earlier reply cannot pass for
 * the new one.
 */
#include "framework/services/knAdPlatform.h"

#include "framework/services/knAdsPlatform.h"

void knAdPlatform::OperationStatus::Set(const std::string& result) {
    _answer = result == ErrorSuccess ? Answer::Succeeded : Answer::Failed;
    _message = result;
}

// Empty until Set has run; then the adapter's text, for success and failure alike.
knAdPlatform::Result knAdPlatform::OperationStatus::Status() const {
    return _answer == Answer::None ? Result() : _message;
}

std::string knAdPlatform::GetProviderFullName() const {
    if (!_owner)
        return knAdBase::GetProviderFullName();
    // The name "test" with the network "mediation3" gives "test_mediation3".
    return _network.empty() ? _owner->GetAnalyticsName() : _owner->GetAnalyticsName() + "_" + _network;
}

void knAdPlatform::_SetLoaded(const std::string& result, const std::string& network) {
    _network = network;
    _load_status.Set(result);
}

void knAdPlatform::_Initialize() {
    _network.clear();
    _init_status.Clear();
    _Call("init");
}

void knAdPlatform::_Load() {
    _load_status.Clear();
    _Call("load");
}

bool knAdPlatform::_Show() {
    _show_status.Clear();
    _close_status.Clear();
    _Call("show");
    // Says only that the request was made; _AdShowed gives the outcome.
    return true;
}

void knAdPlatform::_Call(const std::string& command) const {
    if (_owner)
        _owner->Send({command, AdTypeStr()});
}
