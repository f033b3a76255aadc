/*
 * Gives the builders of rooms and interface their named colours, grouped by where they are seen.
 * They are compile-time constants without state or order of use, and `inline` lets the files that
 * include them share one definition. Rgb takes red, green and blue as one hex number, with opacity
 * as an optional second argument. Some roles hold equal values without being tied together, so
 * changing one leaves the other as it was.
 */
#pragma once

#include "Engine/Math/Color.h"

// Every colour of the world in one place, so that the rooms agree with one another and with the interface.
namespace palette {

// The interface's roles.
inline constexpr Color panel = Rgb(0x2B3566);
inline constexpr Color card = Rgb(0x3E4C8F);
inline constexpr Color text = Rgb(0xFFFFFF);
inline constexpr Color quietText = Rgb(0xB9C3F0);
inline constexpr Color go = Rgb(0x4CC764);
inline constexpr Color coins = Rgb(0xFFC83D);
inline constexpr Color info = Rgb(0x45A8F5);
inline constexpr Color close = Rgb(0xF0605D);

// The building.
inline constexpr Color officeFloor = Rgb(0xE8C99B);
inline constexpr Color floorSeam = Rgb(0xD9B684);
inline constexpr Color wall = Rgb(0xF6F1E7);
inline constexpr Color wallTrim = Rgb(0xC9BBA6);
inline constexpr Color wallAccent = Rgb(0x7FB5E8);
inline constexpr Color skirting = Rgb(0x8C6F56);
// The second argument makes it see-through: at 0.45 a little more than half of what lies behind
// still shows.
inline constexpr Color glass = Rgb(0xBFE6FF, 0.45f);
inline constexpr Color frame = Rgb(0x5B6482);
inline constexpr Color doorMat = Rgb(0x5C6BC0);

// Outside.
inline constexpr Color lawn = Rgb(0x8FD16A);
inline constexpr Color lawnDark = Rgb(0x7BC05A);
inline constexpr Color road = Rgb(0x565C6E);
inline constexpr Color roadMark = Rgb(0xF4F1E0);
inline constexpr Color kerb = Rgb(0xB8BCC8);
inline constexpr Color pavement = Rgb(0xD8D4CC);
inline constexpr Color pavementSeam = Rgb(0xC6C1B7);
inline constexpr Color trunk = Rgb(0x8A5A3B);
inline constexpr Color leaves = Rgb(0x5DBB4C);
inline constexpr Color leavesLight = Rgb(0x78CF5E);
inline constexpr Color hedge = Rgb(0x4FA843);
inline constexpr Color sky = Rgb(0x9FD8F5);

// Furniture.
inline constexpr Color deskTop = Rgb(0xF3E3C3);
inline constexpr Color deskLeg = Rgb(0x9AA3B5);
inline constexpr Color metalDark = Rgb(0x3B4152);
inline constexpr Color metal = Rgb(0xA7AFBF);
inline constexpr Color screenGlow = Rgb(0x7FD3FF);
// The same green as `go`, written out again, so a new `go` does not recolour this.
inline constexpr Color screenCode = Rgb(0x4CC764);
inline constexpr Color plastic = Rgb(0xFAFAFA);
// Equal to `card`, but a number of its own.
inline constexpr Color chairSeat = Rgb(0x3E4C8F);
// Equal to `close` in the same way: changing the buttons' red leaves the mugs alone.
inline constexpr Color mug = Rgb(0xF0605D);
inline constexpr Color pot = Rgb(0xD9774B);
inline constexpr Color soil = Rgb(0x6B4A33);
inline constexpr Color sofa = Rgb(0xF28C52);
inline constexpr Color sofaDark = Rgb(0xD9743F);
inline constexpr Color rugBlue = Rgb(0x6C8CD5);
inline constexpr Color rugStripe = Rgb(0xA9C1F2);
inline constexpr Color crate = Rgb(0xC98E55);
inline constexpr Color crateDark = Rgb(0xA8733F);

// People.
inline constexpr Color eye = Rgb(0x262A38);
inline constexpr Color eyeShine = Rgb(0xFFFFFF);
inline constexpr Color cheek = Rgb(0xF59A8C);
inline constexpr Color shoe = Rgb(0x2E3242);

}  // namespace palette
