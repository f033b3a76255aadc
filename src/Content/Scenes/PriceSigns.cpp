/*
 * Makes the price signs that stand on the office floor, in three separate steps: the look, the
 * volume that senses a player, and the wiring into the component that runs the sign. The look
 * comes first, since the wiring finds the label's parts by the names given to them here; renaming
 * one means changing both places. The volume goes on a root that the caller chooses, apart from
 * the sign's own object.
 */
#include "Content/Scenes/PriceSigns.h"

#include "Content/Scenes/Props.h"
#include "Content/Theme/Palette.h"
#include "Engine/Render/MeshBuilder.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Scene/Object.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Text.h"
#include "Scripts/Gameplay/Purchase/ClearOfScreenButtons.h"
#include "Scripts/Gameplay/Purchase/PriceSign.h"

namespace p = palette;

namespace {

constexpr float plateSize = 1.5f;   // units across
// The margin is (1.7 - 1.5) / 2 = 0.1 on each side.
constexpr float volumeSize = 1.7f;  // units across: the plate and a margin round it

// Built on the first call and then shared by every sign, so a change to the mesh shows on all of
// them.
MeshRef Plate() {
    static const MeshRef mesh = [] {
        MeshBuilder plate;
        // Three stacked layers, 1.5, 1.38 and 1.16 across, whose tops lie at 0.024, 0.032 and
        // 0.036. Each inner one ends a little higher than the one round it, so no two top faces
        // share a height and flicker.
        plate.Box({0, 0.012f, 0}, {plateSize, 0.024f, plateSize}, p::plastic, 0.01f)
            .Box({0, 0.02f, 0}, {plateSize - 0.12f, 0.024f, plateSize - 0.12f}, p::card, 0.01f)
            .Box({0, 0.03f, 0}, {plateSize - 0.34f, 0.012f, plateSize - 0.34f}, p::panel, 0.005f);
        return plate.Build();
    }();
    return mesh;
}

}  // namespace

Object& AddPriceSign(Object& parent, Vec3 at, const std::string& picture) {
    Object& sign = parent.AddChild("Sign", at);
    Object& plate = AddProp(sign, "Plate", Plate(), Vec3(0));
    plate.Require<MeshRenderer>().castsShadows = false;

    // High enough that a player standing on the plate stays clear of it on the screen: the label is drawn
    // over the world, so it must not stand where the player's figure is.
    Object& label = AddWorldCanvas(sign, "Label", priceLabelAt, {2.6f, 1.35f});
    label.Add<ClearOfScreenButtons>();
    AddElement(label, "Title", {0, 0.47f}, {2.6f, 0.4f})
        .Add<Text>(Text::Options{
            .fontSize = 0.34f, .wrap = false, .outlineWidth = 0.04f, .shrinkToFit = true, .minSize = 0.22f});
    // A dark disc with a pale track, on which the green ring fills as the price is paid.
    constexpr Vec2 ringAt{-0.62f, -0.2f};
    // The disc, track and ring share this place and size so that they cover each other exactly;
    // they are added from back to front.
    constexpr Vec2 ringSize{0.95f, 0.95f};
    AddElement(label, "RingBack", ringAt, ringSize)
        .Add<Image>(
            Image::Options{.sprite = "Ui/Circle", .color = Rgb(0x1B2140, 0.8f), .raycastTarget = false});
    AddElement(label, "Track", ringAt, ringSize)
        .Add<Image>(Image::Options{
            .sprite = "Ui/Ring", .color = p::quietText.Mixed(p::card, 0.5f), .raycastTarget = false});
    // Starts empty, so that only the track shows until the fill amount is raised; it then fills
    // round from the top.
    AddElement(label, "Ring", ringAt, ringSize)
        .Add<Image>(Image::Options{.sprite = "Ui/Ring",
                                   .color = p::go,
                                   .type = Image::Type::Filled,
                                   .fill = Image::Fill::Radial,
                                   .origin = Image::Origin::Top,
                                   .fillAmount = 0,
                                   .raycastTarget = false});
    // At 0.64 across inside 0.95, the picture leaves about 0.155 on each side for the ring to
    // show.
    AddElement(label, "Photo", ringAt, {0.64f, 0.64f})
        .Add<Image>(Image::Options{.sprite = picture, .preserveAspect = true, .raycastTarget = false});
    // Aligned left so that a longer price grows away from the coin; one too wide for the box
    // shrinks, down to 0.26.
    Object& priceValue = AddElement(label, "Price", {0.7f, -0.2f}, {1.1f, 0.42f});
    priceValue.Add<Text>(Text::Options{.text = "0",
                                       .fontSize = 0.4f,
                                       .color = p::coins,
                                       .alignment = Alignment::Left,
                                       .wrap = false,
                                       .outlineWidth = 0.035f,
                                       .shrinkToFit = true,
                                       .minSize = 0.26f});
    AddElement(label, "Coin", {0, -0.2f}, {0.36f, 0.36f})
        .Add<Image>(Image::Options{.sprite = "Icons/Coin", .preserveAspect = true, .raycastTarget = false});
    return sign;
}

// The place is in the root's space, so it matches the plate only if the sign was placed in that
// same space.
void AddSignVolume(Object& root, Vec3 at) { AddStandingVolume(root, at, Vec2(volumeSize), 1); }

// Expects a sign from AddPriceSign. The price is handed over as an object, the other parts as
// their components.
void WirePriceSign(PriceSign& point, Object& sign) {
    Object& label = sign.Child("Label");
    point.priceValue = label.Child("Price");
    point.title = label.Child("Title").Require<Text>();
    point.ring = label.Child("Ring").Require<Image>();
    point.employeePhoto = label.Child("Photo").Require<Image>();
}
