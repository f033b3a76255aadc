#include "Engine/Ui/LayoutGroup.h"

#include "Engine/Scene/RectTransform.h"
#include "Engine/Scene/World.h"
#include "Engine/Ui/LayoutElement.h"
#include "Engine/Ui/Text.h"
#include "Engine/Ui/UiLayout.h"

void LayoutGroup::OnAttach() {
    Owner().GetOrAdd<RectTransform>();
    World::Current().Get<UiLayout>();
}

Vec2 LayoutGroup::PreferredSizeOf(Object& element) {
    Vec2 size = element.Rectangle() ? element.Rectangle()->Size() : Vec2(0);
    if (const auto* group = element.Get<LayoutGroup>(); group && group->IsRunning()) {
        size = group->PreferredSize();
    } else if (auto* text = element.Get<Text>(); text && text->IsRunning()) {
        size = {text->PreferredSize().x, text->PreferredHeight(size.x)};
    }
    if (const auto* wish = element.Get<LayoutElement>(); wish && wish->IsEnabled()) {
        if (wish->options.preferredWidth >= 0) size.x = wish->options.preferredWidth;
        if (wish->options.preferredHeight >= 0) size.y = wish->options.preferredHeight;
    }
    return size;
}

std::vector<LayoutGroup::Child> LayoutGroup::Children() const {
    std::vector<Child> children;
    for (Object* child : Owner().Children()) {
        if (!child->IsActiveSelf() || !child->Rectangle()) continue;
        if (const auto* wish = child->Get<LayoutElement>();
            wish && wish->IsEnabled() && wish->options.ignoreLayout) {
            continue;
        }
        children.push_back({child, PreferredSizeOf(*child), child->Rectangle()->Size()});
    }
    return children;
}

void LayoutGroup::Signature(std::vector<float>& into) const {
    const Vec2 own = Owner().Rectangle()->Size();
    // The options count too: a screen that moves its blocks by changing the padding must see them move.
    const Options& o = options;
    into.assign({own.x, own.y, o.padding.left, o.padding.right, o.padding.top, o.padding.bottom, o.spacing.x,
                 o.spacing.y, static_cast<float>(o.childAlignment), static_cast<float>(o.controlChildWidth),
                 static_cast<float>(o.controlChildHeight), static_cast<float>(o.fitWidth),
                 static_cast<float>(o.fitHeight), o.cellSize.x, o.cellSize.y, static_cast<float>(o.columns)});
    for (const Child& child : Children()) {
        into.insert(into.end(), {child.preferred.x, child.preferred.y, child.size.x, child.size.y});
    }
}

bool LayoutGroup::Refresh() {
    std::vector<float> now;
    Signature(now);
    if (now == seen) return false;

    RectTransform& own = *Owner().Rectangle();
    const Padding& pad = options.padding;
    const Vec2 padding(pad.left + pad.right, pad.top + pad.bottom);
    std::vector<Child> children = Children();
    std::vector<Vec2> corners;
    // Measured once to learn what the group would like, then fitted, then placed in the room it has.
    preferred = Measure(children, own.Size() - padding) + padding;
    if (options.fitWidth || options.fitHeight) {
        Vec2 sizeDelta = own.SizeDelta();
        const Vec2 size = own.Size();
        if (options.fitWidth) sizeDelta.x += preferred.x - size.x;
        if (options.fitHeight) sizeDelta.y += preferred.y - size.y;
        own.SetSizeDelta(sizeDelta);
    }
    const Vec2 area = own.Size() - padding;
    corners.clear();
    const Vec2 used = Arrange(children, area, corners);
    // The block of children sits in the content area as the alignment asks.
    const Vec2 fraction = AlignmentFraction(options.childAlignment);
    const Vec2 shift((area.x - used.x) * fraction.x, -(area.y - used.y) * (1 - fraction.y));
    for (size_t i = 0; i < children.size(); ++i) {
        RectTransform& rectangle = *children[i].object->Rectangle();
        Placement placement = rectangle.GetPlacement();
        const Vec2 size = children[i].size;
        placement.anchorMin = placement.anchorMax = Vec2(0, 1);
        placement.size = size;
        placement.position = Vec2(pad.left, -pad.top) + shift + corners[i] +
                             Vec2(size.x * placement.pivot.x, -size.y * (1 - placement.pivot.y));
        rectangle.SetPlacement(placement);
    }
    // What this placing changed, such as the height of wrapped text that got a new width, shows as a change
    // the next time, which settles it.
    seen = std::move(now);
    return true;
}
