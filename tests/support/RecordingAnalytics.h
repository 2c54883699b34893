#pragma once

#include "framework/services/knAnalyticsSDK.h"

#include <array>
#include <string_view>

/// Stands in for the analytics library for as long as it lives, and keeps what it is told.
class RecordingAnalytics : public knAnalyticsSDK {
public:
    /// Every call so far, as "name(argument, argument)"; a list reads "[a b c]".
    const Texts& Calls() const { return _calls; }

    /// The design events since the last take whose id begins with `prefix`, as "id" or, with a number, "id=3".
    /// The others are dropped.
    Texts TakeEvents(std::string_view prefix = {});

    /// The progression events since the last take, as "start:part1:part2:part3=score" ("complete", "fail").
    Texts TakeProgression();

    /// Forgets the calls and the events.
    void Clear() { _calls = _events = _progression = {}; }

    /// The value last set for the user property in slot 0, 1 or 2.
    const std::string& Dimension(int slot) const { return _dimensions.at(slot); }

    void setJavaVM(engine::host::Handle virtualMachine) override;
    void setContext(engine::host::Handle activity) override;
    void setEnabledInfoLog(bool enabled) override;
    void setEnabledVerboseLog(bool enabled) override;

    void configureAvailableCustomDimensions01(const Texts& values) override;
    void configureAvailableCustomDimensions02(const Texts& values) override;
    void configureAvailableCustomDimensions03(const Texts& values) override;
    void configureAvailableResourceCurrencies(const Texts& currencies) override;
    void configureAvailableResourceItemTypes(const Texts& itemTypes) override;
    void configureBuild(const std::string& version) override;
    void initialize(engine::host::Handle activity, const std::string& gameKey, const std::string& secretKey) override;

    void addDesignEvent(const std::string& id) override;
    void addDesignEvent(const std::string& id, double value) override;
    void addProgressionEvent(ProgressionStatus status, const std::string& part1, const std::string& part2,
                             const std::string& part3, double score) override;
    void addResourceEvent(ResourceFlow flow, const std::string& currency, float amount, const std::string& itemType,
                          const std::string& itemId) override;

    void setCustomDimension01(const std::string& value) override { _SetDimension(0, value); }
    void setCustomDimension02(const std::string& value) override { _SetDimension(1, value); }
    void setCustomDimension03(const std::string& value) override { _SetDimension(2, value); }

private:
    void _Record(const std::string& name, const Texts& arguments = {});
    void _SetDimension(int slot, const std::string& value);

    Texts _calls;
    Texts _events;
    Texts _progression;
    std::array<std::string, 3> _dimensions;
};
