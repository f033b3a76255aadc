#pragma once

#include "Engine/Scene/Component.h"

class Text;

// A bag of coins on the floor. Walking into it asks for a rewarded video that pays its coins when watched
// to the end; the bag is gone at once, whatever the video's outcome.
class CoinsBagController : public Component {
public:
    Ref<Text> coins;  // the label over the bag
    int coinsValue = 100;
    Ref<Object> mesh;  // the bag itself, which `ActivateBag` shows or hides

    void ActivateBag(bool enable);

private:
    void OnCreate() override;
    void OnTriggerEnter(Collider& other) override;
};
