#pragma once

#include <functional>
#include <string>

#include "Content/Ui/Theme.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Ui/Alignment.h"

class Button;
class ButtonAdvanced;
class Image;
class Text;
class ToggleSwitch;

// The pieces that every window and the main screen are built from. Each function makes one element under
// `parent`, named as asked, laid out by its `Placement`, and returns it or its parts. Player-facing words
// are given by their text key; `text` is only for what is not a sentence of ours, such as a number.
namespace kit {

// --- Placing ---

// Anchored at a point of the parent (0..1 each way), its pivot there too, moved by `offset`.
Placement At(Vec2 anchor, Vec2 size, Vec2 offset = Vec2(0));
// Anchored at a point of the parent, moved by `offset`, with its pivot in its middle: the tutorial's arrow
// points at the corner of such an element.
Placement Centred(Vec2 anchor, Vec2 size, Vec2 offset = Vec2(0));
// Stretched over the parent, `inset` inside each edge.
Placement Fill(float inset = 0);
// Stretched over the parent with separate insets: left, right, bottom, top.
Placement Inset(float left, float right, float bottom, float top);
// For a child of a layout group, which places it: only its size counts.
Placement Sized(Vec2 size);

Object& Element(Object& parent, const std::string& name, const Placement& placement);

// --- Words and pictures ---

struct Words {
    std::string key;   // a text of the `Generic` table
    std::string text;  // shown as it is where there is no key
    float size = theme::bodySize;
    FontWeight weight = theme::bodyWeight;
    Color color = theme::text;
    Alignment alignment = Alignment::Center;
    float outline = 0;  // layout units; type over the world takes `theme::worldOutline`
    Color outlineColor = theme::ink;
    bool wrap = true;
    bool shrinkToFit = true;
};
Text& Label(Object& parent, const std::string& name, const Placement& placement, const Words& words);
// Fills a label with the text of a key, in the player's language.
void SetKey(Text& label, const std::string& key);
// A sprite kept in its proportions, such as "Icons/Coin".
Image& Icon(Object& parent, const std::string& name, const Placement& placement, const std::string& sprite);
// A sliced rounded shape of that colour and corner radius; takes presses unless told not to.
Image& Rounded(Object& parent, const std::string& name, const Placement& placement, Color color, float radius,
               bool raycast = true);

// Lets presses pass through every picture at and below `root`, for a surface that only shows things: a thumb
// that comes down on it reaches what lies beneath, such as the joystick.
void ShowOnly(Object& root);

// --- Surfaces ---

// A deep-blue rounded panel with a lighter rim and a soft shadow. Its content goes in "Body".
struct PanelParts {
    Object& root;
    Object& body;
};
PanelParts Panel(Object& parent, const std::string& name, const Placement& placement,
                 Color color = theme::panel);
// A lighter rounded card for a row or a tile, with a darker lower edge.
Object& Card(Object& parent, const std::string& name, const Placement& placement, Color color = theme::card);
// The window title on a ribbon that straddles the top edge of `panel`.
Text& Ribbon(Object& panel, const std::string& titleKey, float width = 720, Color color = theme::info);

// --- Controls ---

enum class Style { Go, Coins, Video, Close, Plain };
Color FaceOf(Style style);

struct ButtonLook {
    Style style = Style::Go;
    std::string labelKey;   // empty for an icon button
    std::string labelText;  // a number or a price, where there is no key
    std::string icon;       // a sprite, shown left of the label or alone
    float textSize = theme::buttonTextSize;
    bool inScrollView = false;  // a row of a list: its press acts on the click, so that drags still scroll
};
// A raised button: a face over a darker lip, that squashes while it is held. Its parts are "Body"
// (what the tap animation moves), "Body/Lip", "Body/Face", "Body/Face/Label" and "Body/Face/Icon".
struct ButtonParts {
    Object& root;
    Button* button;  // null for a scroll-view row until the row's behaviour adds one
    Image& face;
    Text* label;
    Image* icon;
};
ButtonParts MakeButton(Object& parent, const std::string& name, const Placement& placement,
                       const ButtonLook& look);
// Gives a button the standard behaviour: the tap animation and click, then `action` a moment later, and a
// second's lock against double taps. Without an action the button waits for one to be bound.
ButtonAdvanced& OnPress(const ButtonParts& button, std::function<void()> action);
// The round red cross at the upper right corner of a panel.
ButtonParts CloseButton(Object& panel);

// A bar that fills from the left, with an icon badge on its left end and a value over it.
struct BarParts {
    Object& root;
    Image& fill;
    Text& value;
    Image& icon;
};
BarParts Bar(Object& parent, const std::string& name, const Placement& placement, const std::string& icon,
             Color color);

// An icon and a number on a dark rounded pill, such as the balance.
struct PillParts {
    Object& root;
    Image& icon;
    Text& value;
};
PillParts Pill(Object& parent, const std::string& name, const Placement& placement, const std::string& icon);

// An on and off switch.
ToggleSwitch& Switch(Object& parent, const std::string& name, const Placement& placement, bool on);

// A scrolling column of rows; add the rows to `content`, placed by `Sized`.
struct ListParts {
    Object& root;
    Object& content;
};
ListParts List(Object& parent, const std::string& name, const Placement& placement,
               float spacing = theme::gap);

// --- Windows ---

// Makes `root` a window as the popup host shows it: a full-screen element that takes every press meant for
// what lies beneath, a centred panel of `size` named "Panel" with a ribbon title and a close button, and its
// content area "Panel/Body". The caller adds the window's own component to the root, which is a template's
// object.
struct WindowParts {
    Object& root;
    Object& panel;
    Object& body;
    Text& title;
    ButtonParts close;
};
WindowParts Window(Object& root, Vec2 size, const std::string& titleKey);

}  // namespace kit
