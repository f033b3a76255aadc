/*
 * Assembles the printer, its monitor, its shelf and its discs from simple solids gathered in a
 * MeshBuilder, which Build turns into a mesh. AddDisc holds the one disc design that the printer,
 * the case and the bare disc share, so a change there shows in all three. Nothing is kept between
 * calls: each call builds its mesh anew, so a caller that draws often should hold on to the
 * result.
 */
#include "Content/Models/DiscPrinter.h"

#include "Content/Theme/Palette.h"
#include "Engine/Render/MeshBuilder.h"

namespace p = palette;

namespace models {

namespace {

constexpr Color silver = Rgb(0xDDE3EE);
constexpr Color shine = Rgb(0xFFFFFF);
constexpr Color caseEdge = Rgb(0x1B2140);

// The rainbow sheen of a disc's data side, in rings.
void AddDisc(MeshBuilder& mesh, Vec3 center, float radius) {
    // The solid part reaches 0.006 either side of the centre. Each ring is really a full circle,
    // narrower than the last and 0.0005 higher, so it hides the middle of the one below; at equal
    // heights the colours would flicker.
    mesh.Cylinder(center - Vec3(0, 0.006f, 0), radius, 0.012f, silver, 28, -1, 0.004f)
        .Disc(center + Vec3(0, 0.0075f, 0), radius * 0.92f, p::info.Mixed(silver, 0.55f), 28)
        .Disc(center + Vec3(0, 0.008f, 0), radius * 0.78f, p::go.Mixed(silver, 0.6f), 28)
        .Disc(center + Vec3(0, 0.0085f, 0), radius * 0.64f, p::coins.Mixed(silver, 0.5f), 28)
        .Disc(center + Vec3(0, 0.009f, 0), radius * 0.5f, shine, 24)
        .Disc(center + Vec3(0, 0.0095f, 0), radius * 0.13f, p::metalDark, 16)
        // A glint across the sheen.
        .Box(center + Vec3(radius * 0.45f, 0.0092f, radius * 0.1f), {radius * 0.5f, 0.001f, 0.025f}, shine, 0,
             {0, 35, 0});
}

}  // namespace

MeshRef DiscPrinter() {
    MeshBuilder printer;
    // Body and lid in the studio's blue, with a white front panel.
    printer.Box({0, 0.42f, 0}, {1.1f, 0.84f, 0.8f}, p::card, 0.07f)
        .Box({0, 0.87f, 0.02f}, {1.04f, 0.1f, 0.72f}, p::panel, 0.04f)
        .Box({0, 0.44f, -0.405f}, {0.96f, 0.7f, 0.02f}, p::plastic, 0.02f)
        // The disc slot, dark, with a coin-yellow lip.
        .Box({-0.12f, printerSlotHeight, -0.42f}, {0.5f, 0.06f, 0.02f}, p::metalDark, 0.01f)
        .Box({-0.12f, printerSlotHeight - 0.045f, -0.43f}, {0.54f, 0.025f, 0.04f}, p::coins, 0.01f)
        // Buttons and a paper tray below the slot.
        .Cylinder({0.33f, printerSlotHeight - 0.02f, -0.415f}, 0.045f, 0.03f, p::go, 14, -1, 0.01f,
                  {-90, 0, 0})
        .Cylinder({0.33f, printerSlotHeight - 0.14f, -0.415f}, 0.035f, 0.03f, p::close, 14, -1, 0.01f,
                  {-90, 0, 0})
        .Box({0, 0.2f, -0.43f}, {0.8f, 0.05f, 0.12f}, p::metal, 0.015f)
        .Box({0, 0.12f, -0.418f}, {0.86f, 0.04f, 0.02f}, p::wallAccent, 0)
        // Stubby feet.
        ;
    // The feet run from -0.02 to 0.03, so their tops are sunk in the body, whose underside is at
    // 0.
    for (const float x : {-0.45f, 0.45f}) {
        for (const float z : {-0.3f, 0.3f}) printer.Cylinder({x, -0.02f, z}, 0.06f, 0.05f, p::metalDark, 10);
    }
    // A disc icon stamped on the side, which the camera sees.
    AddDisc(printer, {-0.555f, 0.45f, 0}, 0.18f);
    return printer.Build();
}

MeshRef PrinterMonitor(float width, float height) {
    MeshBuilder monitor;
    // The frame's front lies at z = 0 and the glowing panel reaches -0.002, so a picture must lie
    // nearer than that to show. The stand keeps its size whatever the screen's, ending 0.235 below
    // the screen's lower edge.
    monitor.Box({0, 0, 0.03f}, {width + 0.08f, height + 0.08f, 0.06f}, p::metalDark, 0.025f)
        .Box({0, 0, -0.001f}, {width, height, 0.002f}, p::screenGlow.Mixed(p::panel, 0.5f), 0)
        .Box({0, -height / 2 - 0.12f, 0.08f}, {0.06f, 0.2f, 0.05f}, p::metalDark, 0.015f)
        .Box({0, -height / 2 - 0.22f, 0.08f}, {0.3f, 0.03f, 0.2f}, p::metalDark, 0.01f);
    return monitor.Build();
}

MeshRef DiscShelf(float width, float depth) {
    MeshBuilder shelf;
    shelf.Box({0, discShelfTop - 0.03f, 0}, {width, 0.06f, depth}, p::deskTop, 0.02f)
        .Box({0, discShelfTop - 0.065f, -depth / 2 + 0.01f}, {width - 0.04f, 0.05f, 0.02f}, p::coins, 0.005f)
        .Box({0, 0.12f, 0}, {width - 0.1f, 0.04f, depth - 0.08f}, p::deskTop, 0.015f);
    for (const float x : {-1.0f, 1.0f}) {
        for (const float z : {-1.0f, 1.0f}) {
            // Legs stop at 0.46, the underside of the top board, and stand 0.05 in from the edges:
            // a width of 1.2 puts them at x = 0.55 and -0.55.
            shelf.Box({x * (width / 2 - 0.05f), (discShelfTop - 0.06f) / 2, z * (depth / 2 - 0.05f)},
                      {0.05f, discShelfTop - 0.06f, 0.05f}, p::deskLeg, 0.01f);
        }
    }
    return shelf.Build();
}

MeshRef DiscCase() {
    const float w = discCaseWidth;
    const float h = discCaseHeight;
    MeshBuilder box;
    // The case's tray, its hinge and its clear lid, with the disc between.
    box.Box({0, h * 0.3f, 0}, {w, h * 0.6f, w}, caseEdge, 0.012f)
        .Box({-w / 2 + 0.02f, h * 0.55f, 0}, {0.04f, h * 0.5f, w}, p::panel, 0.008f);
    // Moved 0.015 away from the hinge, the disc of radius 0.126 spans -0.111 to 0.141 within a
    // half width of 0.15. Its top, near 0.056, stays under the lid's edges, which start at 0.057.
    AddDisc(box, {0.015f, h * 0.66f, 0}, w * 0.42f);
    // The lid's clear edges round the disc.
    box.Box({0.01f, h * 0.9f, w / 2 - 0.012f}, {w - 0.03f, 0.012f, 0.02f}, shine, 0.004f)
        .Box({0.01f, h * 0.9f, -w / 2 + 0.012f}, {w - 0.03f, 0.012f, 0.02f}, shine, 0.004f)
        .Box({w / 2 - 0.012f, h * 0.9f, 0}, {0.02f, 0.012f, w - 0.03f}, shine, 0.004f);
    return box.Build();
}

MeshRef BareDisc() {
    MeshBuilder disc;
    AddDisc(disc, Vec3(0), discCaseWidth * 0.42f);
    return disc.Build();
}

}  // namespace models
