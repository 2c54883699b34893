#pragma once

#include <string>

class knSPLData;

/// The keyframe track sets that have been loaded, each named by the last part of its path. They stay for the whole run.
namespace knSPLDataList {

void Load(const std::string& prefix);
/// An unknown name is reported and gives null.
const knSPLData* Get(const std::string& name);
/// For the end of the application, when no knSPLAction runs any more.
void Clear();

} // namespace knSPLDataList
