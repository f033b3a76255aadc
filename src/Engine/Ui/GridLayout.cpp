/*
 * Works out a column count from the options and width, then derives the block's size and each
 * cell's upper left corner from it.
 */
#include "Engine/Ui/GridLayout.h"

#include <algorithm>
#include <cmath>

namespace {

int ColumnsFor(const LayoutGroup::Options& options, size_t count, float width) {
    int columns = options.columns;
    if (columns <= 0) {
        // The last column needs no spacing after it, so one spacing is added to the width: cells
        // of 100 with spacing 10 in 320 give 330 / 110 = 3 columns. The result never exceeds the
        // child count, nor drops below 1.
        const float step = options.cellSize.x + options.spacing.x;
        columns = step > 0 ? static_cast<int>(std::floor((width + options.spacing.x) / step)) : 1;
    }
    return std::clamp(columns, 1, std::max(1, static_cast<int>(count)));
}

}  // namespace

Vec2 GridLayout::Measure(const std::vector<Child>& children, Vec2 area) const {
    if (children.empty()) return Vec2(0);
    const int columns = ColumnsFor(options, children.size(), area.x);
    const int rows = static_cast<int>((children.size() + columns - 1) / columns);
    return Vec2(columns, rows) * options.cellSize + Vec2(columns - 1, rows - 1) * options.spacing;
}

Vec2 GridLayout::Arrange(std::vector<Child>& children, Vec2 area, std::vector<Vec2>& corners) const {
    const int columns = ColumnsFor(options, children.size(), area.x);
    const Vec2 step = options.cellSize + options.spacing;
    for (size_t i = 0; i < children.size(); ++i) {
        children[i].size = options.cellSize;
        const int column = static_cast<int>(i) % columns;
        const int row = static_cast<int>(i) / columns;
        // Rows go down, towards negative y.
        corners.emplace_back(column * step.x, -row * step.y);
    }
    return Measure(children, area);
}
