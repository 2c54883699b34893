/*
 * Runs the stored function, if there is one, before the base marks the content loaded.
 */
#include "framework/core/knContentFunc.h"

void knContentFunc::Load() {
    if (_function)
        _function();
    knContent::Load();
}
