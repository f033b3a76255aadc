/*
 * Each piece is put together from coloured boxes, cylinders, spheres and flat faces that a
 * MeshBuilder gathers into a single mesh. A lambda does the building and sets a local static, so
 * the work happens on the first call and later calls hand back the stored mesh. A change to it
 * would therefore show on every object that uses it. `Rug` alone takes sizes and keeps nothing.
 * `Desk`, `DeskMonitor` and `DeskScreen` share one coordinate space and have to be moved together.
 */
#include "Content/Models/Furniture.h"

#include "Content/Theme/Palette.h"
#include "Engine/Render/MeshBuilder.h"

namespace p = palette;

namespace models {

MeshRef Desk() {
    static const MeshRef mesh = [] {
        MeshBuilder desk;
        // A box is given by its centre and full size, so this top runs from 0.675 to 0.745. The
        // things lying on the desk start at that height or a few millimetres below it, so a change
        // of the top's height has to be carried over to them and to `DeskMonitor`.
        desk.Box({0, 0.71f, 0}, {1.6f, 0.07f, 0.8f}, p::deskTop, 0.025f);
        for (const float x : {-0.72f, 0.72f}) {
            // The legs reach from the floor to 0.68, which is 0.005 into the top, so no gap shows
            // at the joint.
            for (const float z : {-0.32f, 0.32f})
                desk.Box({x, 0.34f, z}, {0.07f, 0.68f, 0.07f}, p::deskLeg, 0.02f);
        }
        desk.Box({0.5f, 0.5f, 0.05f}, {0.4f, 0.34f, 0.6f}, p::deskLeg.Lighter(0.3f), 0.03f)
            .Box({0.5f, 0.55f, 0.36f}, {0.12f, 0.02f, 0.02f}, p::metalDark, 0.005f);
        // The monitor stands apart (`DeskMonitor`), since a burning one is carried off to be repaired.
        desk.Box({0, 0.755f, -0.2f}, {0.56f, 0.025f, 0.18f}, p::plastic, 0.008f)
            .Box({0.42f, 0.755f, -0.2f}, {0.08f, 0.03f, 0.12f}, p::plastic, 0.01f)
            .Cylinder({-0.58f, 0.745f, -0.12f}, 0.05f, 0.11f, p::mug, 12)
            .Disc({-0.58f, 0.852f, -0.12f}, 0.04f, Rgb(0x6B4A33), 12)
            .Box({-0.55f, 0.76f, 0.2f}, {0.3f, 0.04f, 0.22f}, p::wallAccent, 0.01f);
        return desk.Build();
    }();
    return mesh;
}

MeshRef DeskMonitor() {
    static const MeshRef mesh = [] {
        MeshBuilder monitor;
        // Low and toward the far edge of the desk, so that from the camera's height the typing hands show
        // over it.
        monitor.Box({0, 0.76f, 0.25f}, {0.26f, 0.03f, 0.18f}, p::metalDark, 0.01f)
            .Box({0, 0.8f, 0.27f}, {0.05f, 0.08f, 0.04f}, p::metalDark, 0.01f)
            .Box({0, 0.96f, 0.25f}, {0.8f, 0.34f, 0.05f}, p::metalDark, 0.02f);
        return monitor.Build();
    }();
    return mesh;
}

MeshRef DeskScreen() {
    static const MeshRef mesh = [] {
        MeshBuilder face;
        // The panel's face toward the chair is at z = 0.25 - 0.025 = 0.225. The screen lies at
        // 0.222 and the lines of text at 0.221, each a little nearer to the viewer, because faces
        // in the same plane would flicker. The turn of -90 degrees makes the flat face look toward
        // -Z.
        face.Quad({0, 0.96f, 0.222f}, {0.72f, 0.27f}, p::screenGlow, {-90, 0, 0});
        for (int line = 0; line < 5; ++line) {
            const float width = 0.2f + 0.08f * static_cast<float>((line * 3) % 4);
            // Half the width is added to the centre so that all the lines start at x = -0.28,
            // whatever their length.
            face.Quad({-0.28f + width / 2, 1.05f - 0.045f * static_cast<float>(line), 0.221f},
                      {width, 0.022f}, line % 2 ? p::screenCode : p::plastic, {-90, 0, 0});
        }
        return face.Build();
    }();
    return mesh;
}

MeshRef Chair() {
    static const MeshRef mesh = [] {
        MeshBuilder chair;
        // The back is at -Z, so whoever sits here faces +Z. The column ends at 0.44, inside the
        // seat, whose underside is at 0.405, and the foot is a cylinder of only five sides, which
        // gives it its five corners.
        chair.Box({0, 0.45f, 0}, {0.5f, 0.09f, 0.48f}, p::chairSeat, 0.04f)
            .Box({0, 0.78f, -0.22f}, {0.48f, 0.56f, 0.08f}, p::chairSeat, 0.04f)
            .Cylinder({0, 0.08f, 0}, 0.035f, 0.36f, p::metalDark, 10)
            .Cylinder({0, 0.02f, 0}, 0.26f, 0.06f, p::metalDark, 5, 0.2f);
        return chair.Build();
    }();
    return mesh;
}

MeshRef CoffeeMachine() {
    static const MeshRef mesh = [] {
        MeshBuilder machine;
        // The upper body begins at 0.87, inside the cabinet that ends at 0.9, and the brown hopper
        // starts at 1.37, right where the body stops. The cup reaches z = 0.26 + 0.08 = 0.34, past
        // the dark panel's face at 0.32, and so stands out from it.
        machine.Box({0, 0.45f, 0}, {0.9f, 0.9f, 0.6f}, p::metalDark, 0.03f)
            .Box({0, 1.12f, -0.02f}, {0.8f, 0.5f, 0.56f}, Rgb(0xC0392B), 0.06f)
            .Box({0, 0.55f, 0.28f}, {0.5f, 0.36f, 0.08f}, p::metal.Darker(0.3f), 0.02f)
            .Cylinder({0, 0.72f, 0.26f}, 0.05f, 0.08f, p::metal, 10)
            .Cylinder({0, 0.38f, 0.26f}, 0.08f, 0.12f, p::plastic, 12)
            .Box({0.24f, 1.2f, 0.27f}, {0.2f, 0.12f, 0.02f}, p::screenGlow, 0.01f)
            .Sphere({-0.22f, 1.2f, 0.27f}, Vec3(0.045f), p::coins, 10)
            .Sphere({-0.08f, 1.2f, 0.27f}, Vec3(0.045f), p::go, 10)
            .Cylinder({-0.25f, 1.37f, 0}, 0.14f, 0.2f, Rgb(0x7A4A2A), 14, 0.12f);
        return machine.Build();
    }();
    return mesh;
}

MeshRef Blender() {
    static const MeshRef mesh = [] {
        MeshBuilder blender;
        // The parts form a tower in which each starts where the one below ends: 0.9, 0.96, 1.06
        // and 1.48. A cylinder is placed by its base and a box by its centre, so a new height for
        // one part means moving all those above it.
        blender.Box({0, 0.45f, 0}, {0.8f, 0.9f, 0.6f}, p::plastic, 0.04f)
            .Box({0, 0.93f, 0}, {0.42f, 0.06f, 0.42f}, p::metalDark, 0.02f)
            .Cylinder({0, 0.96f, 0}, 0.16f, 0.1f, p::metalDark, 16)
            .Cylinder({0, 1.06f, 0}, 0.14f, 0.42f, Rgb(0xFFB3A8, 1), 16, 0.17f)
            .Cylinder({0, 1.48f, 0}, 0.18f, 0.05f, p::close, 16)
            .Sphere({0.24f, 0.7f, 0.3f}, Vec3(0.05f), p::go, 10)
            .Sphere({0.24f, 0.55f, 0.3f}, Vec3(0.05f), p::close, 10);
        return blender.Build();
    }();
    return mesh;
}

MeshRef Stand() {
    static const MeshRef mesh = [] {
        MeshBuilder stand;
        // The top overhangs the body by 0.03 on each side and ends at 0.62 + 0.025 = 0.645, the
        // height at which anything set on the stand has to rest.
        stand.Box({0, 0.3f, 0}, {1.0f, 0.6f, 0.7f}, p::crate, 0.04f)
            .Box({0, 0.62f, 0}, {1.06f, 0.05f, 0.76f}, p::crateDark, 0.02f)
            .Box({0, 0.3f, 0.352f}, {0.8f, 0.06f, 0.01f}, p::crateDark, 0.0f)
            .Box({0, 0.15f, 0.352f}, {0.8f, 0.06f, 0.01f}, p::crateDark, 0.0f);
        return stand.Build();
    }();
    return mesh;
}

MeshRef Printer() {
    static const MeshRef mesh = [] {
        MeshBuilder printer;
        // The disc on the lid is 0.02 thick from 0.93, so the label at 0.951 floats 0.001 above it
        // rather than sharing its plane.
        printer.Box({0, 0.4f, 0}, {1.3f, 0.8f, 0.8f}, p::plastic, 0.05f)
            .Box({0, 0.86f, -0.05f}, {1.1f, 0.14f, 0.6f}, p::metal, 0.04f)
            .Box({0, 0.5f, 0.41f}, {0.7f, 0.08f, 0.04f}, p::metalDark, 0.02f)
            .Box({0.45f, 0.7f, 0.41f}, {0.22f, 0.14f, 0.02f}, p::screenGlow, 0.01f)
            .Sphere({-0.45f, 0.7f, 0.41f}, Vec3(0.04f), p::go, 8)
            .Cylinder({-0.3f, 0.93f, -0.05f}, 0.2f, 0.02f, p::info, 20)
            .Disc({-0.3f, 0.951f, -0.05f}, 0.05f, p::plastic, 16);
        return printer.Build();
    }();
    return mesh;
}

MeshRef TrashCan() {
    static const MeshRef mesh = [] {
        MeshBuilder can;
        // The can widens from 0.26 to 0.3, so at the label's height of 0.35 its wall is about
        // 0.283 from the axis. The label's depth is chosen for that radius and has to follow a
        // change of the taper.
        can.Cylinder({0, 0, 0}, 0.26f, 0.62f, Rgb(0x5F8F6E), 18, 0.3f)
            .Cylinder({0, 0.62f, 0}, 0.32f, 0.06f, Rgb(0x4A7558), 18)
            .Box({0, 0.7f, 0}, {0.22f, 0.05f, 0.05f}, Rgb(0x4A7558), 0.02f)
            .Box({0, 0.35f, 0.28f}, {0.16f, 0.16f, 0.01f}, p::plastic, 0.0f);
        return can.Build();
    }();
    return mesh;
}

MeshRef Plant() {
    static const MeshRef mesh = [] {
        MeshBuilder plant;
        plant.Cylinder({0, 0, 0}, 0.2f, 0.42f, p::pot, 14, 0.26f)
            .Disc({0, 0.4f, 0}, 0.23f, p::soil, 14)
            .Sphere({0, 0.75f, 0}, {0.3f, 0.36f, 0.3f}, p::leaves, 12)
            .Sphere({0.14f, 0.98f, 0.05f}, Vec3(0.2f), p::leavesLight, 10)
            .Sphere({-0.15f, 0.88f, -0.06f}, Vec3(0.19f), p::leaves.Darker(0.08f), 10);
        return plant.Build();
    }();
    return mesh;
}

MeshRef Sofa() {
    static const MeshRef mesh = [] {
        MeshBuilder sofa;
        // The seat cushions leave a slit of 0.02 between them and run 0.11 into the arms. The arms
        // reach x = 0.96, which makes the whole sofa 1.92 wide, more than the 1.8 of its base.
        sofa.Box({0, 0.22f, 0}, {1.8f, 0.3f, 0.8f}, p::sofaDark, 0.06f)
            .Box({-0.44f, 0.43f, 0.04f}, {0.86f, 0.14f, 0.68f}, p::sofa, 0.06f)
            .Box({0.44f, 0.43f, 0.04f}, {0.86f, 0.14f, 0.68f}, p::sofa, 0.06f)
            .Box({0, 0.62f, -0.32f}, {1.8f, 0.62f, 0.22f}, p::sofa, 0.08f)
            .Box({-0.86f, 0.42f, 0}, {0.2f, 0.5f, 0.82f}, p::sofaDark, 0.08f)
            .Box({0.86f, 0.42f, 0}, {0.2f, 0.5f, 0.82f}, p::sofaDark, 0.08f)
            .Box({-0.45f, 0.68f, -0.14f}, {0.4f, 0.34f, 0.12f}, p::coins, 0.06f, {-12, 8, 0});
        return sofa.Build();
    }();
    return mesh;
}

MeshRef Beanbag() {
    static const MeshRef mesh = [] {
        MeshBuilder bag;
        // The lower sphere reaches 0.26 - 0.3 = -0.04, below the floor, so the bag seems to sag
        // flat instead of touching at one point.
        bag.Sphere({0, 0.26f, 0}, {0.48f, 0.3f, 0.48f}, p::info, 16)
            .Sphere({0, 0.48f, -0.18f}, {0.36f, 0.28f, 0.22f}, p::info.Darker(0.1f), 14);
        return bag.Build();
    }();
    return mesh;
}

MeshRef WaterCooler() {
    static const MeshRef mesh = [] {
        MeshBuilder cooler;
        cooler.Box({0, 0.45f, 0}, {0.42f, 0.9f, 0.42f}, p::plastic, 0.04f)
            .Box({0, 0.6f, 0.22f}, {0.2f, 0.12f, 0.03f}, p::metalDark, 0.01f)
            .Cylinder({0, 0.9f, 0}, 0.17f, 0.46f, Rgb(0x9FD3F5), 16, 0.15f, 0.06f);
        return cooler.Build();
    }();
    return mesh;
}

MeshRef Bookshelf() {
    static const MeshRef mesh = [] {
        MeshBuilder shelf;
        const Color wood = Rgb(0xB07A4F);
        shelf.Box({0, 0.8f, 0}, {1.2f, 1.6f, 0.36f}, wood, 0.03f);
        const Color books[] = {p::close, p::info, p::go, p::coins, Rgb(0x9B6BD6), p::sofa};
        for (int row = 0; row < 3; ++row) {
            const float y = 0.22f + 0.5f * static_cast<float>(row);
            // The darker panel stands 0.03 in front of the case and only looks like a recess;
            // nothing is cut out of the wood. The books stand another 0.01 further forward.
            shelf.Box({0, y - 0.06f, 0.06f}, {1.08f, 0.4f, 0.3f}, wood.Darker(0.35f), 0);
            float x = -0.48f;
            // The remainders give three widths and three heights, shifted from row to row so that
            // the rows differ. Six books hold each width twice, so a row ends at -0.48 + 0.72 + 5
            // * 0.02 = 0.34, within the panel's edge at 0.54.
            for (int book = 0; book < 6 && x < 0.4f; ++book) {
                const float width = 0.09f + 0.03f * static_cast<float>((book + row) % 3);
                const float height = 0.26f + 0.04f * static_cast<float>((book * 2 + row) % 3);
                // Adding half the height to y - 0.26 stands tall and short books alike on the
                // panel's lower edge. The colours move on by two a row, so that equal ones don't
                // line up.
                shelf.Box({x + width / 2, y - 0.26f + height / 2, 0.1f}, {width, height, 0.24f},
                          books[(book + row * 2) % 6], 0.01f);
                x += width + 0.02f;
            }
        }
        return shelf.Build();
    }();
    return mesh;
}

// Builds a new mesh on every call, so a caller should keep the result. Both sides must be longer
// than 0.5, or the inner layers have no size left. A rug of 2 by 1.4 gets a stripe layer of 1.7 by
// 1.1 and a middle of 1.5 by 0.9, each slightly higher than the last so that it shows.
MeshRef Rug(float width, float depth) {
    MeshBuilder rug;
    rug.Box({0, 0.01f, 0}, {width, 0.02f, depth}, p::rugBlue, 0.01f)
        .Box({0, 0.021f, 0}, {width - 0.3f, 0.005f, depth - 0.3f}, p::rugStripe, 0)
        .Box({0, 0.024f, 0}, {width - 0.5f, 0.005f, depth - 0.5f}, p::rugBlue, 0);
    return rug.Build();
}

}  // namespace models
