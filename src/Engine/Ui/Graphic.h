#pragma once

#include "Engine/Math/Color.h"
#include "Engine/Scene/Component.h"

class UiMesh;

// Something that an interface element shows: the base of pictures and text. The pointer finds an element
// by the graphics that are raycast targets.
class Graphic : public Component {
public:
    Color color = Rgb(0xFFFFFF);
    bool raycastTarget = true;
    // Multiplies `color`; a button sets it for its pressed and disabled looks.
    Color stateTint = Rgb(0xFFFFFF);

    // Adds the triangles, in the element's own space around the pivot.
    virtual void Build(UiMesh& mesh) = 0;
    // Whether a point of the element's own space hits it.
    virtual bool Hits(Vec2 localPoint) const;

protected:
    Color TintedColor() const { return color * stateTint; }

private:
    void OnAttach() override;
};
