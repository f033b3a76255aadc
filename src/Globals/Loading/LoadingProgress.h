#pragma once

#include "Engine/Scene/Component.h"

class Image;
class Text;

// The loading screen's bar and percentage, which follow the scene loader's progress. The bar glides to each
// new value rather than jumping, so that a quick load still shows it filling.
class LoadingProgress : public Component {
public:
    Ref<Image> bar;          // a filled image
    Ref<Text> label;         // shows the whole percentage, such as "45%"
    float fillSpeed = 2.5f;  // of the bar, in whole bars a second

    float Target() const { return target; }

private:
    void OnCreate() override;
    void OnFrame() override;
    void Show(float amount);

    float target = 0;  // 0..1, the last progress heard
    float shown = 0;
};
