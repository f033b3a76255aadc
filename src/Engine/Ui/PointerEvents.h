#pragma once

#include "Engine/Math/Vectors.h"

class Object;

// What the pointer did, as an interface element hears of it. Positions are in layout units from the
// screen's lower left corner.
struct PointerEvent {
    Vec2 position{0};
    Vec2 delta{0};              // since the previous event of this press
    Vec2 pressPosition{0};      // where the press began
    float wheel = 0;            // notches; positive scrolls towards the top
    Object* pressed = nullptr;  // the element that took the press; valid during the call only
};

// Components implement these to hear of the pointer on their object or on the elements below it. The
// nearest such component above the element under the pointer gets the call.
class PointerDownHandler {
public:
    virtual ~PointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEvent& event) = 0;
};

// Ends every press that the component took, wherever the pointer is let go.
class PointerUpHandler {
public:
    virtual ~PointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEvent& event) = 0;
};

// A press let go over the element that took it, without a drag having started elsewhere.
class PointerClickHandler {
public:
    virtual ~PointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEvent& event) = 0;
};

// A press that moved further than a tap. The drag keeps its target until it ends, whatever opens above.
class DragHandler {
public:
    virtual ~DragHandler() = default;
    virtual void OnBeginDrag(const PointerEvent& /*event*/) {}
    virtual void OnDrag(const PointerEvent& event) = 0;
    virtual void OnEndDrag(const PointerEvent& /*event*/) {}
};

// A drag that ended over this element.
class DropHandler {
public:
    virtual ~DropHandler() = default;
    virtual void OnDrop(const PointerEvent& event) = 0;
};

// The mouse wheel over this element.
class ScrollHandler {
public:
    virtual ~ScrollHandler() = default;
    virtual void OnScroll(const PointerEvent& event) = 0;
};

// The element that a press made current, such as a text field being typed into, and its loss.
class SelectHandler {
public:
    virtual ~SelectHandler() = default;
    virtual void OnSelect() = 0;
    virtual void OnDeselect() = 0;
};
