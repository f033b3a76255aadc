#pragma once

#include <string>
#include <vector>

#include "Engine/Scene/Component.h"

class Text;

// The label over a stand, a slot or a shelf: the icon of what lies there and a count such as 2/5.
class TooltipController : public Component {
public:
    std::vector<Ref<Object>> icons;  // one per item kind, each named like the item's model
    Ref<Text> value;

    // Shows every icon of that name and leaves the others as they are.
    void SetIcon(const std::string& name);
    void SetValue(const std::string& val);

private:
    void OnCreate() override;
};
