#pragma once

#include <string>
#include <string_view>

/// The bytes of a "KNZ" file, or of a server's answer, that holds this text.
std::string PackKnz(std::string_view text);
