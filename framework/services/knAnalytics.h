#pragma once

#include "framework/core/knManager.h"
#include "framework/core/knSingleton.h"

#include <array>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

class knAnalyticsSDK;

/// The program's one way to the analytics service: events, and three user properties with values from 0 to 19.
/// The keys, the property names and the resource lists are static, because the game fills them before the managers
/// exist. They go to the service at `Install` and are forgotten with the manager.
class knAnalytics : public knManager, public knSingleton<knAnalytics> {
public:
    enum class PEType { Start = 0, Complete = 1, Fail = 2 };
    enum class ResourceVerb { Spend = 0, Earn = 1 };

    static constexpr const char* EventUI = "ui";
    static constexpr const char* EventAdView = "ad_view";
    static constexpr const char* EventShare = "share";
    static constexpr const char* EventTutorialBegin = "tutorial_begin";
    static constexpr const char* EventTutorialComplete = "tutorial_complete";

    static constexpr const char* ParamAction = "action";
    static constexpr const char* ParamSuccess = "success";
    static constexpr const char* ParamInfo = "info";
    static constexpr const char* ParamGeneric1 = "param1";
    static constexpr const char* ParamGeneric2 = "param2";

    /// As the number of an event: it has none.
    static constexpr double NO_VALUE = std::numeric_limits<float>::max();
    static constexpr int NB_PROPERTIES = 3;
    static constexpr int NB_PROPERTY_VALUES = 20;

    static inline std::string GAMEANALYTICS_GAME_KEY;
    static inline std::string GAMEANALYTICS_SECRET_KEY;

    knAnalytics() : knSingleton(this) {}
    ~knAnalytics() override;

    void Install() override;

    static void CreateUserProperty(int index, const std::string& name);
    static void ConfigureResources(std::vector<std::string> currencies, std::vector<std::string> itemTypes);

    /// Forgets the keys, the property names and the resource lists.
    static void ClearConfiguration();

    void SetUserProperty(const std::string& name, int value);

    /// A design event. Its id is the name and the values that are not empty, joined by colons, so none of them may hold
    /// one. The keys only tell the reader of the call what the values mean.
    bool AddEvent(std::string_view name, std::string_view key1 = {}, std::string_view value1 = {},
                  std::string_view key2 = {}, std::string_view value2 = {}, std::string_view key3 = {},
                  std::string_view value3 = {}, std::string_view key4 = {}, std::string_view value4 = {},
                  double number = NO_VALUE);

    void AddProgressionEvent(PEType status, const std::string& part1, const std::string& part2,
                             const std::string& part3, int score);
    void AddAdViewEvent(std::string_view info, int value);
    void AddResourceEvent(ResourceVerb verb, const std::string& currency, float amount, const std::string& itemType,
                          const std::string& itemId);

private:
    /// A property's value as the service knows it. The slot is NB_PROPERTIES for a name that no slot has.
    struct PropertyValue {
        int slot;
        std::string text;
    };

    static bool GAEvent(std::string_view name, const std::array<std::string_view, 4>& values, double number);
    static PropertyValue _AnalyticsValueFromProperty(const std::string& name, int value);
    static void _ConfigureDimension(knAnalyticsSDK& sdk, const std::string& name);

    static inline std::array<std::string, NB_PROPERTIES> PROPERTIES;
    static inline std::vector<std::string> _res_currencies;
    static inline std::vector<std::string> _res_item_types;
};
