#pragma once

#include "Engine/Render/Mesh.h"

// What the office's people carry: small chunky models that read at a glance from the camera, each standing
// on its origin and no wider than 0.3, so that a stack of them fits on a tray. Their heights are the steps
// of a stack.
namespace models {

inline constexpr float coffeeHeight = 0.27f;  // the cup with its steam
inline constexpr float tomatoJuiceHeight = 0.27f;
inline constexpr float beansHeight = 0.27f;
inline constexpr float milkHeight = 0.31f;
inline constexpr float toiletRollHeight = 0.2f;
inline constexpr float tomatoHeight = 0.22f;
inline constexpr float potatoHeight = 0.16f;
inline constexpr float friesHeight = 0.27f;
inline constexpr float pattyHeight = 0.09f;
inline constexpr float bunHeight = 0.14f;
inline constexpr float burgerHeight = 0.24f;

MeshRef Coffee();       // a paper cup with a lid, a sleeve and a curl of steam
MeshRef TomatoJuice();  // a glass of red juice with a straw
MeshRef Beans();        // a sack of coffee beans with a bean on its label
MeshRef Milk();         // a gabled carton with a blue band
MeshRef ToiletRoll();
MeshRef Tomato();
MeshRef Potato();
MeshRef Fries();  // a red carton of chips
MeshRef Patty();  // raw, on a square of paper
MeshRef Bun();
MeshRef Burger();

}  // namespace models
