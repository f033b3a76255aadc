/*
 * Ensures the owner has the `RectTransform` that the default hit test reads.
 */
#include "Engine/Ui/Graphic.h"

#include "Engine/Scene/RectTransform.h"

void Graphic::OnAttach() { Owner().GetOrAdd<RectTransform>(); }

bool Graphic::Hits(Vec2 localPoint) const { return Owner().Rectangle()->LocalRect().Contains(localPoint); }
