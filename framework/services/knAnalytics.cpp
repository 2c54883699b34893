/*
 * Turns the game's events and user properties into calls on knAnalyticsSDK. The static
 * configuration has to be filled before Install, which hands it over and starts the service. A
 * property's place in PROPERTIES picks its pair of calls in DIMENSIONS.
 * _AnalyticsValueFromProperty builds the text both when values are declared and when one is set,
 * so that the two match. Without an SDK, nothing is sent.
 */
#include "framework/services/knAnalytics.h"

#include "framework/core/knGame.h"
#include "framework/services/knAnalyticsSDK.h"

#include <algorithm>

namespace {

constexpr std::size_t MAX_PROPERTY_VALUE_LENGTH = 63;

/// The service has a pair of calls for each slot.
struct Dimension {
    void (knAnalyticsSDK::*configure)(const knAnalyticsSDK::Texts&);
    void (knAnalyticsSDK::*set)(const std::string&);
};

// Indexed by a property's slot, so the order matters: slot 0 belongs to the calls that end in 01.
constexpr std::array<Dimension, knAnalytics::NB_PROPERTIES> DIMENSIONS{{
    {&knAnalyticsSDK::configureAvailableCustomDimensions01, &knAnalyticsSDK::setCustomDimension01},
    {&knAnalyticsSDK::configureAvailableCustomDimensions02, &knAnalyticsSDK::setCustomDimension02},
    {&knAnalyticsSDK::configureAvailableCustomDimensions03, &knAnalyticsSDK::setCustomDimension03},
}};

// Only reports the colon; GAEvent carries on with the text. A value "a:b" under the name "ui"
// would read as the three parts "ui:a:b".
void CheckEventText(std::string_view text) {
    if (text.find(':') != std::string_view::npos)
        knLog::Error(": forbidden in events");
}

// The two enums number their members differently, so a cast would give the wrong status.
knAnalyticsSDK::ProgressionStatus ToProgressionStatus(knAnalytics::PEType status) {
    using Status = knAnalyticsSDK::ProgressionStatus;
    if (status == knAnalytics::PEType::Start)
        return Status::Start;
    return status == knAnalytics::PEType::Complete ? Status::Complete : Status::Fail;
}

} // namespace

knAnalytics::~knAnalytics() {
    // The configuration is shared by all instances, so only the one that Get points to may clear
    // it. The knSingleton base is destroyed after this body, so Get can still be compared here.
    if (Get == this)
        ClearConfiguration();
}

void knAnalytics::Install() {
    knManager::Install();
    if (!knAnalyticsSDK::Get)
        return;
    knAnalyticsSDK& sdk = *knAnalyticsSDK::Get;

    sdk.setJavaVM(engine::host::virtualMachine);
    sdk.setContext(engine::host::activity);
    sdk.setEnabledInfoLog(false);
    sdk.setEnabledVerboseLog(false);
    for (const std::string& name : PROPERTIES)
        _ConfigureDimension(sdk, name);
    // An empty list means that the game set none, and the service is then not told of any.
    if (!_res_currencies.empty())
        sdk.configureAvailableResourceCurrencies(_res_currencies);
    if (!_res_item_types.empty())
        sdk.configureAvailableResourceItemTypes(_res_item_types);
    sdk.configureBuild(knGame::_version_name.Get());
    // Comes last, because GameAnalytics takes its available values and its build only before it is
    // initialised.
    sdk.initialize(engine::host::activity, GAMEANALYTICS_GAME_KEY, GAMEANALYTICS_SECRET_KEY);
}

void knAnalytics::CreateUserProperty(int index, const std::string& name) {
    if (index < 0 || index >= NB_PROPERTIES) {
        knLog::Error("Invalid property index: only 3 properties are allowed in knAnalytics");
        return;
    }
    // This check and the next only report. The name is stored all the same, and a name already in
    // the slot is replaced. Only an index out of range ends the call.
    if (name.empty())
        knLog::Error("Need a property name");
    if (!PROPERTIES[index].empty())
        knLog::Error("Already an existing property at the location %d (%s)", index, PROPERTIES[index].c_str());
    PROPERTIES[index] = name;
}

void knAnalytics::ConfigureResources(std::vector<std::string> currencies, std::vector<std::string> itemTypes) {
    _res_currencies = std::move(currencies);
    _res_item_types = std::move(itemTypes);
}

void knAnalytics::ClearConfiguration() {
    GAMEANALYTICS_GAME_KEY.clear();
    GAMEANALYTICS_SECRET_KEY.clear();
    PROPERTIES = {};
    ConfigureResources({}, {});
}

void knAnalytics::SetUserProperty(const std::string& name, int value) {
    const PropertyValue property = _AnalyticsValueFromProperty(name, value);
    // An unknown name comes back with slot 3, one past the end of DIMENSIONS, and must not be used
    // as an index.
    if (property.slot < NB_PROPERTIES && knAnalyticsSDK::Get)
        (knAnalyticsSDK::Get->*DIMENSIONS[property.slot].set)(property.text);
}

bool knAnalytics::AddEvent(std::string_view name, std::string_view /*key1*/, std::string_view value1,
                           std::string_view /*key2*/, std::string_view value2, std::string_view /*key3*/,
                           std::string_view value3, std::string_view /*key4*/, std::string_view value4, double number) {
    return GAEvent(name, {value1, value2, value3, value4}, number);
}

void knAnalytics::AddProgressionEvent(PEType status, const std::string& part1, const std::string& part2,
                                      const std::string& part3, int score) {
    if (knAnalyticsSDK::Get)
        knAnalyticsSDK::Get->addProgressionEvent(ToProgressionStatus(status), part1, part2, part3, score);
}

void knAnalytics::AddAdViewEvent(std::string_view info, int value) {
    // The view's number becomes the event's value: info "menu" with 3 gives the id "ad_view:menu"
    // and the value 3.
    AddEvent(EventAdView, ParamInfo, info, {}, {}, {}, {}, {}, {}, value);
}

void knAnalytics::AddResourceEvent(ResourceVerb verb, const std::string& currency, float amount,
                                   const std::string& itemType, const std::string& itemId) {
    using Flow = knAnalyticsSDK::ResourceFlow;
    if (knAnalyticsSDK::Get)
        knAnalyticsSDK::Get->addResourceEvent(verb == ResourceVerb::Spend ? Flow::Sink : Flow::Source, currency, amount,
                                              itemType, itemId);
}

// The name "ui" with the values "shop", "", "buy" gives the id "ui:shop:buy". An empty value
// leaves no gap, so those after it move up one place. The result is true even when there is no SDK
// to take the event.
bool knAnalytics::GAEvent(std::string_view name, const std::array<std::string_view, 4>& values, double number) {
    CheckEventText(name);
    std::string id(name);
    for (const std::string_view value : values) {
        CheckEventText(value);
        if (!value.empty())
            id.append(":").append(value);
    }

    if (knAnalyticsSDK* sdk = knAnalyticsSDK::Get) {
        // NO_VALUE is a float's maximum, which a double holds exactly, so comparing with == is
        // reliable here. A number of 0 is still sent as a value.
        if (number == NO_VALUE)
            sdk->addDesignEvent(id);
        else
            sdk->addDesignEvent(id, number);
    }
    return true;
}

knAnalytics::PropertyValue knAnalytics::_AnalyticsValueFromProperty(const std::string& name, int value) {
    // For a missing name the search ends at the array's end, and the distance is then
    // NB_PROPERTIES.
    const auto slot = static_cast<int>(std::ranges::find(PROPERTIES, name) - PROPERTIES.begin());
    if (slot == NB_PROPERTIES)
        knLog::Error("property not set. Call AddUserProperty");
    if (value < 0 || value >= NB_PROPERTY_VALUES)
        knLog::Error("invalid value range for property");
    // Two digits keep the texts of one property equally long: "level" with 7 gives "level07".
    return {slot, knFormat("%s%02d", name.c_str(), value).substr(0, MAX_PROPERTY_VALUE_LENGTH)};
}

void knAnalytics::_ConfigureDimension(knAnalyticsSDK& sdk, const std::string& name) {
    // The value 0 is within the range, so this call serves just to find the slot.
    const int slot = _AnalyticsValueFromProperty(name, 0).slot;
    if (slot >= NB_PROPERTIES) {
        knLog::Error("knAnalytics property index %d invalid! Only 3 properties are allowed, you need to remove one",
                     slot);
        return;
    }
    // The service is told of all twenty texts in advance, such as "level00" to "level19".
    knAnalyticsSDK::Texts values;
    for (int value = 0; value < NB_PROPERTY_VALUES; ++value)
        values.push_back(_AnalyticsValueFromProperty(name, value).text);
    (sdk.*DIMENSIONS[slot].configure)(values);
}
