#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Ref.h"

class Image;
class Text;

// One key feature of the game on the publishing window's first screen.
class FeatureItemPublication : public Component {
public:
    Ref<Text> featureName;
    Ref<Image> featureIcon;  // "Features/" and the feature's id
};
