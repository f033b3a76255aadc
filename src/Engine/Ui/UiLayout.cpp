#include "Engine/Ui/UiLayout.h"

#include <algorithm>
#include <vector>

#include "Engine/Scene/Lookup.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/LayoutGroup.h"

namespace {

int Depth(const Object& object) {
    int depth = 0;
    for (const Object* above = object.Parent(); above; above = above->Parent()) ++depth;
    return depth;
}

}  // namespace

void UiLayout::Update() {
    // Screen canvases first take the screen's size, which the input of the frame may have changed.
    for (Canvas* canvas : Canvas::Roots(Canvas::Mode::Screen)) canvas->Refresh();
    std::vector<std::pair<int, LayoutGroup*>> groups;
    for (Component* component : Lookup::OfType<LayoutGroup>()) {
        if (component->IsRunning())
            groups.emplace_back(-Depth(component->Owner()), static_cast<LayoutGroup*>(component));
    }
    std::stable_sort(groups.begin(), groups.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    // A group that fits its children can change what its parent sees, and a parent can resize a child
    // group; a few rounds settle any tree that the interface has.
    for (int round = 0; round < 8; ++round) {
        bool changed = false;
        for (const auto& [depth, group] : groups) changed = group->Refresh() || changed;
        if (!changed) break;
    }
}
