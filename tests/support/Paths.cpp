/*
 * Puts paths together from two folders fixed as macros at compile time.
 */
#include "tests/support/Paths.h"

std::string Paths::Source() {
    return BROX_SOURCE_DIR "/";
}

std::string Paths::Build() {
    return BROX_BUILD_DIR "/";
}

std::string Paths::Data() {
    return Build() + "data/";
}
