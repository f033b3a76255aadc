#pragma once

#include "Engine/Math/Rect.h"
#include "Globals/Mega/MegaBehavior.h"

class Animator;
class Button;
class CanvasGroup;
class ClipRect;
class Image;
class RectTransform;
class ScrollTable;
class SpritesCollection;
class Text;

// A `MegaBehavior` that keeps the common components of its object at hand, so that interface code asks
// for them by name without searching each time.
class MegaObject : public MegaBehavior {
public:
    // The `MegaObject` of every object below a root by name; building it gives one to each object that has
    // none. Where names repeat, the last one in depth-first order wins.
    class MegaChildren {
    public:
        explicit MegaChildren(Object& root);
        // As `Children::Update`.
        void Update();
        // Throws std::out_of_range for a name that the map lacks.
        MegaObject& operator[](const std::string& name) const;
        MegaObject* Find(const std::string& name) const;
        int Count() const { return static_cast<int>(objects.size()); }

    private:
        Ref<Object> root;
        std::map<std::string, Ref<MegaObject>> objects;
    };

    // Built at the first call.
    MegaChildren& children();

    // Each gives the component of that kind on this object. One that was not found, or has since gone, is
    // looked up again at the next call, so that one added later is found. None is ever added.
    RectTransform* rectTransform();
    CanvasGroup* canvasGroup();
    Image* image();
    Text* textMesh();  // a rich-text label
    Animator* animator();
    Button* button();
    ClipRect* mask();
    ::ScrollTable* scrollTable();
    ::SpritesCollection* spritesCollection();
    // The rectangle of `rectTransform`, which must exist.
    Rect rect();

private:
    template <class T>
    T* Cached(Ref<T>& field) {
        if (!field) field = Get<T>();
        return field.Get();
    }

    std::unique_ptr<MegaChildren> _children;
    Ref<RectTransform> _rectTransform;
    Ref<CanvasGroup> _canvasGroup;
    Ref<Image> _image;
    Ref<Text> _textMesh;
    Ref<Animator> _animator;
    Ref<Button> _button;
    Ref<ClipRect> _mask;
    Ref<::ScrollTable> _scrollTable;
    Ref<::SpritesCollection> _spritesCollection;
};
