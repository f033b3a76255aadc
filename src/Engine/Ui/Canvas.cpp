/*
 * Flattens a tree of interface objects into a list of graphics in drawing order. The walk hands
 * opacity, pointer blocking and clip down by value, so what an object changes reaches its children
 * but not its siblings. Roots chooses the canvases to start from, and Refresh places or turns one
 * of them to suit its mode.
 */
#include "Engine/Ui/Canvas.h"

#include <algorithm>

#include "Engine/Render/Camera.h"
#include "Engine/Render/Screen.h"
#include "Engine/Scene/Lookup.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Scene/World.h"
#include "Engine/Ui/CanvasGroup.h"
#include "Engine/Ui/ClipRect.h"
#include "Engine/Ui/EventSystem.h"
#include "Engine/Ui/Graphic.h"
#include "Engine/Ui/UiLayout.h"

namespace {

void Visit(const Object& object, float alpha, bool blocks, Rect clip, bool clips,
           std::vector<CanvasItem>& items) {
    if (!object.IsActive()) return;
    // Groups are applied before graphics are listed, so the order of components on an object does
    // not matter. Two nested groups of 0.5 give 0.25.
    for (Component* component : object.Components()) {
        if (!component->IsEnabled()) continue;
        if (auto* group = dynamic_cast<CanvasGroup*>(component)) {
            alpha *= group->alpha;
            blocks = blocks && group->blocksRaycasts;
        }
    }
    for (Component* component : object.Components()) {
        if (auto* graphic = dynamic_cast<Graphic*>(component); graphic && graphic->IsRunning()) {
            items.push_back({graphic, alpha, blocks, clip});
        }
    }
    // Comes after the object's own graphics are listed, so a clip rectangle cuts only what lies
    // below it.
    if (clips && object.Rectangle()) {
        if (const auto* clipper = object.Get<ClipRect>(); clipper && clipper->IsEnabled()) {
            clip = clip.Intersection(object.Rectangle()->WorldRect());
        }
    }
    for (const Object* child : object.Children()) Visit(*child, alpha, blocks, clip, clips, items);
}

}  // namespace

void Canvas::OnAttach() { Owner().GetOrAdd<RectTransform>(); }

void Canvas::OnCreate() {
    Refresh();
    // Asking for a system is enough to make it.
    World::Current().Get<EventSystem>();
    World::Current().Get<UiLayout>();
}

std::vector<Canvas*> Canvas::Roots(Mode mode) {
    std::vector<Canvas*> roots;
    for (Component* component : Lookup::OfType<Canvas>()) {
        auto* canvas = static_cast<Canvas*>(component);
        if (!canvas->IsRunning() || canvas->options.mode != mode) continue;
        const Object* parent = canvas->Owner().Parent();
        // The search starts at the parent, so that a canvas does not find itself.
        if (parent && parent->GetInParents<Canvas>()) continue;
        roots.push_back(canvas);
    }
    // Stable, so canvases of equal order stay as the lookup lists them.
    std::stable_sort(roots.begin(), roots.end(), [](const Canvas* a, const Canvas* b) {
        return a->options.sortOrder < b->options.sortOrder;
    });
    return roots;
}

void Canvas::Refresh() {
    if (options.mode == Mode::Screen) {
        auto& rectangle = *Owner().Rectangle();
        // With anchors, pivot and position at zero, the rectangle runs from the origin to the
        // screen's size.
        rectangle.SetPlacement({.anchorMin = Vec2(0),
                                .anchorMax = Vec2(0),
                                .pivot = Vec2(0),
                                .position = Vec2(0),
                                .size = Screen::Current().Size()});
        return;
    }
    if (options.billboard) {
        if (const Camera* camera = Camera::Main()) Owner().SetRotation(camera->Owner().Rotation());
    }
}

void Canvas::Collect(std::vector<CanvasItem>& items) const {
    // In effect no clip; world canvases keep it all the way down.
    const Rect everywhere{Vec2(-1e9f), Vec2(1e9f)};
    Visit(Owner(), 1, true, everywhere, options.mode == Mode::Screen, items);
}
