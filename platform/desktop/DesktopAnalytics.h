/*
 * Implements the analytics interface with empty bodies, so code that reports through it needs no
 * special case for the desktop. No state is held, so the order of configuring, initialising and
 * reporting makes no difference here.
 */
#pragma once

#include "framework/services/knAnalyticsSDK.h"

/// Where analytics end on the desktop: nothing is sent, kept or logged.
class DesktopAnalytics : public knAnalyticsSDK {
public:
    void setJavaVM(engine::host::Handle) override {}
    void setContext(engine::host::Handle) override {}
    void setEnabledInfoLog(bool) override {}
    void setEnabledVerboseLog(bool) override {}

    void configureAvailableCustomDimensions01(const Texts&) override {}
    void configureAvailableCustomDimensions02(const Texts&) override {}
    void configureAvailableCustomDimensions03(const Texts&) override {}
    void configureAvailableResourceCurrencies(const Texts&) override {}
    void configureAvailableResourceItemTypes(const Texts&) override {}
    void configureBuild(const std::string&) override {}
    void initialize(engine::host::Handle, const std::string&, const std::string&) override {}

    // Both overloads are overridden, since overriding one alone would hide the other from calls
    // made through this class.
    void addDesignEvent(const std::string&) override {}
    void addDesignEvent(const std::string&, double) override {}
    void addProgressionEvent(ProgressionStatus, const std::string&, const std::string&, const std::string&,
                             double) override {}
    void addResourceEvent(ResourceFlow, const std::string&, float, const std::string&, const std::string&) override {}

    void setCustomDimension01(const std::string&) override {}
    void setCustomDimension02(const std::string&) override {}
    void setCustomDimension03(const std::string&) override {}
};
