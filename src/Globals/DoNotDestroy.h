#pragma once

#include "Engine/Scene/Component.h"

// Keeps its object's whole tree through every scene change. The objects of the globals scene carry it.
class DoNotDestroy : public Component {
private:
    void OnCreate() override { Owner().KeepAcrossLoads(); }
};
