/*
 * Builds rows as children of the content object and places each by its child index, so the order
 * of the children is the order on screen. Adding and removing change `rowsNumber` first, then the
 * children, then the content's height, which is worked out from `rowsNumber` rather than from the
 * children. `Actualize` goes the other way and brings the children into line with the fields.
 */
#include "Globals/Utils/ScrollTable.h"

#include <cmath>
#include <vector>

#include <fmt/format.h>

#include "Engine/Scene/RectTransform.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/ScrollView.h"
#include "Globals/Utils/InputHandlers/ClickHandler.h"
#include "Globals/Utils/Transition.h"

void ScrollTable::OnAttach() { Owner().GetOrAdd<ScrollView>(); }

void ScrollTable::OnCreate() {
    print("AWAKE");
    // `Actualize` needs content, since `Content` throws without it.
    if (content) Actualize();
}

void ScrollTable::OnFrame() {
    if (!content) {
        if (MegaObject* found = children().Find("Content")) content = found;
    }
}

Object& ScrollTable::Content() const {
    if (!content) throw std::logic_error("The scroll table '" + Owner().Name() + "' has no content");
    return content->Owner();
}

Object& ScrollTable::CreateRow(int index) {
    Object& row = Content().AddChild("Row" + std::to_string(index));
    // Anchors and pivot sit at the top centre, so a row's offset is measured down from the
    // content's top edge. The width is the table's own, or 0 when it has no rectangle.
    row.Add<RectTransform>(
        Placement{.anchorMin = {0.5f, 1},
                  .anchorMax = {0.5f, 1},
                  .pivot = {0.5f, 1},
                  .size = {Owner().Rectangle() ? Owner().Rectangle()->Size().x : 0, rowHeight}});
    row.Add<MegaObject>();
    if (!rowBackground.empty()) row.Add<Image>(Image::Options{.sprite = rowBackground});
    row.Add<InputHandlers::ClickHandler>().onClick.Listen(
        *this, [this, index](const PointerEvent&) { OnRowTap.Raise(index); });
    return row;
}

void ScrollTable::Place(Object& row, int position) const {
    // Down is negative: with `topIndent` 5 and `rowHeight` 10, position 2 lies at -25.
    row.Require<RectTransform>().SetAnchoredPosition(
        {0, -topIndent - rowHeight * static_cast<float>(position)});
}

void ScrollTable::ResizeContent() {
    auto& rectangle = Content().Require<RectTransform>();
    const float height = bottomIndent + topIndent + rowHeight * static_cast<float>(rowsNumber);
    // Adds only the difference between wanted and actual height, because a size delta need not
    // equal the size when the anchors stretch. Three rows of 10 with indents of 5 need 40, so
    // content 25 high gains 15.
    rectangle.SetSizeDelta(rectangle.SizeDelta() + Vec2(0, height - rectangle.Size().y));
}

Object& ScrollTable::AddRow() {
    ++rowsNumber;
    // The child count before the row is added is the new row's number; on the next line the count
    // includes the row, hence the 1 taken off.
    Object& row = CreateRow(Content().ChildCount());
    Place(row, Content().ChildCount() - 1);
    ResizeContent();
    return row;
}

Object& ScrollTable::AddRow(Object& rowContent) {
    Object& row = AddRow();
    rowContent.SetParent(&row, false);
    return row;
}

void ScrollTable::RemoveRow(int index) {
    if (index < 0 || index >= rowsNumber) return;
    --rowsNumber;
    // Destroyed at once, so that the list read next no longer holds it and the rows below move up.
    Content().Child(index).DestroyNow();
    const std::vector<Object*> rows = Content().Children();
    for (int j = 0; j < rowsNumber && j < static_cast<int>(rows.size()); ++j) Place(*rows[j], j);
    ResizeContent();
}

Object& ScrollTable::GetRow(int rowIndex) const { return Content().Child(rowIndex); }

void ScrollTable::RemoveAllRows() {
    const std::vector<Object*> rows = Content().Children();
    for (Object* row : rows) {
        row->Destroy();
        // `Destroy` takes effect later, so the row is detached here to leave the child count at 0
        // for a row added in the same frame.
        row->SetParent(nullptr, false);
    }
    rowsNumber = 0;
    ResizeContent();
}

Vec2 ScrollTable::GetRowSize() const { return {GetSize(Content()).x, rowHeight}; }

void ScrollTable::Actualize() {
    Object& container = Content();
    if (container.ChildCount() < rowsNumber) {
        print(fmt::format("ROWS NUM: {}  {}", rowsNumber, container.ChildCount()));
        for (int i = container.ChildCount(); i < rowsNumber; ++i) Place(CreateRow(i), i);
        ResizeContent();
    } else if (container.ChildCount() > rowsNumber) {
        print(fmt::format("ROWS NUM: {}  {}", rowsNumber, container.ChildCount()));
        while (container.ChildCount() > rowsNumber) container.Child(container.ChildCount() - 1).DestroyNow();
        ResizeContent();
    }
    if (container.ChildCount() == 0) return;
    const Vec3 firstSize = GetSize(container.Child(0));
    // The first row stands for all: when its height already matches, the others are not looked at.
    if (Transition::Approximately(firstSize.y, rowHeight)) return;
    print("ROW", rowsNumber, rowHeight, fmt::format("({}, {}, {})", firstSize.x, firstSize.y, firstSize.z));
    const std::vector<Object*> rows = container.Children();
    for (int j = 0; j < rowsNumber && j < static_cast<int>(rows.size()); ++j) {
        auto& rectangle = rows[j]->Require<RectTransform>();
        rectangle.SetSizeDelta(rectangle.SizeDelta() + Vec2(0, rowHeight - rectangle.Size().y));
        Place(*rows[j], j);
    }
    ResizeContent();
}
