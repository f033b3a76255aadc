/*
 * Draws small scenes into an offscreen picture and checks the colours where chosen points of the
 * world should appear. A test places objects, calls `Frame` to step the world, draw it and read
 * the pixels back, and then asks `At` for the colour at a point. `At` projects with the main
 * camera as it stands at that moment, so a picture must be examined before the camera moves on.
 * The counters in `LastFrame` likewise belong to the latest draw and have to be read before the
 * next one.
 */
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Render/Camera.h"
#include "Engine/Render/MeshBuilder.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Render/ParticleEmitter.h"
#include "Engine/Render/Screen.h"
#include "Engine/Render/SunLight.h"
#include "Engine/Render/WorldRenderer.h"
#include "Engine/Scene/Lookup.h"
#include "Engine/Scene/Random.h"
#include "Engine/Scene/World.h"
#include "Platform/OffscreenContext.h"
#include "devices/TestDevices.h"

namespace {

constexpr Color officeFloor = Rgb(0xE8C99B);
constexpr Color wall = Rgb(0xF6F1E7);
constexpr Color lawn = Rgb(0x8FD16A);
constexpr Color sky = Rgb(0xBFE3F7);

struct Pixel {
    int r = 0, g = 0, b = 0;
    // Runs from 0 to 765, so a margin of 90 is a difference of about 30 in each channel.
    int Brightness() const { return r + g + b; }
};

class WorldRendererTest : public ::testing::Test {
protected:
    // A camera that looks down at the origin as the game's does, from the front and above.
    Object& AddCamera(float distance = 16, float pitch = 50) {
        Object& camera = Object::Create("Camera");
        // A point on a sphere around the origin: at distance 16 and pitch 50 it is about (0, 12.3,
        // -10.3). The camera thus looks toward positive z, and things with a smaller z are nearer
        // to it.
        camera.SetPosition(Vec3(0, std::sin(Radians(pitch)), -std::cos(Radians(pitch))) * distance);
        camera.LookAt(Vec3(0));
        camera.Add<Camera>().background = sky;
        return camera;
    }

    // The sun shines from `toSun`.
    SunLight& AddSun(Vec3 toSun) {
        Object& sun = Object::Create("Sun");
        // The light travels away from the sun, so the object is turned along the reverse of
        // `toSun`.
        sun.SetRotation(LookRotation(-toSun));
        return sun.Add<SunLight>();
    }

    // Returns the renderer so that a caller can still set its tint, shadows or lighting before the
    // first frame, or reach the object through `Owner`. Names may repeat; each call makes another
    // object.
    MeshRenderer& Add(const std::string& name, MeshRef mesh, Vec3 at = Vec3(0), bool still = false) {
        Object& object = Object::Create(name);
        object.SetPosition(at);
        MeshRenderer& renderer = object.Add<MeshRenderer>();
        renderer.mesh = std::move(mesh);
        renderer.isStatic = still;
        return renderer;
    }

    MeshRenderer& AddFloor(Color color = officeFloor, float size = 30) {
        // The box is 0.2 thick and centred at -0.1, which puts its upper face at y 0, where the
        // tests look for the floor and its shadows.
        return Add("Floor", MeshBuilder().Box({0, -0.1f, 0}, {size, 0.2f, size}, color, 0).Build());
    }

    // The step comes before the draw, so whatever a test changed since the last frame, and
    // whatever the components do in this one, is already in the picture.
    Picture Frame(float seconds = 1.0f / 60) {
        world.Step(seconds);
        renderer.Draw();
        return renderer.ReadPixels();
    }

    // The colour where the main camera shows a point of the world.
    static Pixel At(const Picture& picture, Vec3 point) {
        return At(picture, Screen::Current().ToPixels(Camera::Main()->WorldToScreen(point)));
    }
    static Pixel At(const Picture& picture, Vec2 pixel) {
        // Rounds down rather than toward zero: -0.5 becomes -1 and is caught below, where a plain
        // cast would make it 0 and read the edge pixel.
        const int x = static_cast<int>(std::floor(pixel.x));
        const int y = static_cast<int>(std::floor(pixel.y));
        if (x < 0 || y < 0 || x >= picture.width || y >= picture.height) {
            // Fails the test but lets it run on with a black pixel, so the checks that follow may
            // fail as well.
            ADD_FAILURE() << "pixel " << x << ", " << y << " is off the screen";
            return {};
        }
        // Four bytes a pixel, row after row: in a picture 540 wide, pixel (2, 1) starts at byte
        // (540 + 2) * 4 = 2168. The cast comes first so that the product is worked out in
        // `size_t`.
        const uint8_t* rgba = &picture.rgba[(static_cast<size_t>(y) * picture.width + x) * 4];
        return {rgba[0], rgba[1], rgba[2]};
    }

    // Members are built in this order and torn down in reverse. The context therefore exists
    // before the renderer and outlives it, and the devices are there before the world that is
    // given them.
    OffscreenContext context{540, 960};
    TestDevices devices;
    World world{devices, 7};
    WorldRenderer renderer;
};

TEST_F(WorldRendererTest, ShowsABrightSoftShadowedDiorama) {
    AddCamera(24, 52);
    AddSun(Vec3(-0.55f, 1, -0.6f));
    Add("Lawn", MeshBuilder().Box({0, -0.15f, 0}, {60, 0.2f, 60}, lawn, 0).Build(), Vec3(0), true)
        .castsShadows = false;
    // The floor's top is at y 0 and the lawn's at -0.05, so the two never share a plane and cannot
    // flicker through each other. The rug below is lifted by 0.005 for the same effect.
    Add("Floor", MeshBuilder().Box({0, -0.05f, 0}, {10, 0.1f, 10}, officeFloor, 0.02f).Build(), Vec3(0), true)
        .castsShadows = false;
    Add("Rug", MeshBuilder().Disc({0, 0.005f, 0}, 1.4f, Rgb(0x45A8F5), 32).Build(), {0.5f, 0, -1.5f}, true);
    Add("Wall", MeshBuilder().Box({0, 1.2f, 0}, {10.3f, 2.4f, 0.3f}, wall, 0.05f).Build(), {0, 0, 5}, true);
    Add("SideWall", MeshBuilder().Box({0, 0.3f, 0}, {0.3f, 0.6f, 10}, wall, 0.05f).Build(), {-5, 0, 0}, true);
    Add("Road", MeshBuilder().Box({0, -0.1f, 0}, {60, 0.2f, 3}, Rgb(0x565C6E), 0).Build(), {0, 0, -8}, true);
    const MeshRef desk = MeshBuilder()
                             .Box({0, 0.75f, 0}, {1.8f, 0.1f, 0.9f}, Rgb(0xC98B5B), 0.04f)
                             .Box({-0.8f, 0.35f, -0.35f}, {0.1f, 0.7f, 0.1f}, Rgb(0x6B5140))
                             .Box({0.8f, 0.35f, -0.35f}, {0.1f, 0.7f, 0.1f}, Rgb(0x6B5140))
                             .Box({-0.8f, 0.35f, 0.35f}, {0.1f, 0.7f, 0.1f}, Rgb(0x6B5140))
                             .Box({0.8f, 0.35f, 0.35f}, {0.1f, 0.7f, 0.1f}, Rgb(0x6B5140))
                             .Box({0, 1.15f, 0.25f}, {0.9f, 0.55f, 0.06f}, Rgb(0x2E3440), 0.03f)
                             .Box({0, 0.83f, -0.15f}, {0.6f, 0.04f, 0.2f}, Rgb(0xEDEFF5), 0.015f)
                             .Cylinder({0.6f, 0.8f, -0.1f}, 0.07f, 0.14f, Rgb(0xF0605D))
                             .Build();
    const MeshRef screen =
        MeshBuilder().Quad({0, 1.15f, 0.215f}, {0.8f, 0.45f}, Rgb(0x45A8F5), {-90, 0, 0}).Build();
    for (const Vec3 place : {Vec3(-2.5f, 0, 2.5f), Vec3(1.5f, 0, 2.5f)}) {
        Add("Desk", desk, place, true);
        Add("Screen", screen, place).unlit = true;
    }
    const MeshRef plant = MeshBuilder()
                              .Cylinder({0, 0, 0}, 0.3f, 0.5f, Rgb(0xF6F1E7), 16, 0.24f)
                              .Sphere({0, 0.95f, 0}, Vec3(0.5f, 0.6f, 0.5f), Rgb(0x4CA84C), 16)
                              .Build();
    Add("Plant", plant, {-4.2f, 0, 4.2f}, true);
    Add("Plant", plant, {4.2f, 0, 4.2f}, true);
    Add("Crate", MeshBuilder().Box({0, 0.4f, 0}, {0.8f, 0.8f, 0.8f}, Rgb(0xFFC83D), 0.08f).Build(),
        {3, 0, -2});
    Add("Fryer", MeshBuilder().Box({0, 0.45f, 0}, {0.9f, 0.9f, 0.7f}, Rgb(0xB9C3F0), 0.06f).Build(),
        {3.5f, 0, 0.5f});
    Add("Bin", MeshBuilder().Cylinder({0, 0, 0}, 0.35f, 0.8f, Rgb(0x4CC764), 20, 0.3f, 0.04f).Build(),
        {-1.5f, 0, -2.5f});
    Add("Ball", MeshBuilder().Sphere({0, 0.5f, 0}, Vec3(0.5f), Rgb(0xF0605D), 24).Build(), {0.5f, 0, -1.2f});
    Add("Person",
        MeshBuilder()
            .Capsule({0, 0, 0}, 0.28f, 1.1f, Rgb(0x3E4C8F))
            .Sphere({0, 1.35f, 0}, Vec3(0.32f), Rgb(0xF2C7A5), 20)
            .Build(),
        {-3, 0, -0.5f});
    Add("Glass", MeshBuilder().Box({0, 0.6f, 0}, {2.4f, 1.2f, 0.06f}, Rgb(0xBFE3F7), 0.01f).Build(),
        {0, 0, 0.6f})
        .tint = Rgb(0xFFFFFF, 0.4f);
    Object& kettle = Object::Create("Steam");
    kettle.SetPosition({1.5f, 1.0f, 2.3f});
    kettle.Add<ParticleEmitter>();
    Object& fire = Object::Create("Flame");
    fire.SetPosition({3.5f, 0.95f, 0.5f});
    ParticleEmitter& flame = fire.Add<ParticleEmitter>();
    flame.rate = 30;
    flame.lifetime = 0.6f;
    flame.startSize = 0.3f;
    flame.endSize = 0.1f;
    flame.startVelocity = {0, 1.2f, 0};
    flame.startColor = Rgb(0xFFD23D, 0.9f);
    flame.endColor = Rgb(0xF0402D, 0);

    Picture picture;
    // Ninety frames are a second and a half, longer than the flame's lifetime of 0.6 seconds. At
    // 30 puffs a second it has by then settled at about 18 live ones, and only the last picture is
    // kept.
    for (int frame = 0; frame < 90; ++frame) picture = Frame();
    SavePng(picture, ::testing::TempDir() + "diorama.png");

    // Bright like a toy, and the lit floor keeps its own colour.
    const Pixel floor = At(picture, Vec3(2, 0, -4));
    EXPECT_NEAR(floor.r, 0xE8, 30);
    EXPECT_NEAR(floor.g, 0xC9, 30);
    EXPECT_NEAR(floor.b, 0x9B, 30);
    EXPECT_GT(renderer.LastFrame().particles, 5);
    EXPECT_LT(renderer.LastFrame().drawCalls, 40);
}

TEST_F(WorldRendererTest, DrawsABoxWhereTheCameraSeesItInItsLitColour) {
    AddCamera();
    AddSun(Vec3(-1, 1.5f, 0));
    AddFloor(Rgb(0x565C6E));
    // Turned so that the camera sees one side facing the sun and one facing away.
    const Color red = Rgb(0xF0605D);
    Add("Box", MeshBuilder().Box({0, 1, 0}, {2, 2, 2}, red, 0.05f, {0, 45, 0}).Build(), {0, 0, 0});
    const Picture picture = Frame();

    const Pixel top = At(picture, Vec3(0, 2, 0));
    EXPECT_NEAR(top.r, 0xF0, 30);
    EXPECT_NEAR(top.g, 0x60, 30);
    EXPECT_NEAR(top.b, 0x5D, 30);
    // The box has a half-width of 1, and turned by 45 degrees its side faces have their middles at
    // about 0.707 along both x and z. This one faces the sun at negative x, and the next one faces
    // away from it.
    const Pixel sunny = At(picture, Vec3(-0.7f, 1, -0.7f));
    const Pixel away = At(picture, Vec3(0.7f, 1, -0.7f));
    EXPECT_GT(sunny.r, away.r + 40);
    EXPECT_GT(away.r, away.g + 40);  // darker, but still red
    // Beside the box, the road shows.
    const Pixel road = At(picture, Vec3(0, 0, -3.5f));
    EXPECT_LT(road.r, 0xA0);
    EXPECT_GT(road.b, road.r);
}

TEST_F(WorldRendererTest, MirroredObjectsStayOutsideOut) {
    AddCamera();
    AddSun(Vec3(-0.55f, 1, -0.6f));
    AddFloor(Rgb(0x565C6E));
    const MeshRef box = MeshBuilder().Box({0, 0.5f, 0}, {1, 1, 1}, Rgb(0xF0605D)).Build();
    Add("Plain", box, {-1.5f, 0, 0});
    // Covers both ways of drawing: the box at z 0 is drawn as a moving object and the one at z 2.5
    // as still geometry. A scale of -1 on one axis reverses the winding of the triangles, so
    // without a correction the inner sides would count as the front. The box is symmetrical, so
    // its mirror image should look just like the plain one.
    for (const bool still : {false, true}) {
        Add("Mirrored", box, {1.5f, 0, still ? 2.5f : 0}, still).Owner().SetLocalScale({-1, 1, 1});
    }
    const Picture picture = Frame();
    const Pixel plain = At(picture, Vec3(-1.5f, 1, 0));
    for (const float z : {0.0f, 2.5f}) {
        const Pixel mirrored = At(picture, Vec3(1.5f, 1, z));
        EXPECT_NEAR(mirrored.Brightness(), plain.Brightness(), 6) << "at z " << z;
    }
}

TEST_F(WorldRendererTest, BoxesShadowTheFloorOnTheFarSideFromTheSun) {
    Object& camera = AddCamera();
    AddSun(Vec3(-1, 2, 0));
    // Reaches 80 to each side, so the boxes still stand on it after the longest shift below.
    AddFloor(officeFloor, 160);
    // In the middle, near the top and near the bottom of the view.
    const Vec3 places[] = {{0, 0, 0}, {-1, 0, 6.5f}, {-1, 0, -3}};
    std::vector<Object*> boxes;
    for (const Vec3 place : places)
        boxes.push_back(&Add("Box", MeshBuilder().Box({0, 1, 0}, {1, 2, 1}, wall).Build(), place).Owner());

    // The shadows follow the camera wherever it goes.
    for (const Vec3 shift : {Vec3(0), Vec3(40, 0, 25), Vec3(-35, 0, 10)}) {
        // Only the position changes, so the camera keeps its direction. Camera and boxes move by
        // the same shift, and each box stays at the same place in the view.
        camera.SetPosition(camera.Position() + shift);
        for (size_t i = 0; i < boxes.size(); ++i) boxes[i]->SetPosition(places[i] + shift);
        const Picture picture = Frame();
        for (const Vec3 place : places) {
            const Vec3 at = place + shift;
            SCOPED_TRACE(testing::Message() << "box at " << at.x << ", " << at.z);
            // With the sun at (-1, 2, 0) a shadow runs half as far as its caster is high. The box
            // is 2 high and its side is at x 0.5, so the shadow covers 0.5 to 1.5 and 1.2 is well
            // inside it.
            const Pixel shadowed = At(picture, at + Vec3(1.2f, 0, 0));
            const Pixel sunnySide = At(picture, at + Vec3(-1.2f, 0, 0));
            // The box is only 0.5 deep on this side, so at z -1.5 the floor is clear of the shadow
            // and should match the sunny side.
            const Pixel beside = At(picture, at + Vec3(1.2f, 0, -1.5f));
            EXPECT_LT(shadowed.Brightness(), sunnySide.Brightness() - 90);
            EXPECT_NEAR(sunnySide.Brightness(), beside.Brightness(), 6);
            // The shadow starts at the foot of the box, with no gap of light.
            const Pixel foot = At(picture, at + Vec3(0.56f, 0, 0));
            EXPECT_LT(foot.Brightness(), sunnySide.Brightness() - 60);
        }
        // Back to the start, so that the shifts do not add up.
        camera.SetPosition(camera.Position() - shift);
    }

    // A single quad that faces the sun casts a shadow too.
    Add("Shade", MeshBuilder().Quad({0, 0, 0}, {1, 1}, wall).Build(), {1.5f, 1, 3.5f});
    const Picture shaded = Frame();
    EXPECT_LT(At(shaded, Vec3(2, 0, 3.5f)).Brightness(), At(shaded, Vec3(2, 0, 2)).Brightness() - 60);

    // A box that casts none leaves the floor lit.
    const Pixel beside = At(Frame(), Vec3(1.2f, 0, -1.5f));
    boxes[0]->Get<MeshRenderer>()->castsShadows = false;
    const Pixel unshadowed = At(Frame(), Vec3(1.2f, 0, 0));
    EXPECT_NEAR(unshadowed.Brightness(), beside.Brightness(), 6);
}

// Still casters are drawn into the shadow map's cache only now and then; their shadows must not lag.
TEST_F(WorldRendererTest, StillShadowsKeepToTheirCastersAsTheCameraWandersAndTheyMove) {
    Object& camera = AddCamera();
    SunLight& sun = AddSun(Vec3(-1, 2, 0));
    AddFloor(officeFloor, 160).isStatic = true;
    Object& box = Add("Box", MeshBuilder().Box({0, 1, 0}, {1, 2, 1}, wall).Build(), Vec3(0), true).Owner();
    // Works from the camera's present position, both for the trace and inside `At`, so the picture
    // passed in must have been taken from there.
    const auto expectShadowAt = [&](Vec3 place, const Picture& picture) {
        SCOPED_TRACE(testing::Message()
                     << "camera at " << camera.Position().x << ", " << camera.Position().z);
        const Pixel shadowed = At(picture, place + Vec3(1.2f, 0, 0));
        const Pixel sunnySide = At(picture, place + Vec3(-1.2f, 0, 0));
        EXPECT_LT(shadowed.Brightness(), sunnySide.Brightness() - 90);
    };
    // Small steps, as the camera follows a walker, and then a long one.
    const Vec3 start = camera.Position();
    for (int step = 0; step <= 16; ++step) {
        // Counted from the start rather than added up, which ends at 0.8 to the right and 4 ahead.
        // Each step is drawn and checked, so a cached shadow that slips at any one of them shows
        // up.
        camera.SetPosition(start + Vec3(0.05f, 0, 0.25f) * static_cast<float>(step));
        expectShadowAt(Vec3(0), Frame());
    }
    camera.SetPosition(start + Vec3(-0.8f, 0, -3));
    expectShadowAt(Vec3(0), Frame());
    // Far off, where another still box stands.
    const Vec3 far(40, 0, 25);
    Add("Far box", MeshBuilder().Box({0, 1, 0}, {1, 2, 1}, wall).Build(), far, true);
    // Draws once from the old place with the far box already standing, so that the jump which
    // follows starts from a shadow map made for somewhere else.
    Frame();
    camera.SetPosition(start + far);
    expectShadowAt(far, Frame());
    camera.SetPosition(start);

    // Moved, the box takes its shadow along at once and leaves the floor where it stood lit.
    const Pixel lit = At(Frame(), Vec3(-1.2f, 0, 0));
    box.SetPosition({0.5f, 0, 2.5f});
    const Picture moved = Frame();
    expectShadowAt(box.Position(), moved);
    // This spot lay in the old shadow. The box now covers x 0 to 1 and z 2 to 3, with its shadow
    // beyond it in x, so the spot should be fully lit.
    EXPECT_NEAR(At(moved, Vec3(1.2f, 0, 0)).Brightness(), lit.Brightness(), 6);

    // A sun that casts none while the box is moved back, and then casts again.
    sun.shadowStrength = 0;
    const Picture unshadowed = Frame();
    EXPECT_NEAR(At(unshadowed, box.Position() + Vec3(1.2f, 0, 0)).Brightness(), lit.Brightness(), 6);
    box.SetPosition(Vec3(0));
    // The move has to be drawn while shadows are off. If the renderer missed it then, the shadow
    // would come back at the box's former place.
    Frame();
    sun.shadowStrength = 0.75f;
    expectShadowAt(Vec3(0), Frame());
}

TEST_F(WorldRendererTest, ATranslucentPaneBlendsWithWhatIsBehindIt) {
    AddCamera();
    AddSun(Vec3(0, 1, -1));
    AddFloor(wall);
    // Made first, yet drawn after what it covers.
    MeshRenderer& pane =
        Add("Pane", MeshBuilder().Box({0, 1.75f, 0}, {4, 3.5f, 0.05f}, Rgb(0x4060FF), 0.01f).Build());
    // The alpha of the tint makes the pane translucent; its white leaves the mesh's own blue as it
    // is.
    pane.tint = Rgb(0xFFFFFF, 0.5f);
    Add("Red", MeshBuilder().Box({0, 0.5f, 0}, {1, 1, 1}, Rgb(0xF02020)).Build(), {-1, 0, 1.5f});
    const Picture picture = Frame();
    SavePng(picture, ::testing::TempDir() + "pane.png");

    // Through the pane, the red box and the floor both show, tinted blue.
    const Pixel box = At(picture, Vec3(-1, 1, 1));
    EXPECT_GT(box.r, 90);
    EXPECT_GT(box.b, 90);
    // The line of sight to this point crosses the pane's plane at a height of about 1.1, well
    // within its 3.5. The other point, at z -2, is on the camera's side of the pane and is seen
    // directly.
    const Pixel floorBehind = At(picture, Vec3(1, 0, 1));
    const Pixel floorBeside = At(picture, Vec3(1, 0, -2));
    EXPECT_LT(floorBehind.r, floorBeside.r - 30);
    EXPECT_GT(floorBehind.b, floorBehind.r);
}

TEST_F(WorldRendererTest, UnlitMeshesShowTheirOwnColours) {
    AddCamera();
    AddSun(Vec3(1, 0.2f, 1));  // low and behind, so lit faces toward the camera would be dark
    AddFloor();
    const Color screen = Rgb(0x45A8F5);
    Add("Screen", MeshBuilder().Box({0, 1, 0}, {2, 2, 0.2f}, screen, 0).Build()).unlit = true;
    const Pixel shown = At(Frame(), Vec3(0, 1, -0.1f));
    // The margin is 3 here, against 30 for lit surfaces, because no light or shade should touch
    // the colour.
    EXPECT_NEAR(shown.r, 0x45, 3);
    EXPECT_NEAR(shown.g, 0xA8, 3);
    EXPECT_NEAR(shown.b, 0xF5, 3);
}

TEST_F(WorldRendererTest, MergedStillGeometryLooksTheSameAsSeparateMeshes) {
    AddCamera();
    AddSun(Vec3(-0.55f, 1, -0.6f));
    MeshRenderer& floor = AddFloor();
    std::vector<MeshRenderer*> things;
    // Thirteen columns of fifteen make 195 things, cylinders and boxes in a checkerboard.
    for (int x = -12; x <= 12; x += 2) {
        for (int z = -12; z <= 16; z += 2) {
            MeshBuilder shape;
            if ((x + z) % 4 == 0) {
                shape.Cylinder({0, 0, 0}, 0.3f, 1.2f, Rgb(0x4CC764));
            } else {
                shape.Box({0, 0.4f, 0}, {0.8f, 0.8f, 0.8f}, Rgb(0xF0605D), 0.06f, {0, 20.0f * x, 0});
            }
            MeshRenderer& thing = Add("Thing", shape.Build(), Vec3(x, 0, z));
            // Heights run from 0.4 of the shape's own at z -12 to 1.8 at z 16, and boxes are also
            // turned by their x, so merging has to apply each object's own transform.
            thing.Owner().SetLocalScale(Vec3(1, 1 + 0.05f * z, 1));
            things.push_back(&thing);
        }
    }
    // One tinted object among many: merging must keep a tint to its own object.
    things[3]->tint = Rgb(0x8080FF);
    const Picture separate = Frame();
    const int separateDraws = renderer.LastFrame().drawCalls;

    floor.isStatic = true;
    for (MeshRenderer* thing : things) thing->isStatic = true;
    const Picture merged = Frame();
    EXPECT_GT(renderer.LastFrame().staticChunks, 1);
    EXPECT_LT(renderer.LastFrame().drawCalls, 30);
    EXPECT_GT(separateDraws, 60);  // casters whose shadows fall out of sight make none

    int differing = 0;
    // Compares bytes, not pixels. A picture of 540 by 960 has 2,073,600 of them, so fewer than
    // 1036 may differ by more than 6. The bytes widen to `int` before the subtraction, so a
    // negative difference is not lost.
    for (size_t i = 0; i < merged.rgba.size(); ++i)
        differing += std::abs(merged.rgba[i] - separate.rgba[i]) > 6;
    EXPECT_LT(differing, static_cast<int>(merged.rgba.size() / 2000)) << "of " << merged.rgba.size();

    // Nothing has changed since the last frame, so the merged chunks must be used again as they
    // are.
    Frame();
    EXPECT_EQ(renderer.LastFrame().chunksMerged, 0);

    // A still object that is hidden, shown or moved makes its own chunk merge anew, and no other.
    Object& changing = things[100]->Owner();
    const Vec3 place = changing.Position() + Vec3(0, 0.4f, 0);
    const Pixel before = At(merged, place);
    // Compares with the picture taken before any change, on red and green alone.
    const auto differs = [&](const Pixel& pixel) {
        return std::abs(before.r - pixel.r) + std::abs(before.g - pixel.g) > 60;
    };
    changing.SetActive(false);
    EXPECT_TRUE(differs(At(Frame(), place)));
    EXPECT_EQ(renderer.LastFrame().chunksMerged, 1);
    changing.SetActive(true);
    EXPECT_FALSE(differs(At(Frame(), place)));
    EXPECT_EQ(renderer.LastFrame().chunksMerged, 1);
    // One unit is more than the cylinder's radius of 0.3, so the old place is left empty. The blue
    // box added afterwards goes into that gap.
    changing.SetPosition(changing.Position() + Vec3(0, 0, 1));
    EXPECT_TRUE(differs(At(Frame(), place)));
    EXPECT_EQ(renderer.LastFrame().chunksMerged, 1);
    Add("Added", MeshBuilder().Box({0, 0.4f, 0}, Vec3(0.8f), Rgb(0x2020F0)).Build(), place - Vec3(0, 0.4f, 0),
        true);
    const Pixel added = At(Frame(), place);
    EXPECT_GT(added.b, added.r + 60);
    EXPECT_EQ(renderer.LastFrame().chunksMerged, 1);
}

TEST_F(WorldRendererTest, CullsOnlyWhatTheCameraCannotSee) {
    AddCamera(30);
    AddSun(Vec3(-0.55f, 1, -0.6f));
    AddFloor(wall, 80);
    const MeshRef box = MeshBuilder().Box({0, 0.3f, 0}, {0.6f, 0.6f, 0.6f}, Rgb(0xF02020), 0.02f).Build();
    std::vector<Vec3> places;
    // Makes 61 by 21 boxes, 1281 in all. Every third column is still, 441 boxes, so culling is
    // tried both on merged chunks and on single objects.
    for (int x = -30; x <= 30; ++x) {
        for (int z = -30; z <= 30; z += 3) {
            places.push_back(Vec3(x, 0, z));
            Add("Box", box, places.back(), (x + 30) % 3 == 0);
        }
    }
    // A long bar whose middle is far out of view but which crosses it.
    Add("Bar", MeshBuilder().Box({0, 0.1f, 0}, {60, 0.2f, 0.3f}, Rgb(0x2020F0), 0).Build(), {-29, 0, 1.5f});
    const Picture picture = Frame();
    SavePng(picture, ::testing::TempDir() + "cull.png");
    EXPECT_GT(renderer.LastFrame().culled, 100);

    int seen = 0;
    // Shrinks the screen area by 10 on each side, so that boxes on the very edge, whose sampled
    // point might fall outside, are left out.
    const Rect inside = Screen::Current().Area().Grown(-10);
    for (const Vec3 place : places) {
        const Vec3 top = place + Vec3(0, 0.6f, 0);
        if (!inside.Contains(Camera::Main()->WorldToScreen(top))) continue;
        ++seen;
        // Slightly below the top, so that the point falls on the box itself and not on its upper
        // boundary.
        const Pixel pixel = At(picture, top - Vec3(0, 0.05f, 0));
        EXPECT_GT(pixel.r, pixel.g + 60) << "box at " << place.x << ", " << place.z;
    }
    // Without this the loop would also pass if it had skipped each box.
    EXPECT_GT(seen, 30);
    const Pixel bar = At(picture, Vec3(0, 0.2f, 1.5f));
    EXPECT_GT(bar.b, bar.r + 60);
}

TEST_F(WorldRendererTest, FollowsTheScreenSize) {
    AddCamera();
    AddFloor(wall);
    Add("Box", MeshBuilder().Box({0, 0.5f, 0}, {1, 1, 1}, Rgb(0xF02020)).Build());
    Add("Far", MeshBuilder().Box({0, 0.5f, 0}, {1, 1, 1}, Rgb(0x2020F0)).Build(), {5, 0, 0});
    const Picture tall = Frame();
    EXPECT_EQ(tall.width, 540);
    EXPECT_EQ(tall.height, 960);
    // 4.5 is the near side of the second box, so on the tall screen that box stands past the right
    // edge. After the resize the same camera must show it.
    EXPECT_GT(Camera::Main()->WorldToScreen(Vec3(4.5f, 0, 0)).x, Screen::Current().Size().x);

    Screen::Current().Resize(480, 270);
    const Picture wide = Frame();
    SavePng(wide, ::testing::TempDir() + "wide.png");
    EXPECT_EQ(wide.width, 480);
    EXPECT_EQ(wide.height, 270);
    // The middle of 480 by 270, which the camera points at the origin and so at the red box.
    const Pixel middle = At(wide, Vec2(240, 135));
    EXPECT_GT(middle.r, middle.g + 60);
    // A wider screen shows more of the world to the sides.
    const Pixel far = At(wide, Vec3(5, 0.5f, 0));
    EXPECT_GT(far.b, far.r + 60);
}

TEST_F(WorldRendererTest, SharesAMeshsBuffersAndFreesThemWhenItIsGone) {
    AddCamera();
    MeshRef box = MeshBuilder().Box({0, 0.5f, 0}, {1, 1, 1}, Rgb(0xF02020)).Build();
    for (int i = 0; i < 3; ++i) Add("Box", box, Vec3(i * 2 - 2, 0, 0));
    Add("Ball", MeshBuilder().Sphere({0, 0.5f, 0}, Vec3(0.5f), wall).Build(), {0, 0, 3});
    Frame();
    // Three boxes share one mesh and the ball has its own. There is no floor in this scene to add
    // a third.
    EXPECT_EQ(renderer.LastFrame().meshBuffers, 2);

    // The test's own reference has to go too, or the mesh would outlive the objects that used it.
    box.reset();
    for (Object* object : Lookup::Named("Box")) object->Destroy();
    // `Destroy` takes effect at the end of a frame, and the second frame lets the renderer draw
    // once with the boxes already gone.
    Frame();
    Frame();
    EXPECT_EQ(renderer.LastFrame().meshBuffers, 1);
}

TEST_F(WorldRendererTest, ParticlesRiseAsSoftPuffs) {
    AddCamera(8);
    AddSun(Vec3(-0.55f, 1, -0.6f));
    AddFloor(Rgb(0x565C6E));
    Object& kettle = Object::Create("Kettle");
    ParticleEmitter& steam = kettle.Add<ParticleEmitter>();
    steam.rate = 30;
    // One second at 30 puffs a second, enough for well over ten to be alive and for the first ones
    // to have risen.
    for (int frame = 0; frame < 60; ++frame) Frame();
    const Picture picture = Frame();
    EXPECT_GT(renderer.LastFrame().particles, 10);
    // The list keeps its oldest puff at the front.
    const Vec3 lowest = steam.Particles().front().position;
    EXPECT_GT(lowest.y, 0.3f);  // the oldest has risen
    const Pixel puff = At(picture, Vec3(0, 0.5f, 0));
    const Pixel road = At(picture, Vec3(1.1f, 0, 0));
    EXPECT_GT(puff.Brightness(), road.Brightness() + 60);

    // Hidden, the steam is gone, and it starts afresh when shown.
    kettle.SetActive(false);
    Frame();
    EXPECT_EQ(renderer.LastFrame().particles, 0);
    EXPECT_TRUE(steam.Particles().empty());
    kettle.SetActive(true);
    Frame();
    // One frame of a sixtieth of a second is worth half a puff. More than two would mean that old
    // puffs came back or that the hidden time was made up for.
    EXPECT_LE(steam.Particles().size(), 2u);

    steam.emitting = false;
    // Two seconds without new puffs, which is enough only while the default lifetime is shorter
    // than that.
    for (int frame = 0; frame < 120; ++frame) Frame();
    EXPECT_TRUE(steam.Particles().empty());
}

// Puffs have a chance of their own, so drawing them does not change the game's.
TEST(ParticleEmitterTest, LeavesTheWorldsChanceAlone) {
    TestDevices devices;
    // Each call builds a fresh world from the same seed, runs it for a second and draws one
    // number. If the puffs took theirs from the world's generator, the run with steam would be
    // further along and give another value.
    const auto chanceAfter = [&](bool withSteam) {
        World world(devices, 11);
        if (withSteam) Object::Create("Steam").Add<ParticleEmitter>().rate = 50;
        for (int frame = 0; frame < 30; ++frame) world.Step(1.0f / 30);
        return Random::Value();
    };
    EXPECT_EQ(chanceAfter(true), chanceAfter(false));
}

}  // namespace
