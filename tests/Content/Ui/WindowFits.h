/*
 * Checks the layout of one open window by measuring it in world rectangles. The texts come first:
 * each is tested for size, for its place on the screen and panel, and against the texts measured
 * before it. The buttons follow, tested for touch size and place. The checks are EXPECTs, so one
 * bad label does not hide the next, and each message carries the caller's screen name and the
 * object's path.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "Content/Ui/Theme.h"
#include "Engine/Render/Screen.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Text.h"

// Everything that a player reads or presses in a window is whole, readable, apart and on the screen, and
// its words stay on the window's panel, but for the ribbon's title, which stands over the panel's edge.
inline void ExpectWindowFits(Object& window, const std::string& screen) {
    const Rect area = Screen::Current().Area();
    const Rect panel = window.Child("Panel").Rectangle()->WorldRect();
    // One unit of slack on each side, so that rounding in the layout does not fail a box that lies
    // flush with the edge.
    const auto inside = [](const Rect& outer, const Rect& inner) {
        return inner.min.x >= outer.min.x - 1 && inner.min.y >= outer.min.y - 1 &&
               inner.max.x <= outer.max.x + 1 && inner.max.y <= outer.max.y + 1;
    };
    std::vector<std::pair<Rect, std::string>> texts;
    for (Text* label : window.GetAllInChildren<Text>()) {
        if (!label->Owner().IsActive() || label->text.empty()) continue;
        const std::string where = screen + ": " + label->Owner().Path() + " \"" + label->text + "\"";
        EXPECT_FALSE(label->Overflows()) << where;
        EXPECT_GE(label->ShownSize(), theme::minTextSize - 0.01f) << where;
        const Rect box = label->Owner().Rectangle()->WorldRect();
        EXPECT_TRUE(inside(area, box)) << where;
        if (label->Owner().Parent()->Name() != "Ribbon") {
            EXPECT_TRUE(inside(panel, box)) << where;
        }
        // Two boxes are apart if they clear each other on either axis, with an overlap of up to
        // one unit let through.
        for (const auto& [other, name] : texts) {
            const bool apart = box.max.x <= other.min.x + 1 || other.max.x <= box.min.x + 1 ||
                               box.max.y <= other.min.y + 1 || other.max.y <= box.min.y + 1;
            EXPECT_TRUE(apart) << where << " overlaps " << name;
        }
        // Added after the comparison, so a label never meets itself and each pair is tested once.
        texts.emplace_back(box, where);
    }
    for (Button* button : window.GetAllInChildren<Button>()) {
        if (!button->Owner().IsActive()) continue;
        const Rect box = button->Owner().Rectangle()->WorldRect();
        EXPECT_GE(box.Size().y, theme::minTouch - 0.01f) << screen << ": " << button->Owner().Path();
        EXPECT_GE(box.Size().x, theme::minTouch - 0.01f) << screen << ": " << button->Owner().Path();
        EXPECT_TRUE(inside(area, box)) << screen << ": " << button->Owner().Path();
    }
}
