/*
 * Checks the layout components by building small trees of elements, letting one Step run the
 * layout, and comparing the resulting rectangles with values worked out by hand. Expected
 * positions are in the canvas's units with y growing upwards, so a column runs from a high y to a
 * lower one. A rectangle is read only after a Step, because the size passed to Element is just a
 * starting value that a layout may replace. Where text is involved, the expected sizes come from
 * the text's own measurements and not from fixed numbers.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "Engine/Ui/GridLayout.h"
#include "Engine/Ui/HorizontalLayout.h"
#include "Engine/Ui/LayoutElement.h"
#include "Engine/Ui/Text.h"
#include "Engine/Ui/VerticalLayout.h"
#include "UiWorld.h"

namespace {

class Layouts : public UiWorld {
protected:
    // The rectangle of a child on the screen.
    static Rect On(const Object& object) { return object.Rectangle()->WorldRect(); }

    // Compares edge by edge within 0.01 units, since positions come out of float arithmetic, and
    // prints the object's name on failure because one test checks several rectangles.
    void ExpectRect(const Object& object, Rect wanted) {
        const Rect found = On(object);
        EXPECT_NEAR(found.min.x, wanted.min.x, 0.01f) << object.Name();
        EXPECT_NEAR(found.min.y, wanted.min.y, 0.01f) << object.Name();
        EXPECT_NEAR(found.max.x, wanted.max.x, 0.01f) << object.Name();
        EXPECT_NEAR(found.max.y, wanted.max.y, 0.01f) << object.Name();
    }
};

TEST_F(Layouts, AColumnPlacesChildrenWithPaddingAndSpacing) {
    Object& list = Element(*canvas, "List", {100, 100}, {600, 1100});
    auto& layout = list.Add<VerticalLayout>(
        LayoutGroup::Options{.padding = {.left = 10, .right = 20, .top = 30, .bottom = 40},
                             .spacing = Vec2(15),
                             .childAlignment = Alignment::Upper});
    // No option gives the column control of child sizes, so each child keeps its own width and
    // height and only its position is set.
    Object& a = Element(list, "A", {0, 0}, {200, 100});
    Object& b = Element(list, "B", {0, 0}, {300, 50});
    // Sits between B and C in child order. While inactive it must take neither height nor spacing:
    // C's top is B's bottom less one gap, 905 - 15 = 890.
    Object& hidden = Element(list, "Hidden", {0, 0}, {300, 50});
    hidden.SetActive(false);
    Object& c = Element(list, "C", {0, 0}, {100, 80});
    Step();
    // The content area runs from x 110 to 580, from y 1070 down; each child centred across it.
    ExpectRect(a, {{245, 970}, {445, 1070}});
    ExpectRect(b, {{195, 905}, {495, 955}});
    ExpectRect(c, {{295, 810}, {395, 890}});
    EXPECT_FALSE(layout.Refresh());  // nothing changed, so nothing to do

    hidden.SetActive(true);  // takes its place, and pushes the last one down
    Step();
    // The shown child fills 840 to 890, so C drops by its 50 plus one spacing of 15, from 890 to
    // 825 at the top.
    ExpectRect(c, {{295, 745}, {395, 825}});
}

TEST_F(Layouts, ARowControlsSizesAndFitsItsContent) {
    Object& row = Element(*canvas, "Row", {0, 0}, {100, 100});
    row.Add<HorizontalLayout>(LayoutGroup::Options{.padding = {.left = 5, .right = 5, .top = 5, .bottom = 5},
                                                   .spacing = Vec2(10),
                                                   .controlChildWidth = true,
                                                   .controlChildHeight = true,
                                                   .fitWidth = true,
                                                   .fitHeight = true});
    // The 1 by 1 start size must not survive: the row controls both sizes and takes the icon's 80
    // by 80 from its LayoutElement, while the label is sized from its text.
    Object& icon = Element(row, "Icon", {0, 0}, {1, 1});
    icon.Add<LayoutElement>(LayoutElement::Options{.preferredWidth = 80, .preferredHeight = 80});
    Object& label = Element(row, "Label", {0, 0}, {1, 1});
    Text& text = label.Add<Text>(Text::Options{.text = "250", .fontSize = 60});
    Step();
    // Kept as a number because the text is replaced further down and the last check compares the
    // two widths.
    const float textWidth = text.PreferredSize().x;
    EXPECT_NEAR(row.Rectangle()->Size().x, 5 + 80 + 10 + textWidth + 5, 0.01f);
    // The height follows the taller child plus padding, so the check holds whichever of icon and
    // label is taller.
    EXPECT_NEAR(row.Rectangle()->Size().y, 5 + std::max(80.0f, text.PreferredSize().y) + 5, 0.01f);
    EXPECT_NEAR(On(label).min.x - On(row).min.x, 5 + 80 + 10, 0.01f);
    EXPECT_NEAR(On(icon).Height(), On(label).Height(), 0.01f);  // both across the row

    text.text = "1,000,000";  // longer: the row grows with it
    Step();
    EXPECT_NEAR(row.Rectangle()->Size().x, 5 + 80 + 10 + text.PreferredSize().x + 5, 0.01f);
    EXPECT_GT(text.PreferredSize().x, textWidth);
}

TEST_F(Layouts, WrappedTextInAColumnTakesTheHeightOfItsLines) {
    Object& column = Element(*canvas, "Column", {0, 0}, {500, 10});
    // Width is given at 500 and only the height is fitted, so the wrapped height of the body has
    // to be worked out from the width the column hands it.
    column.Add<VerticalLayout>(LayoutGroup::Options{
        .spacing = Vec2(10), .controlChildWidth = true, .controlChildHeight = true, .fitHeight = true});
    Text& text =
        Element(column, "Body", {0, 0}, {1, 1})
            .Add<Text>(Text::Options{.text = "One line of words that wraps to several at this width"});
    Element(column, "Footer", {0, 0}, {500, 50})
        .Add<LayoutElement>(LayoutElement::Options{.preferredHeight = 50});
    Step();
    // PreferredSize measures the text on a single line, without wrapping, so dividing the laid out
    // height by it gives the number of lines, which must be whole.
    const float lines = text.Owner().Rectangle()->Size().y / text.PreferredSize().y;
    EXPECT_NEAR(lines, std::round(lines), 0.01f);
    EXPECT_GE(lines, 3);
    EXPECT_FALSE(text.Overflows());
    EXPECT_NEAR(column.Rectangle()->Size().y, text.Owner().Rectangle()->Size().y + 10 + 50, 0.01f);
}

TEST_F(Layouts, AGridFillsRowsFromTheUpperLeft) {
    Object& grid = Element(*canvas, "Grid", {0, 0}, {1000, 1000});
    // Three cells and two gaps take 3 * 300 + 2 * 20 = 940 of the 1000 units; a fourth cell would
    // need 1260, so it starts a new row.
    grid.Add<GridLayout>(LayoutGroup::Options{.spacing = {20, 10}, .cellSize = {300, 200}});
    std::vector<Object*> cells;
    for (int i = 0; i < 5; ++i) cells.push_back(&Element(grid, "Cell", {0, 0}, {1, 1}));
    Step();
    ExpectRect(*cells[0], {{0, 800}, {300, 1000}});
    // The third cell starts at 2 * (300 + 20) = 640. The second row's top is 1000 - 200 - 10 =
    // 790.
    ExpectRect(*cells[2], {{640, 800}, {940, 1000}});
    ExpectRect(*cells[3], {{0, 590}, {300, 790}});
}

TEST_F(Layouts, NestedColumnsGrowWithWhatTheyHold) {
    Object& outer = Element(*canvas, "Outer", {0, 0}, {600, 10});
    // The outer column sets its children's width but not their height, so Inner's height has to
    // come from Inner's own fitting.
    outer.Add<VerticalLayout>(
        LayoutGroup::Options{.spacing = Vec2(10), .controlChildWidth = true, .fitHeight = true});
    Object& inner = Element(outer, "Inner", {0, 0}, {10, 10});
    inner.Add<VerticalLayout>(LayoutGroup::Options{.fitHeight = true});
    for (int i = 0; i < 3; ++i) Element(inner, "Row", {0, 0}, {100, 100});
    Element(outer, "Footer", {0, 0}, {100, 50});
    // A single Step must settle both levels: the outer height depends on the inner one, and the
    // inner width on the outer one.
    Step();
    // Three rows of 100 with no spacing set. Inner started 10 by 10, so both of its sizes here
    // come from layout.
    EXPECT_NEAR(inner.Rectangle()->Size().y, 300, 0.01f);
    EXPECT_NEAR(inner.Rectangle()->Size().x, 600, 0.01f);
    EXPECT_NEAR(outer.Rectangle()->Size().y, 300 + 10 + 50, 0.01f);
}

}  // namespace

TEST_F(Layouts, ChangedPaddingMovesTheChildrenAtTheNextLayout) {
    Object& column = Element(*canvas, "Column", {100, 100}, {500, 1100});
    // Aligned to the bottom, the block rests on the lower padding, which makes that padding
    // visible in its position.
    auto& layout = column.Add<VerticalLayout>(LayoutGroup::Options{.childAlignment = Alignment::LowerLeft});
    Object& block = Element(column, "Block", {0, 0}, {200, 100});
    Step();
    ExpectRect(block, {{100, 100}, {300, 200}});
    // The option is written straight into the component with no call to announce it, so the next
    // Step has to notice the change itself. The block's bottom goes from 100 to 100 + 500.
    layout.options.padding.bottom = 500;  // as the main screen lifts its blocks over the request cards
    Step();
    ExpectRect(block, {{100, 600}, {300, 700}});
}
