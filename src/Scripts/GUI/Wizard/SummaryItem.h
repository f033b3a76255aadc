#pragma once

#include "Engine/Scene/Ref.h"
#include "Globals/Mega/MegaBehavior.h"

class Image;
class Text;

// A line of the wizard's summary: what it is, how much, and the icon of the amount.
class SummaryItem : public MegaBehavior {
public:
    Ref<Text> descText;
    Ref<Text> priceValue;
    Ref<Image> currencyIcon;
};
