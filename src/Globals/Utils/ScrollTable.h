#pragma once

#include <string>

#include "Engine/Scene/Event.h"
#include "Globals/Mega/MegaObject.h"

// A list of rows built in code inside a scroll view: each row is a child of `content`, `rowHeight` high,
// laid from the top down below `topIndent`, and `content` grows to hold them all and `bottomIndent`.
// A tap on a row tells `OnRowTap` the number that the row was made with, which removing rows does not
// change.
class ScrollTable : public MegaObject {
public:
    using RowTapEvent = Event<int>;
    static constexpr const char* menuPath = "UI/Scroll Table";

    // The container of the rows; the descendant named "Content" when the scene sets none.
    Ref<MegaObject> content;
    int rowsNumber = 0;    // kept equal to the number of rows
    float rowHeight = 10;  // layout units
    float topIndent = 0;
    float bottomIndent = 0;
    std::string rowBackground;       // a sprite for each row's image; none gives a row without one
    bool executeInEditMode = false;  // kept with the scene; the rows follow the fields only when asked
    RowTapEvent OnRowTap;

    // An empty row at the end.
    Object& AddRow();
    // A row at the end that holds `rowContent`, as it is placed.
    Object& AddRow(Object& rowContent);
    // An index outside the rows changes nothing.
    void RemoveRow(int index);
    Object& GetRow(int rowIndex) const;
    // The rows go at the end of the frame, and leave `content` at once.
    void RemoveAllRows();
    // The width of `content` and the row height.
    Vec2 GetRowSize() const;
    // Adds or removes rows until there are `rowsNumber`, and gives them all `rowHeight`.
    void Actualize();

private:
    void OnAttach() override;
    void OnCreate() override;
    void OnFrame() override;

    Object& Content() const;
    Object& CreateRow(int index);
    void Place(Object& row, int position) const;
    void ResizeContent();
};
