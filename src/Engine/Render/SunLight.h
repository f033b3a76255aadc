#pragma once

#include "Engine/Math/Color.h"
#include "Engine/Scene/Component.h"

// The one warm light of a scene, shining along its object's +Z, with the cool sky above and the warm
// ground below lighting what the sun does not reach. The renderer takes the first active one, and a warm
// afternoon sun of its own when there is none.
class SunLight : public Component {
public:
    Color color = Rgb(0xFFF0DC);
    float intensity = 1.0f;             // 1 lights a face that looks into the sun to about its own colour
    float shadowStrength = 0.75f;       // 0 casts no shadows, 1 takes all of the sun away inside one
    Color skyColor = Rgb(0x93A6CC);     // lights faces that look up
    Color groundColor = Rgb(0x9C8874);  // lights faces that look down
};
