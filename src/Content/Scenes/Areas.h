#pragma once

#include <vector>

#include "Content/Scenes/OfficeLayout.h"

// The parts of `region` that none of `holes` covers, as rectangles that do not overlap one another: ground
// laid in them is drawn once at each spot, and not at all where a floor hides it.
std::vector<layout::Area> AreasAround(layout::Area region, const std::vector<layout::Area>& holes);
