/*
 * Merges received values into the kept ones, dropping names without a default, such as the "time"
 * of an answer.
 */
#include "game/model/ConfigData.h"

ConfigData::ConfigData() {
    _AddField("params", params);
}

void ConfigData::Merge(const ConfigData& received, const Params& defaults) {
    for (const auto& [name, value] : received.params) {
        if (defaults.contains(name))
            params[name] = value;
    }
}
