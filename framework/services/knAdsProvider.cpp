/*
 * Keeps one provider's ads running and gives them out by type. Update has the subclass make the
 * ads through _CreateAds, then updates those that exist. Both _Log overloads put the provider's
 * name in front and pass through Store, which writes only while knDebug exists.
 */
#include "framework/services/knAdsProvider.h"

#include "framework/core/knLog.h"
#include "framework/debug/knDebug.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>

namespace {

constexpr std::size_t MAX_LOG_LENGTH = 2045;

// The callers start and end the argument list; this only reads it. The size of one more than the
// string leaves room for the terminator, so a longer message is cut to MAX_LOG_LENGTH characters.
[[gnu::format(printf, 2, 0)]] void Store(const std::string& prefix, const char* format, std::va_list arguments) {
    std::string message(MAX_LOG_LENGTH, '\0');
    if (std::vsnprintf(message.data(), message.size() + 1, format, arguments) < 0)
        knLog::Error("knAdsPlatform::_Log error");
    else if (knDebug::Get)
        knDebug::Get->Log(knAdsProvider::LOG_CATEGORY, "%s %s", prefix.c_str(), message.c_str());
}

} // namespace

void knAdsProvider::Update(float dt) {
    // Requires all three to be null, so a subclass that makes only two types is not asked again.
    if (_active && _inited && !_rewarded && !_interstitial && !_banner)
        _CreateAds();
    for (knAdBase* ad : GetAds())
        ad->Update(dt);
}

knAdBase* knAdsProvider::Ad(knAdType type) const {
    switch (type) {
    case knAdType::Interstitial:
        return _interstitial.get();
    case knAdType::Rewarded:
        return _rewarded.get();
    case knAdType::Banner:
        return _banner.get();
    }
    knLog::Error("knAdsProvider::Ad(%d), should not happen", static_cast<int>(type));
    return nullptr;
}

std::vector<knAdBase*> knAdsProvider::GetAds() const {
    std::vector ads{_rewarded.get(), _interstitial.get(), _banner.get()};
    // Callers can therefore use the pointers without a null check. The provider still owns them.
    std::erase(ads, nullptr);
    return ads;
}

void knAdsProvider::_Log(const char* format, ...) const {
    std::va_list arguments;
    va_start(arguments, format);
    Store(_LogPrefix(), format, arguments);
    va_end(arguments);
}

void knAdsProvider::_Log(knAdType type, const char* format, ...) const {
    std::va_list arguments;
    va_start(arguments, format);
    Store(_LogPrefix() + " [" + knAdBase::AdTypeStr(type) + "]", format, arguments);
    va_end(arguments);
}

std::string knAdsProvider::_LogPrefix() const {
    return "[" + GetName() + "]";
}
