#pragma once

#include "Engine/Ui/LinearLayout.h"

// Its children in a row, left to right.
class HorizontalLayout : public LinearLayout {
public:
    HorizontalLayout() : HorizontalLayout(Options{}) {}
    explicit HorizontalLayout(const Options& options) : LinearLayout(options, false) {}
};
