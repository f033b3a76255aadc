/*
 * Answers collisions and trigger entries alike with `Hit`, which plays the swing and one random
 * thud, its listener being the player, or the bag itself when no player was found.
 */
#include "Scripts/Gameplay/Amenities/BoxingBagController.h"

#include <string>

#include "Engine/Animation/Animator.h"
#include "Engine/Scene/Lookup.h"
#include "Engine/Scene/Random.h"
#include "Globals/Global.h"
#include "Globals/SimpleAudioManager.h"
#include "Scripts/Gameplay/Player/PlayerController.h"

void BoxingBagController::OnStart() { player = FindFirst<PlayerController>(); }

void BoxingBagController::OnCollisionEnter(Collider& /*other*/) { Hit(); }

void BoxingBagController::OnTriggerEnter(Collider& /*other*/) { Hit(); }

void BoxingBagController::Hit() {
    if (animator) animator->CrossFade("Hit", 0.05f);
    if (!G::O || !G::O->SimpleAudioManager) return;
    const Vec3 listener = player ? player->Owner().Position() : Owner().Position();
    // The upper bound is exclusive, as the toilet's random picks also need, so the sounds are
    // Boxing_1 to Boxing_3.
    G::O->SimpleAudioManager->PlayOneShotWithVolume("Boxing_" + std::to_string(Random::Range(1, 4)), listener,
                                                    Owner().Position());
}
