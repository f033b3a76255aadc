/*
 * Records where each child rests, lifts them all, then lets them fall in child order. The three
 * vectors share one index per part, so they must keep equal length and order.
 */
#include "Scripts/Gameplay/Desks/FadeInFromTop.h"

#include "Engine/Scene/Object.h"

namespace {

constexpr float lift = 10;  // units above the resting place where each part starts

}  // namespace

void FadeInFromTop::OnStart() {
    for (Object* child : Owner().Children()) {
        children.emplace_back(*child);
        originalPositions.push_back(child->Position());
        velocities.emplace_back(0);
        child->SetPosition(child->Position() + Vec3(0, lift, 0));
    }
    Run(DropAll());
}

Routine FadeInFromTop::DropAll() {
    for (int index = 0; index < static_cast<int>(children.size()); ++index) {
        Run(Fall(index));
        if (!children[index]) continue;
        // The wait follows the height still to fall: about 10 units give 10 * 0.5 / 10 = 0.5
        // seconds, halved to 0.25 by the default multiplier. Falls therefore overlap.
        co_await Seconds(CalculateDelay(originalPositions[index], children[index]->Position()) *
                         delayMultiplier);
    }
}

Routine FadeInFromTop::Fall(int index) {
    while (children[index] && glm::distance(children[index]->Position(), originalPositions[index]) > 0.01f) {
        Object& child = *children[index];
        child.SetPosition(SmoothDamp(child.Position(), originalPositions[index], velocities[index], fallSpeed,
                                     Time::Delta()));
        co_await NextFrame();
    }
    // The loop ends within 0.01 of the resting place, and this closes the remaining gap.
    if (children[index]) children[index]->SetPosition(originalPositions[index]);
}

float FadeInFromTop::CalculateDelay(Vec3 startPosition, Vec3 endPosition) {
    return glm::distance(startPosition, endPosition) * 0.5f / 10;
}
