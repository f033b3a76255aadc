#pragma once

#include "Engine/Ui/LinearLayout.h"

// Its children in a column, top to bottom.
class VerticalLayout : public LinearLayout {
public:
    VerticalLayout() : VerticalLayout(Options{}) {}
    explicit VerticalLayout(const Options& options) : LinearLayout(options, true) {}
};
