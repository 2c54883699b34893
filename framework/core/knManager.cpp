/*
 * Names a manager after the object's actual class when Install runs.
 */
#include "framework/core/knManager.h"

#include "framework/core/knTypeName.h"

void knManager::Install() {
    _name = knTypeName(typeid(*this));
}
