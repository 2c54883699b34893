#pragma once

#include "framework/save/knSerializable.h"

#include <map>
#include <string>

/// Values of the remote configuration: those kept in the save, or those of one answer.
struct ConfigData : knSerializable {
    using Params = std::map<std::string, int>;

    ConfigData();

    void Clear() { params.clear(); }

    /// Takes over the received values whose names have a default. Nothing is removed.
    void Merge(const ConfigData& received, const Params& defaults);

    Params params;
};
