#include "framework/ui/knButtonLayerListener.h"

#include "framework/ui/knButtonLayerSelector.h"

knButtonLayerListener::knButtonLayerListener() {
    knButtonLayerSelector::Get->AddListener(this);
}

knButtonLayerListener::~knButtonLayerListener() {
    // A node that is kept until the application is destroyed outlives the managers.
    if (knButtonLayerSelector::Get)
        knButtonLayerSelector::Get->RemoveListener(this);
}
