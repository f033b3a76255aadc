#pragma once

#include "Engine/Math/Color.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Ref.h"

class Image;
class Text;

// One magazine's review card: who wrote it, the rating and the share of readers who agree, the verdict and
// the lists of strengths and weaknesses. The review windows fill it; it has no behaviour of its own.
class GameRatingReviewItem : public Component {
public:
    Ref<Text> reviewName;  // the magazine
    Ref<Text> reviewText;
    Ref<Text> reviewPros;
    Ref<Text> reviewCons;
    Ref<Text> rateValue1;  // "72%"
    Ref<Text> rateValue2;  // "8/10"
    Ref<Image> reviewerImage;
    Color goodColor = Rgb(0x4CC764);
    Color badColor = Rgb(0xF0605D);
};
