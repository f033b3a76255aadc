#pragma once

#include <vector>

#include "Engine/Math/Rect.h"
#include "Engine/Scene/Component.h"
#include "Engine/Ui/Alignment.h"

// Places the active children of its object, which need rectangles, and can grow its own rectangle to hold
// them. It looks again only when its size or a child's wish has changed; `UiLayout` runs it before the
// interface is drawn or hit.
class LayoutGroup : public Component {
public:
    struct Padding {
        float left = 0;  // layout units
        float right = 0;
        float top = 0;
        float bottom = 0;
    };
    struct Options {
        Padding padding;
        Vec2 spacing{0};  // between neighbours: along the row for a line; across and down for a grid
        Alignment childAlignment = Alignment::UpperLeft;
        // The group sets the children's sizes: along its line to what each would like, across to its own.
        bool controlChildWidth = false;
        bool controlChildHeight = false;
        // The group's own rectangle grows or shrinks to hold its children.
        bool fitWidth = false;
        bool fitHeight = false;
        Vec2 cellSize{100};  // layout units, for a grid
        int columns = 0;     // for a grid; 0 takes as many as fit
    };

    explicit LayoutGroup(const Options& options) : options(options) {}

    Options options;

    // The size that the group would like, to hold its children as they are now.
    Vec2 PreferredSize() const { return preferred; }
    // Lays the children out if anything changed since the last time, and tells whether it did.
    bool Refresh();
    // The size that the layout reads for an element: its wish, its group's, its text's or its own.
    static Vec2 PreferredSizeOf(Object& element);

protected:
    struct Child {
        Object* object;
        Vec2 preferred;
        Vec2 size;  // now
    };
    // The room that the children would like, inside the padding.
    virtual Vec2 Measure(const std::vector<Child>& children, Vec2 area) const = 0;
    // Sets each child's `size` and puts in `corners` where its upper left corner goes, from that of the
    // block that they make together (+Y up, so mostly negative). Returns the size of that block.
    virtual Vec2 Arrange(std::vector<Child>& children, Vec2 area, std::vector<Vec2>& corners) const = 0;

private:
    void OnAttach() override;
    void Signature(std::vector<float>& into) const;
    std::vector<Child> Children() const;

    std::vector<float> seen;
    Vec2 preferred{0};
};
