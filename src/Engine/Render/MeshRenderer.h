#pragma once

#include "Engine/Render/Mesh.h"
#include "Engine/Scene/Component.h"

// Shows a mesh at its object's pose, lit by the scene's lights.
class MeshRenderer : public Component {
public:
    MeshRef mesh;
    Color tint = Rgb(0xFFFFFF);  // multiplies the vertex colours; its alpha below 1 makes it translucent
    bool castsShadows = true;    // translucent meshes never do; floors need not, having nothing below them
    bool receivesShadows = true;
    bool unlit = false;  // glows in its own colours, as a lit screen does
    // Never moves once its scene has started, so the renderer may merge it with its neighbours.
    bool isStatic = false;
};
