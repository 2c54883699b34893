#include "engine/system/Ref.h"

#include <vector>

namespace engine {
namespace {

std::vector<Ref<const RefCounted>> pooled;

} // namespace

void RefCounted::release() const {
    if (--_references == 0)
        delete this;
}

void pool::add(const RefCounted* object) {
    pooled.emplace_back(object);
    object->release();
}

void pool::drain() {
    // A destructor may make further objects.
    while (!pooled.empty())
        std::exchange(pooled, {}).clear();
}

} // namespace engine
