#pragma once

#include "Engine/Ui/LayoutGroup.h"

// Its children in cells of one size, row by row from the upper left.
class GridLayout : public LayoutGroup {
public:
    GridLayout() : GridLayout(Options{}) {}
    explicit GridLayout(const Options& options) : LayoutGroup(options) {}

protected:
    Vec2 Measure(const std::vector<Child>& children, Vec2 area) const override;
    Vec2 Arrange(std::vector<Child>& children, Vec2 area, std::vector<Vec2>& corners) const override;
};
