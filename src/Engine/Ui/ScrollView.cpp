/*
 * Moves the content's anchored position in answer to drags, the wheel and each frame, and keeps it
 * within the view. `OutOfBounds` is the common measure: it gives the move that would bring a
 * position back, and the handlers differ in how they apply it. A drag leaves its speed in
 * `velocity`, which `OnFrame` then uses up as a glide, and `OnFrame` stands back while `dragging`
 * is set.
 */
#include "Engine/Ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "Engine/Scene/RectTransform.h"
#include "Engine/Scene/Time.h"
#include "Engine/Ui/ClipRect.h"

namespace {

// Pulling past an end moves the content less and less, up to half the view.
float Rubber(float overshoot, float viewSize) {
    // Keeps the sign of the overshoot. Pulling 100 past the end of a view of 400 gives (1 - 1 /
    // 1.1375) * 400, about 48.
    return (1 - 1 / (std::abs(overshoot) * 0.55f / viewSize + 1)) * viewSize * (overshoot < 0 ? -1 : 1);
}

}  // namespace

void ScrollView::OnAttach() { Owner().GetOrAdd<ClipRect>(); }

Vec2 ScrollView::OutOfBounds(Vec2 position) const {
    if (!content || !content->Rectangle()) return Vec2(0);
    const Rect view = Owner().Rectangle()->LocalRect();
    const Rect local = content->Rectangle()->LocalRect();
    // The content's rectangle in the view's space, were its pivot at `position` of its anchors.
    const Vec2 anchor = content->Rectangle()->AnchorPoint();
    const Rect placed{local.min + anchor + position, local.max + anchor + position};
    Vec2 offset(0);
    // Shorter content rests at the top and the left.
    if (placed.Width() <= view.Width() || placed.min.x > view.min.x)
        offset.x = view.min.x - placed.min.x;
    else if (placed.max.x < view.max.x)
        offset.x = view.max.x - placed.max.x;
    // With a view from 0 to 400, taller content whose top is at 350 gives 50, a move up; content
    // whose bottom is at 30 gives -30, a move down.
    if (placed.Height() <= view.Height() || placed.max.y < view.max.y)
        offset.y = view.max.y - placed.max.y;
    else if (placed.min.y > view.min.y)
        offset.y = view.min.y - placed.min.y;
    // An axis that does not scroll never counts as out of bounds, so neither the spring nor the
    // rubber acts on it.
    if (!options.horizontal) offset.x = 0;
    if (!options.vertical) offset.y = 0;
    return offset;
}

// Content smaller than the view has a travel of 0, never a negative one.
Vec2 ScrollView::Travel() const {
    if (!content || !content->Rectangle()) return Vec2(0);
    return glm::max(content->Rectangle()->Size() - Owner().Rectangle()->Size(), Vec2(0));
}

Vec2 ScrollView::ScrollOffset() const {
    if (!content || !content->Rectangle()) return Vec2(0);
    const Rect view = Owner().Rectangle()->LocalRect();
    const Rect local = content->Rectangle()->LocalRect();
    const Vec2 anchor = content->Rectangle()->AnchorPoint();
    // Where the content rests with its upper left corner on the view's.
    const Vec2 rest(view.min.x - local.min.x - anchor.x, view.max.y - local.max.y - anchor.y);
    const Vec2 position = content->Rectangle()->AnchoredPosition();
    // The signs differ because going further on moves the content left but up. Both parts grow
    // from 0 as the player moves away from the top left.
    return {rest.x - position.x, position.y - rest.y};
}

Vec2 ScrollView::NormalizedPosition() const {
    const Vec2 travel = Travel();
    const Vec2 offset = ScrollOffset();
    // An axis without travel reads as 0, which also avoids dividing by zero.
    return {travel.x > 0 ? offset.x / travel.x : 0, travel.y > 0 ? offset.y / travel.y : 0};
}

void ScrollView::SetNormalizedPosition(Vec2 value) {
    if (!content) return;
    const Vec2 wanted = glm::clamp(value, Vec2(0), Vec2(1)) * Travel();
    const Vec2 now = ScrollOffset();
    // Turns offsets back into a move of the content: with a travel of 600, a value of 0.5 and an
    // offset of 100 now, Y moves up by 300 - 100 = 200.
    const Vec2 change{-(wanted.x - now.x), wanted.y - now.y};
    Vec2 move = change;
    if (!options.horizontal) move.x = 0;
    if (!options.vertical) move.y = 0;
    MoveContent(content->Rectangle()->AnchoredPosition() + move);
    // A glide still under way would carry the content off the place just set.
    velocity = Vec2(0);
}

// Needs `content` to be set and to have a rectangle. An axis that does not scroll keeps its
// present position, whatever the caller asks.
void ScrollView::MoveContent(Vec2 position) {
    RectTransform& rectangle = *content->Rectangle();
    const Vec2 now = rectangle.AnchoredPosition();
    if (!options.horizontal) position.x = now.x;
    if (!options.vertical) position.y = now.y;
    rectangle.SetAnchoredPosition(position);
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    if (!content) return;
    dragging = true;
    velocity = springVelocity = Vec2(0);
    pointerStart = event.position;
    contentStart = content->Rectangle()->AnchoredPosition();
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (!dragging || !content) return;
    // Counted from the start of the drag, not from the last position, so the rubber acts on the
    // whole pull and does not build up with each event.
    Vec2 position = contentStart + (event.position - pointerStart);
    const Vec2 out = OutOfBounds(position);
    const Vec2 view = Owner().Rectangle()->Size();
    for (int axis = 0; axis < 2; ++axis) {
        if (out[axis] == 0) continue;
        // The first term returns to the edge and the rubber goes past it again. An `out` of -100
        // in a view of 400 gives -100 + 48, so the content rests 48 past the end. Without elastic
        // it stops at the edge.
        position[axis] += options.elastic ? out[axis] + Rubber(-out[axis], view[axis]) : out[axis];
    }
    const Vec2 before = content->Rectangle()->AnchoredPosition();
    MoveContent(position);
    const float seconds = Time::UnscaledDelta();
    // Measured from how far the content really moved, so a pull against the rubber leaves less
    // speed. The blend evens out jumps between events.
    if (seconds > 0)
        velocity = Lerp(velocity, (content->Rectangle()->AnchoredPosition() - before) / seconds, 0.6f);
}

void ScrollView::OnEndDrag(const PointerEvent&) {
    dragging = false;
    if (!options.inertia) velocity = Vec2(0);
}

void ScrollView::OnScroll(const PointerEvent& event) {
    if (!content) return;
    Vec2 step(0);
    // A notch towards the top shows what lies above, so the content moves down.
    if (options.vertical)
        step.y = -event.wheel * options.wheelStep;
    else
        step.x = event.wheel * options.wheelStep;
    const Vec2 position = content->Rectangle()->AnchoredPosition() + step;
    // The wheel stops at the ends even when the view is elastic.
    MoveContent(position + OutOfBounds(position));
    velocity = Vec2(0);
}

void ScrollView::OnFrame() {
    if (dragging || !content || !content->Rectangle()) return;
    const float seconds = Time::UnscaledDelta();
    if (seconds <= 0) return;
    Vec2 position = content->Rectangle()->AnchoredPosition();
    const Vec2 out = OutOfBounds(position);
    for (int axis = 0; axis < 2; ++axis) {
        if (out[axis] != 0 && options.elastic) {
            // Springs back in about a fifth of a second.
            Vec3 spring(springVelocity[axis], 0, 0);
            const float target = position[axis] + out[axis];
            position[axis] =
                SmoothDamp(Vec3(position[axis], 0, 0), Vec3(target, 0, 0), spring, 0.1f, seconds).x;
            // The spring only creeps towards its target, so the last half unit is taken at once.
            if (std::abs(target - position[axis]) < 0.5f) position[axis] = target;
            springVelocity[axis] = spring.x;
            velocity[axis] = 0;
        } else if (velocity[axis] != 0) {
            // The power makes the glide independent of the frame rate: at a rate of 0.135, a speed
            // of 1000 falls to 135 after a second, however many frames that took.
            velocity[axis] *= std::pow(options.decelerationRate, seconds);
            if (std::abs(velocity[axis]) < 1) velocity[axis] = 0;
            position[axis] += velocity[axis] * seconds;
            if (!options.elastic) {
                // Checked again at the new position, since `out` was worked out before this step.
                // An elastic view may glide past the end, and the spring takes over on the next
                // frame.
                const float back = OutOfBounds(position)[axis];
                if (back != 0) {
                    position[axis] += back;
                    velocity[axis] = 0;
                }
            }
        }
    }
    MoveContent(position);
}
