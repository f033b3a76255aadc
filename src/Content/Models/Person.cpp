/*
 * Builds a jointed figure and supplies the looks it can wear. A look is plain data: the functions
 * in `looks` fill it in, and `BuildPerson` passes it to one helper for each body part, whose
 * shapes become a mesh on an object of its own. The parts hang in a tree, with the head and arms
 * under the torso and the torso and legs under the hips, so turning a joint carries along whatever
 * hangs from it. Each part is modelled around its joint, and meshes are built anew for every
 * person.
 */
#include "Content/Models/Person.h"

#include "Content/Theme/Palette.h"
#include "Engine/Render/MeshBuilder.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Scene/Object.h"

namespace {

// The joints' places, from the feet up. The head is big on purpose: faces must read from the camera.
constexpr float hipHeight = 0.58f;
// Measured from the floor, the shoulders are at 0.58 + 0.40 = 0.98 and the neck joint at 1.04, and
// the skull ends near 1.57 without its hair.
constexpr float shoulderHeight = 0.40f;  // above the hips
constexpr float neckHeight = 0.46f;      // above the hips
constexpr float headRadius = 0.27f;

// Builds a mesh for this part alone, so two people with the same look still don't share one.
void Show(Object& part, const MeshBuilder& shape) { part.Add<MeshRenderer>().mesh = shape.Build(); }

MeshBuilder Torso(const PersonLook& look) {
    MeshBuilder torso;
    // The origin is the hip joint. The neck ends at 0.48, while the head's lowest point is at
    // about 0.47, so the two stay joined.
    torso.Box({0, 0.21f, 0}, {0.44f, 0.44f, 0.28f}, look.shirt, 0.1f)
        .Box({0, 0.02f, 0}, {0.42f, 0.08f, 0.27f}, look.trousers, 0.03f)
        .Cylinder({0, 0.40f, 0}, 0.09f, 0.08f, look.skin, 12)
        .Box({0, 0.40f, 0.02f}, {0.26f, 0.05f, 0.22f}, look.accent, 0.02f);
    return torso;
}

// Hair sits back and above the face, so that it never covers the eyes; `c` is the head's centre.
void AddHair(MeshBuilder& head, const PersonLook& look) {
    const float r = headRadius;
    const Vec3 c(0, r, 0);
    // The shell of hair shared by most styles. It rises about 0.31 above the centre, where the
    // skull ends at 0.26, but at the front it reaches only z = 0.22, behind the face at 0.25.
    const auto crown = [&](Color color) {
        head.Sphere(c + Vec3(0, 0.09f, -0.05f), {r * 1.06f, r * 0.8f, r * 1.0f}, color, 16);
    };
    // There is no default case, so a new style has no hair until it gets a case here.
    switch (look.hairStyle) {
        case PersonLook::Hair::Short:
            crown(look.hair);
            head.Box(c + Vec3(0.03f, 0.17f, 0.16f), {0.36f, 0.08f, 0.12f}, look.hair, 0.035f, {-25, 0, -6});
            break;
        case PersonLook::Hair::Spiky:
            crown(look.hair);
            for (int spike = 0; spike < 5; ++spike) {
                // The spikes stand at x = -0.16 to 0.16 and lean outward with their distance from
                // the middle: the outermost by 0.16 * 120 = 19.2 degrees, the middle one not at
                // all. All tilt backward by 20.
                const float x = -0.16f + 0.08f * static_cast<float>(spike);
                head.Cylinder(c + Vec3(x, 0.2f, -0.02f), 0.06f, 0.17f, look.hair, 6, 0.0f, 0.0f,
                              {-20, 0, -x * 120});
            }
            break;
        case PersonLook::Hair::Long:
            crown(look.hair);
            // The hair down the back ends 0.31 below the centre, a little under the neck joint. It
            // belongs to the head's mesh and so swings with the head, not with the torso.
            head.Box(c + Vec3(0, -0.1f, -0.13f), {r * 2.1f, 0.42f, 0.18f}, look.hair, 0.08f)
                .Box(c + Vec3(0, 0.17f, 0.15f), {0.4f, 0.08f, 0.12f}, look.hair, 0.035f, {-25, 0, 0});
            break;
        case PersonLook::Hair::Bun:
            crown(look.hair);
            head.Sphere(c + Vec3(0, 0.3f, -0.1f), Vec3(0.11f), look.hair, 12);
            break;
        case PersonLook::Hair::Cap:
            // The cap takes the place of the crown and wears the accent colour; the hair shows
            // only as a band at the back.
            head.Sphere(c + Vec3(0, 0.16f, -0.01f), {r * 1.05f, 0.2f, r * 1.05f}, look.accent, 16)
                .Box(c + Vec3(0, 0.13f, r * 0.95f), {r * 1.3f, 0.035f, 0.2f}, look.accent, 0.015f, {-8, 0, 0})
                .Sphere(c + Vec3(0, 0.36f, 0), Vec3(0.035f), look.accent.Darker(0.2f), 8)
                .Box(c + Vec3(0, -0.02f, -r * 0.88f), {r * 1.5f, 0.14f, 0.1f}, look.hair, 0.04f);
            break;
        case PersonLook::Hair::Bald:
            head.Box(c + Vec3(0, -0.02f, -r * 0.9f), {r * 1.6f, 0.1f, 0.1f}, look.hair, 0.04f);
            break;
    }
}

MeshBuilder Head(const PersonLook& look) {
    const float r = headRadius;
    MeshBuilder head;
    // The head's origin is the neck joint, so the skull's centre lies one radius above it and a
    // nod turns about the neck. Most places on the face are fractions of the radius, but the eyes'
    // spacing and sizes are fixed and would need changing along with it.
    head.Sphere({0, r, 0}, {r, r * 0.96f, r * 0.94f}, look.skin, 20)
        .Sphere({-r * 0.95f, r * 0.95f, 0}, Vec3(0.06f), look.skin, 10)
        .Sphere({r * 0.95f, r * 0.95f, 0}, Vec3(0.06f), look.skin, 10)
        .Sphere({0, r * 0.86f, r * 0.93f}, Vec3(0.04f, 0.035f, 0.03f), look.skin.Darker(0.08f), 8);
    for (const float side : {-1.0f, 1.0f}) {
        // The eye's centre lies about 0.005 under the skin, so only a shallow bulge stands out.
        const Vec3 eye(side * 0.095f, r * 1.08f, r * 0.86f);
        // The extra 0.008 is not mirrored: the shine sits at -0.004 from the centre of one eye and
        // at 0.020 from that of the other, so both lean toward +X as if lit by one lamp.
        head.Sphere(eye, {0.042f, 0.055f, 0.03f}, palette::eye, 10)
            .Sphere(eye + Vec3(side * 0.012f + 0.008f, 0.018f, 0.022f), Vec3(0.014f), palette::eyeShine, 6)
            .Sphere({side * 0.16f, r * 0.78f, r * 0.8f}, {0.045f, 0.025f, 0.02f}, palette::cheek, 8);
        if (look.glasses) {
            head.Cylinder(eye + Vec3(0, 0, 0.03f), 0.065f, 0.015f, palette::metalDark, 14, -1, 0, {90, 0, 0});
        }
    }
    // The bridge is added once, after both eyes. It is 0.07 long, and the rims leave 0.06 between
    // them, so it runs 0.005 into each.
    if (look.glasses) head.Box({0, r * 1.1f, r * 0.92f}, {0.07f, 0.015f, 0.015f}, palette::metalDark, 0);
    head.Box({0, r * 0.62f, r * 0.9f}, {0.07f, 0.018f, 0.02f}, palette::eye.Lighter(0.25f), 0.008f);
    AddHair(head, look);
    return head;
}

// The arm hangs down from the shoulder at its origin, so rotating its object swings it from there.
// The hand has the sleeve's radius and sits slightly lower, so its lower part shows.
MeshBuilder Arm(const PersonLook& look) {
    MeshBuilder arm;
    arm.Capsule({0, -0.30f, 0}, 0.075f, 0.34f, look.shirt, 12)
        .Sphere({0, -0.33f, 0}, Vec3(0.075f), look.skin, 10);
    return arm;
}

MeshBuilder Leg(const PersonLook& look) {
    MeshBuilder leg;
    // The soles end 0.585 below the joint, which `BuildPerson` places at 0.58 + 0.02 = 0.60, so
    // they stay 0.015 above the floor. A new leg length calls for a new `hipHeight`. The sole is
    // slightly larger than the shoe, which leaves a rim in the accent colour.
    leg.Capsule({0, -0.50f, 0}, 0.095f, 0.52f, look.trousers, 12)
        .Box({0, -0.535f, 0.05f}, {0.15f, 0.09f, 0.25f}, palette::shoe, 0.04f)
        .Box({0, -0.575f, 0.05f}, {0.155f, 0.02f, 0.255f}, look.accent, 0.008f);
    return leg;
}

}  // namespace

// Adds the figure under `root` and returns its "Model" object, through which the whole body can be
// moved apart from `root`. Every call adds another figure.
Object& BuildPerson(Object& root, const PersonLook& look) {
    Object& model = root.AddChild("Model");
    Object& hips = model.AddChild("Hips", {0, hipHeight, 0});
    Object& torso = hips.AddChild("Torso");
    Show(torso, Torso(look));
    Show(torso.AddChild("Head", {0, neckHeight, 0}), Head(look));
    // "L" is the side at -X, on the left for someone looking at the face. The first pair is spelt
    // out because the list's type is deduced from it.
    for (const auto& [name, side] : {std::pair("L", -1.0f), {"R", 1.0f}}) {
        Show(torso.AddChild(std::string("Arm") + name, {side * 0.29f, shoulderHeight, 0}), Arm(look));
        Show(hips.AddChild(std::string("Leg") + name, {side * 0.11f, 0.02f, 0}), Leg(look));
    }
    return model;
}

// The fields are named in the order in which they are declared, as C++ demands of such
// initialisers.
PersonLook looks::Player() {
    return {.skin = Rgb(0xF2C29B),
            .hair = Rgb(0x6B3E26),
            .shirt = Rgb(0xFFC23D),
            .trousers = Rgb(0x3E4C8F),
            .hairStyle = PersonLook::Hair::Cap,
            .accent = Rgb(0xF0605D)};
}

// The type decides the clothes and the hairstyle, and a variant above 0 changes only skin, hair
// colour and glasses, so a type can still be told by its clothes. Any type outside 1 to 7 gets the
// red blazer.
PersonLook looks::Worker(int workerType, int variant) {
    using Hair = PersonLook::Hair;
    PersonLook look;
    switch (workerType) {
        case 1:  // a teal hoodie and glasses
            look = {.skin = Rgb(0xF2C29B),
                    .hair = Rgb(0x5A3A22),
                    .shirt = Rgb(0x2F8F83),
                    .trousers = Rgb(0x3A4F7A),
                    .hairStyle = Hair::Short,
                    .accent = Rgb(0x4CC764),
                    .glasses = true};
            break;
        case 2:  // a pink smock and red hair in a bun
            look = {.skin = Rgb(0xFFDBAC),
                    .hair = Rgb(0xD9544D),
                    .shirt = Rgb(0xE85D9A),
                    .trousers = Rgb(0x2B3566),
                    .hairStyle = Hair::Bun,
                    .accent = Rgb(0xFFC83D)};
            break;
        case 3:  // a purple tee and spiky black hair
            look = {.skin = Rgb(0xC68642),
                    .hair = Rgb(0x2C2C34),
                    .shirt = Rgb(0x7E57C2),
                    .trousers = Rgb(0x3D3D4A),
                    .hairStyle = Hair::Spiky,
                    .accent = Rgb(0x45A8F5)};
            break;
        case 4:  // all in charcoal, bald, with glasses
            look = {.skin = Rgb(0xE0AC69),
                    .hair = Rgb(0x4E342E),
                    .shirt = Rgb(0x37474F),
                    .trousers = Rgb(0x263238),
                    .hairStyle = Hair::Bald,
                    .accent = Rgb(0xF0605D),
                    .glasses = true};
            break;
        case 5:  // a lime shirt and long fair hair
            look = {.skin = Rgb(0xFFDBAC),
                    .hair = Rgb(0xE0B04A),
                    .shirt = Rgb(0x8BC34A),
                    .trousers = Rgb(0x5D4037),
                    .hairStyle = Hair::Long,
                    .accent = Rgb(0xFFFFFF)};
            break;
        case 6:  // a brown cardigan, long dark hair and glasses
            look = {.skin = Rgb(0x8D5524),
                    .hair = Rgb(0x2A1B16),
                    .shirt = Rgb(0xA1887F),
                    .trousers = Rgb(0x4E4A6B),
                    .hairStyle = Hair::Long,
                    .accent = Rgb(0xF6F1E7),
                    .glasses = true};
            break;
        case 7:  // black from head to toe, with blue spikes
            look = {.skin = Rgb(0xF2C29B),
                    .hair = Rgb(0x1E6FD9),
                    .shirt = Rgb(0x222228),
                    .trousers = Rgb(0x45454F),
                    .hairStyle = Hair::Spiky,
                    .accent = Rgb(0xE91E63)};
            break;
        default:  // a red blazer
            look = {.skin = Rgb(0xE0AC69),
                    .hair = Rgb(0x8D6E63),
                    .shirt = Rgb(0xC62828),
                    .trousers = Rgb(0x212121),
                    .hairStyle = Hair::Short,
                    .accent = Rgb(0xFFC83D)};
            break;
    }
    if (variant > 0) {
        constexpr Color skins[] = {Rgb(0x8D5524), Rgb(0xF2C29B), Rgb(0xC68642), Rgb(0xFFDBAC)};
        constexpr Color hairs[] = {Rgb(0x1B1B1B), Rgb(0xB5651D), Rgb(0xF5E6A8), Rgb(0x6D4C41)};
        // Type 1 with variant 1 takes entry 2 of both tables, and its glasses come off. The
        // entries repeat every four variants, so 1 and 5 look alike. The sum must not be negative,
        // since it serves as an index.
        look.skin = skins[(workerType + variant) % 4];
        look.hair = hairs[(workerType + variant) % 4];
        look.glasses = !look.glasses;
    }
    return look;
}

// The accent equals the trousers, so cap, collar and soles match them.
PersonLook looks::Courier() {
    return {.skin = Rgb(0xC68642),
            .hair = Rgb(0x2A1B16),
            .shirt = Rgb(0x2E9E5B),
            .trousers = Rgb(0x1F5E3A),
            .hairStyle = PersonLook::Hair::Cap,
            .accent = Rgb(0x1F5E3A)};
}

// The white accent shows at the collar and on the soles.
PersonLook looks::Business() {
    return {.skin = Rgb(0xF2C29B),
            .hair = Rgb(0x3E2723),
            .shirt = Rgb(0x607D8B),
            .trousers = Rgb(0x37474F),
            .hairStyle = PersonLook::Hair::Short,
            .accent = Rgb(0xFFFFFF)};
}
