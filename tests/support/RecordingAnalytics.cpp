/*
 * Turns each call of the analytics interface into plain text that a test can compare. The
 * overrides hand their name and their formatted arguments to _Record, which appends one entry to
 * the list of calls. Design and progression events also go, in a shorter form, to lists of their
 * own. The two Take methods empty those lists but leave the list of calls as it is.
 */
#include "tests/support/RecordingAnalytics.h"

#include <fmt/format.h>

#include <utility>

namespace {

// The brackets keep a list recognisable as one argument among those that _Record separates by
// commas; an empty list reads "[]".
std::string List(const knAnalyticsSDK::Texts& texts) {
    return fmt::format("[{}]", fmt::join(texts, " "));
}

} // namespace

RecordingAnalytics::Texts RecordingAnalytics::TakeEvents(std::string_view prefix) {
    // The default prefix is empty, which every string begins with, so nothing is erased then.
    std::erase_if(_events, [&](const std::string& event) { return !event.starts_with(prefix); });
    return std::exchange(_events, {});
}

RecordingAnalytics::Texts RecordingAnalytics::TakeProgression() {
    return std::exchange(_progression, {});
}

// The handle is not recorded: the entry reads "setJavaVM()" whatever was passed.
void RecordingAnalytics::setJavaVM(engine::host::Handle) {
    _Record("setJavaVM");
}

void RecordingAnalytics::setContext(engine::host::Handle) {
    _Record("setContext");
}

void RecordingAnalytics::setEnabledInfoLog(bool enabled) {
    _Record("setEnabledInfoLog", {fmt::to_string(enabled)});
}

void RecordingAnalytics::setEnabledVerboseLog(bool enabled) {
    _Record("setEnabledVerboseLog", {fmt::to_string(enabled)});
}

void RecordingAnalytics::configureAvailableCustomDimensions01(const Texts& values) {
    _Record("configureAvailableCustomDimensions01", {List(values)});
}

void RecordingAnalytics::configureAvailableCustomDimensions02(const Texts& values) {
    _Record("configureAvailableCustomDimensions02", {List(values)});
}

void RecordingAnalytics::configureAvailableCustomDimensions03(const Texts& values) {
    _Record("configureAvailableCustomDimensions03", {List(values)});
}

void RecordingAnalytics::configureAvailableResourceCurrencies(const Texts& currencies) {
    _Record("configureAvailableResourceCurrencies", {List(currencies)});
}

void RecordingAnalytics::configureAvailableResourceItemTypes(const Texts& itemTypes) {
    _Record("configureAvailableResourceItemTypes", {List(itemTypes)});
}

void RecordingAnalytics::configureBuild(const std::string& version) {
    _Record("configureBuild", {version});
}

void RecordingAnalytics::initialize(engine::host::Handle, const std::string& gameKey, const std::string& secretKey) {
    _Record("initialize", {gameKey, secretKey});
}

void RecordingAnalytics::addDesignEvent(const std::string& id) {
    _Record("addDesignEvent", {id});
    // Both overloads append to the same list, so events with and without a number keep the order
    // in which they were sent.
    _events.push_back(id);
}

void RecordingAnalytics::addDesignEvent(const std::string& id, double value) {
    _Record("addDesignEvent", {id, fmt::to_string(value)});
    _events.push_back(fmt::format("{}={}", id, value));
}

void RecordingAnalytics::addProgressionEvent(ProgressionStatus status, const std::string& part1,
                                             const std::string& part2, const std::string& part3, double score) {
    constexpr std::array NAMES = {"start", "complete", "fail"};
    const int number = static_cast<int>(status);
    _Record("addProgressionEvent", {fmt::to_string(number), part1, part2, part3, fmt::to_string(score)});
    // The statuses count from 1, so 1 reads "start" and 3 reads "fail". Any other number makes
    // `at` throw, by which time the call itself has been recorded.
    _progression.push_back(fmt::format("{}:{}:{}:{}={}", NAMES.at(number - 1), part1, part2, part3, score));
}

void RecordingAnalytics::addResourceEvent(ResourceFlow flow, const std::string& currency, float amount,
                                          const std::string& itemType, const std::string& itemId) {
    // The flow is recorded as its number. Resource events appear only in the list of calls, so
    // neither Take method returns them.
    _Record("addResourceEvent",
            {fmt::to_string(static_cast<int>(flow)), currency, fmt::to_string(amount), itemType, itemId});
}

void RecordingAnalytics::_Record(const std::string& name, const Texts& arguments) {
    _calls.push_back(fmt::format("{}({})", name, fmt::join(arguments, ", ")));
}

// Rebuilds the setter's name from the slot, which counts from 0: slot 0 is recorded as
// "setCustomDimension01". The names here must stay in step with the setters in the header that
// pass the slots.
void RecordingAnalytics::_SetDimension(int slot, const std::string& value) {
    _Record(fmt::format("setCustomDimension{:02}", slot + 1), {value});
    _dimensions.at(slot) = value;
}
