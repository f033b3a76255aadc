#pragma once

#include "Engine/Scene/Component.h"

// A leisure spot where a worker with nothing to do rests until the next game is created.
class PointOfInterest : public Component {
public:
    enum class PointOfInterestType { Boxing = 0, Football = 1, Chill = 2 };

    PointOfInterestType pointOfInterestType = PointOfInterestType::Chill;
    bool reserved = false;  // a worker is on the way or resting there
};
