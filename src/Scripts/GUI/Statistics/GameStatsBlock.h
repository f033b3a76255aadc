#pragma once

#include <string>

#include "Engine/Math/Color.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Ref.h"

class Image;
class Text;

// One published game in the monthly statistics: its name, genre and platform, what it earned this month
// and in all, and the experts' and the players' ratings, each on a block that turns red below 5. It has no
// behaviour of its own.
class GameStatsBlock : public Component {
public:
    Ref<Text> gameName, gameGenre, monthProfit, totalProfit, playersRatingValue, expertsRatingValue;
    Ref<Image> gameIcon, platformIcon;
    Color colorFrameGood = Rgb(0x4CC764);
    Color colorShadowGood = Rgb(0x2E8C43);
    Color colorTextGood = Rgb(0xACF1A8);  // not read: the labels colour their own numbers
    Color colorFrameBad = Rgb(0xF0605D);
    Color colorShadowBad = Rgb(0xA93A3A);
    Color colorTextBad = Rgb(0xE58689);  // not read either
    Ref<Image> playersRatingBlock, playersRatingShadow, expertsRatingBlock, expertsRatingShadow;
    // The sprites that the rating labels open with.
    std::string thumbsUp = "Icons/ThumbsUp";
    std::string thumbsDown = "Icons/ThumbsDown";
};
