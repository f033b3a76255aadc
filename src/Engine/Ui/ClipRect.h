#pragma once

#include "Engine/Scene/RectTransform.h"

// Hides whatever of the elements below its object lies outside its rectangle, and keeps the pointer from
// reaching it there. Clip rectangles inside one another clip to what they share.
class ClipRect : public Component {
private:
    void OnAttach() override { Owner().GetOrAdd<RectTransform>(); }
};
