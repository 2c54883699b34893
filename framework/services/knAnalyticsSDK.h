/*
 * Separates knAnalytics from the service that receives its data. knAnalytics tests Get before it
 * uses the interface. At Install it passes the host's handles, the log switches, the available
 * values and the build, then calls initialize. Events and dimension values follow during play.
 */
#pragma once

#include "engine/system/Host.h"
#include "framework/core/knSingleton.h"

#include <string>
#include <vector>

/// What knAnalytics needs of an analytics service. A host installs its implementation by constructing it before the
/// application object. While there is none, events go nowhere.
class knAnalyticsSDK : public knSingleton<knAnalyticsSDK> {
public:
    using Texts = std::vector<std::string>;

    // Counts from 1, while knAnalytics::PEType counts from 0, so one has to be mapped to the
    // other.
    enum class ProgressionStatus { Start = 1, Complete = 2, Fail = 3 };
    // A source gives the player currency and a sink takes it away.
    enum class ResourceFlow { Source = 1, Sink = 2 };

    virtual ~knAnalyticsSDK() = default;

    virtual void setJavaVM(engine::host::Handle virtualMachine) = 0;
    virtual void setContext(engine::host::Handle activity) = 0;
    virtual void setEnabledInfoLog(bool enabled) = 0;
    virtual void setEnabledVerboseLog(bool enabled) = 0;

    // These three share one signature, as do the three setters below, because knAnalytics keeps
    // them in a table of member pointers. Change one and the others must follow.
    virtual void configureAvailableCustomDimensions01(const Texts& values) = 0;
    virtual void configureAvailableCustomDimensions02(const Texts& values) = 0;
    virtual void configureAvailableCustomDimensions03(const Texts& values) = 0;
    virtual void configureAvailableResourceCurrencies(const Texts& currencies) = 0;
    virtual void configureAvailableResourceItemTypes(const Texts& itemTypes) = 0;
    virtual void configureBuild(const std::string& version) = 0;

    /// The secret key must never reach a log.
    virtual void initialize(engine::host::Handle activity, const std::string& gameKey,
                            const std::string& secretKey) = 0;

    // Two overloads keep an event without a number apart from one whose number is 0.
    virtual void addDesignEvent(const std::string& id) = 0;
    virtual void addDesignEvent(const std::string& id, double value) = 0;
    virtual void addProgressionEvent(ProgressionStatus status, const std::string& part1, const std::string& part2,
                                     const std::string& part3, double score) = 0;
    virtual void addResourceEvent(ResourceFlow flow, const std::string& currency, float amount,
                                  const std::string& itemType, const std::string& itemId) = 0;

    virtual void setCustomDimension01(const std::string& value) = 0;
    virtual void setCustomDimension02(const std::string& value) = 0;
    virtual void setCustomDimension03(const std::string& value) = 0;

protected:
    // Protected, so that only an implementation can register itself as the singleton.
    knAnalyticsSDK() : knSingleton(this) {}
};
