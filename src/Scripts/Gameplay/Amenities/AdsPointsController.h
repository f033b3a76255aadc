#pragma once

#include <vector>

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Template.h"

// The spots of the office where a coin bag may appear; one appears after each publication.
class AdsPointsController : public Component {
public:
    std::vector<Ref<Object>> adsPoints;
    Template bagPrefab;

    // Lays a coin bag on a random spot.
    void GenerateBag();
};
