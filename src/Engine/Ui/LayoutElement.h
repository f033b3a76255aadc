#pragma once

#include "Engine/Scene/Component.h"

// What an element asks of the layout group that holds it. A negative size asks for none, and the layout
// takes the element's own text or rectangle instead.
class LayoutElement : public Component {
public:
    struct Options {
        float preferredWidth = -1;  // layout units
        float preferredHeight = -1;
        bool ignoreLayout = false;  // the group neither places it nor counts it
    };

    LayoutElement() : LayoutElement(Options{}) {}
    explicit LayoutElement(const Options& options) : options(options) {}

    Options options;
};
