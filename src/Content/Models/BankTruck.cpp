#include "Content/Models/BankTruck.h"

#include "Content/Theme/Palette.h"
#include "Engine/Render/MeshBuilder.h"

namespace p = palette;

namespace models {

namespace {

constexpr Color armour = p::panel;
constexpr Color armourLight = p::card;
constexpr Color tyre = Rgb(0x262A38);
constexpr Color coinDark = Rgb(0xE0A21F);

// The coin mark, facing +Z or -Z by `side`.
void AddCoin(MeshBuilder& mesh, Vec3 center, float side, float radius) {
    const Vec3 turn{side * 90, 0, 0};
    mesh.Cylinder(center, radius, 0.03f, coinDark, 28, -1, 0.01f, turn)
        .Cylinder(center + Vec3(0, 0, side * 0.02f), radius * 0.82f, 0.03f, p::coins, 28, -1, 0.008f, turn)
        .Box(center + Vec3(0, 0, side * 0.05f), {radius * 0.22f, radius * 1.0f, 0.02f}, coinDark, 0.01f)
        .Box(center + Vec3(0, radius * 0.36f, side * 0.05f), {radius * 0.6f, radius * 0.16f, 0.02f}, coinDark,
             0.01f)
        .Box(center + Vec3(0, -radius * 0.36f, side * 0.05f), {radius * 0.6f, radius * 0.16f, 0.02f},
             coinDark, 0.01f);
}

}  // namespace

MeshRef BankTruckBody() {
    const float l = truckLength;
    const float w = truckWidth;
    const float r = truckWheelRadius;
    MeshBuilder truck;
    // The armoured box at the back and the cab at the front (+X), on a dark chassis.
    truck.Box({0, r + 0.05f, 0}, {l - 0.2f, 0.3f, w - 0.2f}, p::metalDark, 0.05f)
        .Box({-0.45f, r + 0.9f, 0}, {l - 1.3f, 1.4f, w}, armour, 0.14f)
        .Box({l / 2 - 0.65f, r + 0.68f, 0}, {1.3f, 0.96f, w - 0.05f}, armour, 0.16f)
        // The cab's windscreen and side windows.
        .Box({l / 2 - 0.25f, r + 0.92f, 0}, {0.5f, 0.36f, w - 0.3f}, p::glass.Mixed(p::screenGlow, 0.3f),
             0.05f, {0, 0, -20})
        .Box({l / 2 - 0.7f, r + 0.92f, 0}, {0.6f, 0.34f, w + 0.01f}, p::glass.Mixed(p::screenGlow, 0.3f),
             0.04f)
        // A coin-yellow band round the box, and its roof rim.
        .Box({-0.45f, r + 0.55f, 0}, {l - 1.28f, 0.16f, w + 0.02f}, p::coins, 0.04f)
        .Box({-0.45f, r + 1.63f, 0}, {l - 1.2f, 0.08f, w + 0.04f}, armourLight, 0.03f)
        // Bumpers, lights and the grille.
        .Box({l / 2 + 0.02f, r + 0.3f, 0}, {0.16f, 0.22f, w}, p::metal, 0.05f)
        .Box({-l / 2 + 0.1f, r + 0.3f, 0}, {0.16f, 0.22f, w}, p::metal, 0.05f)
        .Box({l / 2 + 0.01f, r + 0.62f, 0}, {0.06f, 0.24f, 0.8f}, p::metalDark, 0.02f)
        .Box({-l / 2 + 0.44f, r + 0.9f, 0}, {0.04f, 1.0f, 0.02f}, p::metalDark, 0)
        // The wheel arches, dark over the tyres.
        ;
    for (const float x : {l / 2 - 0.85f, -l / 2 + 0.9f}) {
        for (const float z : {-1.0f, 1.0f}) {
            truck.Box({x, r + 0.28f, z * (w / 2 - 0.05f)}, {2 * r + 0.2f, 0.14f, 0.16f}, p::metalDark, 0.04f);
        }
    }
    for (const float z : {-1.0f, 1.0f}) {
        const float face = z * (w / 2 + 0.005f);
        truck.Box({l / 2 + 0.03f, r + 0.55f, z * 0.7f}, {0.05f, 0.16f, 0.3f}, Rgb(0xFFF4C2), 0.03f)
            .Box({-l / 2 + 0.06f, r + 0.55f, z * 0.75f}, {0.05f, 0.16f, 0.22f}, p::close, 0.03f)
            // Rivets along the armour.
            ;
        for (float x = -l / 2 + 0.4f; x < l / 2 - 1.3f; x += 0.4f) {
            truck.Sphere({x, r + 1.5f, face}, Vec3(0.035f), p::metal, 8);
        }
        // The coin on each side, behind the door on the near side.
        AddCoin(truck, {-1.45f, r + 0.98f, z * (w / 2 + 0.01f)}, z, 0.38f);
    }
    // The roof, which the camera sees most: a lighter hatch, a big coin and the coin-yellow rim.
    truck.Box({-0.45f, r + 1.69f, 0}, {l - 1.7f, 0.05f, w - 0.4f}, armourLight, 0.02f)
        .Cylinder({-0.75f, r + 1.71f, 0}, 0.5f, 0.04f, coinDark, 28, -1, 0.01f)
        .Cylinder({-0.75f, r + 1.74f, 0}, 0.42f, 0.04f, p::coins, 28, -1, 0.01f)
        .Box({-0.75f, r + 1.79f, 0}, {0.12f, 0.02f, 0.44f}, coinDark, 0.005f)
        .Box({-0.75f, r + 1.79f, 0.16f}, {0.3f, 0.02f, 0.07f}, coinDark, 0.005f)
        .Box({-0.75f, r + 1.79f, -0.16f}, {0.3f, 0.02f, 0.07f}, coinDark, 0.005f)
        .Box({0.5f, r + 1.72f, 0}, {0.5f, 0.06f, 0.5f}, p::metal, 0.02f);
    for (const float z : {-1.0f, 1.0f}) {
        truck.Box({-0.45f, r + 1.68f, z * (w / 2 - 0.05f)}, {l - 1.2f, 0.06f, 0.1f}, p::coins, 0.02f);
    }
    // Inside the doorway: a dark hold with sacks of coins.
    truck.Box({0.35f, r + 0.9f, w / 2 - 0.02f}, {1.1f, 1.1f, 0.01f}, Rgb(0x1B2140), 0)
        .Sphere({0.15f, r + 0.55f, w / 2 - 0.3f}, {0.22f, 0.2f, 0.2f}, p::crate, 12)
        .Sphere({0.55f, r + 0.52f, w / 2 - 0.32f}, {0.2f, 0.17f, 0.18f}, p::crateDark, 12);
    return truck.Build();
}

MeshRef BankTruckWheel() {
    const float r = truckWheelRadius;
    MeshBuilder wheel;
    wheel.Cylinder({0, 0, -0.15f}, r, 0.3f, tyre, 20, -1, 0.06f, {90, 0, 0})
        .Cylinder({0, 0, -0.16f}, r * 0.55f, 0.32f, p::metal, 16, -1, 0.03f, {90, 0, 0})
        // Spokes, so that the turning shows.
        .Box({0, 0, 0}, {r * 0.95f, 0.07f, 0.34f}, p::metalDark, 0.01f)
        .Box({0, 0, 0}, {0.07f, r * 0.95f, 0.34f}, p::metalDark, 0.01f);
    return wheel.Build();
}

MeshRef BankTruckDoor() {
    MeshBuilder door;
    door.Box({0, 0, 0}, {1.15f, 1.15f, 0.06f}, armourLight, 0.05f)
        .Box({0, 0.25f, 0.03f}, {0.8f, 0.3f, 0.02f}, p::glass.Mixed(p::screenGlow, 0.3f), 0.02f)
        .Box({-0.42f, -0.1f, 0.05f}, {0.06f, 0.22f, 0.04f}, p::metal, 0.015f)
        .Box({0, -0.35f, 0.035f}, {1.0f, 0.08f, 0.02f}, p::coins, 0.01f);
    return door.Build();
}

}  // namespace models
