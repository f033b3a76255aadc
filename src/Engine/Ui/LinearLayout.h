#pragma once

#include "Engine/Ui/LayoutGroup.h"

// Children one after another, along X or down Y.
class LinearLayout : public LayoutGroup {
public:
    LinearLayout(const Options& options, bool vertical) : LayoutGroup(options), vertical(vertical) {}

protected:
    Vec2 Measure(const std::vector<Child>& children, Vec2 area) const override;
    Vec2 Arrange(std::vector<Child>& children, Vec2 area, std::vector<Vec2>& corners) const override;

private:
    bool vertical;
};
