#include "harness/Inspection.h"

#include <unordered_map>

#include <fmt/format.h>

#include "Engine/Render/Screen.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Text.h"
#include "Engine/Ui/TextField.h"

namespace {

// Below this a group has faded the thing out of sight, and out of reach.
constexpr float unseen = 0.01f;
// Layout units that a box may stray past the screen's edge, for the rounding of its layout.
constexpr float slack = 1;

bool Inside(const Rect& outer, const Rect& inner) {
    return inner.min.x >= outer.min.x - slack && inner.min.y >= outer.min.y - slack &&
           inner.max.x <= outer.max.x + slack && inner.max.y <= outer.max.y + slack;
}

std::string Describe(const Rect& box) {
    return fmt::format("{:.0f}x{:.0f} at ({:.0f}, {:.0f})", box.Size().x, box.Size().y, box.min.x, box.min.y);
}

// A line of the log that tells of something missing, which a player would meet as a gap or a silence.
bool TellsOfAFault(Log::Level level, std::string_view line) {
    if (level == Log::Level::Error) return true;
    return line.starts_with("No such sound: ") || line.find("No localized text") != std::string_view::npos;
}

}  // namespace

void Inspection::Hear(Log::Level level, std::string_view line) {
    if (TellsOfAFault(level, line)) heard.emplace_back(line);
}

void Inspection::Report(const std::string& picture, const std::string& what) {
    if (known.insert(what).second) faults.push_back({picture, what});
}

void Inspection::KeepHeard(const std::string& picture) {
    for (const std::string& line : std::exchange(heard, {})) Report(picture, "Logged: " + line);
}

void Inspection::Look(const std::string& picture) {
    KeepHeard(picture);

    for (const Canvas::Mode mode : {Canvas::Mode::Screen, Canvas::Mode::World}) {
        for (Canvas* canvas : Canvas::Roots(mode)) {
            std::vector<CanvasItem> items;
            canvas->Collect(items);
            std::unordered_map<const Object*, const CanvasItem*> shown;
            for (const CanvasItem& item : items) shown.emplace(&item.graphic->Owner(), &item);
            // The typed value of a field scrolls inside its own frame, so it may be longer than it.
            std::unordered_map<const Text*, bool> typed;
            for (TextField* field : canvas->Owner().GetAllInChildren<TextField>())
                typed[field->text.Get()] = true;

            for (const CanvasItem& item : items) {
                auto* text = dynamic_cast<Text*>(item.graphic);
                if (!text || item.alpha < unseen || text->text.empty() || typed.contains(text)) continue;
                if (text->Overflows())
                    Report(picture, fmt::format("Text too long for its box: {} \"{}\"", text->Owner().Path(),
                                                text->text));
            }
            if (mode == Canvas::Mode::World) continue;

            const Rect screen = Screen::Current().Area();
            const auto check = [&](const Component& control, const Graphic* target) {
                const Object& owner = control.Owner();
                if (!owner.IsActive() || !control.IsEnabled() || !owner.Rectangle()) return;
                // What shows the control: its target, or else the first graphic drawn on it or under it.
                const CanvasItem* face = nullptr;
                if (const auto found = shown.find(target ? &target->Owner() : &owner); found != shown.end()) {
                    face = found->second;
                } else {
                    for (const CanvasItem& item : items) {
                        if (item.graphic->Owner().IsWithin(owner)) {
                            face = &item;
                            break;
                        }
                    }
                }
                if (!face || face->alpha < unseen || !face->blocksRaycasts) return;
                const Rect box = owner.Rectangle()->WorldRect();
                const Rect reachable = box.Intersection(face->clip);
                // Scrolled out of its list: the player brings it back by scrolling.
                if (reachable.Size().x <= 0 || reachable.Size().y <= 0) return;
                if (box.Size().x < minTouch - 0.5f || box.Size().y < minTouch - 0.5f)
                    Report(picture, fmt::format("Control smaller than a thumb ({:.0f}): {} is {}", minTouch,
                                                owner.Path(), Describe(box)));
                if (!Inside(screen, reachable))
                    Report(picture,
                           fmt::format("Control off the screen ({:.0f}x{:.0f}): {} is {}", screen.Size().x,
                                       screen.Size().y, owner.Path(), Describe(reachable)));
            };
            for (Button* button : canvas->Owner().GetAllInChildren<Button>()) {
                if (button->interactable) check(*button, button->target.Get());
            }
            for (TextField* field : canvas->Owner().GetAllInChildren<TextField>()) check(*field, nullptr);
        }
    }
}
