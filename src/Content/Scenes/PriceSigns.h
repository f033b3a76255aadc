#pragma once

#include <string>

#include "Engine/Math/Vectors.h"

class Image;
class Object;
class PriceSign;

// Where a sign's label stands from the middle of its plate: right over it, high enough that on the screen it
// sits just over the head of a player standing on the plate. So the label, the arrow over it and the plate
// all mark one spot of the floor, and a player who stops under the label stands on the plate.
inline const Vec3 priceLabelAt{0, 2.65f, 0};

// The look of a price sign on the office floor: a plate that marks the spot and, over it, a label facing
// the camera with the title above a ring that fills as the price is paid, the picture in the ring's middle,
// and the price beside a coin. `picture` is the sprite shown until the sign sets its own.
Object& AddPriceSign(Object& parent, Vec3 at, const std::string& picture);
// The volume in which a sign pays, on `root` and round the plate at `at` in its space: a little wider than
// the plate, so that a player standing on its rim is on the sign too, and on the camera's side as far as a
// player stands whose figure covers the plate.
void AddSignVolume(Object& root, Vec3 at);
// Wires the sign's parts, found below `sign`, into the component that runs it.
void WirePriceSign(PriceSign& point, Object& sign);
