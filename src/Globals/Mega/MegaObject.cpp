/*
 * Gives quick access to an object's components and to the `MegaObject` of each object below it.
 * Component accessors share one pattern, a lookup whose result is kept in a reference, while the
 * child map is built on first use and, unlike the base class's map, changes the tree by adding
 * missing components.
 */
#include "Globals/Mega/MegaObject.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/CanvasGroup.h"
#include "Engine/Ui/ClipRect.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Text.h"
#include "Globals/Utils/ScrollTable.h"
#include "Globals/Utils/SpritesCollection.h"

MegaObject::MegaChildren::MegaChildren(Object& root) : root(root) { Update(); }

void MegaObject::MegaChildren::Update() {
    VisitBelow(*root, [this](Object& child) { objects[child.Name()] = child.GetOrAdd<MegaObject>(); });
}

MegaObject& MegaObject::MegaChildren::operator[](const std::string& name) const { return *objects.at(name); }

MegaObject* MegaObject::MegaChildren::Find(const std::string& name) const {
    const auto found = objects.find(name);
    return found == objects.end() ? nullptr : found->second.Get();
}

// Hides the base method rather than overriding it. The inherited `GetChild` and `GetMegaChild`
// still use the base's map, so one object can hold two maps, each needing its own `Update`.
MegaObject::MegaChildren& MegaObject::children() {
    if (!_children) _children = std::make_unique<MegaChildren>(Owner());
    return *_children;
}

RectTransform* MegaObject::rectTransform() { return Cached(_rectTransform); }
CanvasGroup* MegaObject::canvasGroup() { return Cached(_canvasGroup); }
Image* MegaObject::image() { return Cached(_image); }
Text* MegaObject::textMesh() { return Cached(_textMesh); }
Animator* MegaObject::animator() { return Cached(_animator); }
Button* MegaObject::button() { return Cached(_button); }
ClipRect* MegaObject::mask() { return Cached(_mask); }
ScrollTable* MegaObject::scrollTable() { return Cached(_scrollTable); }
SpritesCollection* MegaObject::spritesCollection() { return Cached(_spritesCollection); }

Rect MegaObject::rect() { return Owner().Require<RectTransform>().LocalRect(); }
