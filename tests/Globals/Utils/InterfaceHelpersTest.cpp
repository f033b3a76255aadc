// The small components that scenes put on interface elements, driven by the pointer as a player would.

#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "Engine/Audio/AudioSource.h"
#include "Engine/Scene/Log.h"
#include "Engine/Ui/CanvasGroup.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/ScrollView.h"
#include "Engine/Ui/UiWorld.h"
#include "Globals/DataManager.h"
#include "Globals/DataTypes/MetricsTypes.h"
#include "Globals/Global.h"
#include "Globals/SimpleAudioManager.h"
#include "Globals/SqlAccess.h"
#include "Globals/Utils/DestroyMe.h"
#include "Globals/Utils/Dimmer.h"
#include "Globals/Utils/Draggable.h"
#include "Globals/Utils/ImageScaler.h"
#include "Globals/Utils/InputHandlers/ClickHandler.h"
#include "Globals/Utils/InputHandlers/DraggHandler.h"
#include "Globals/Utils/InputHandlers/DropHandler.h"
#include "Globals/Utils/ScrollTable.h"
#include "Globals/Utils/Size2D.h"
#include "Globals/Utils/SliderFixer.h"
#include "Globals/Utils/SpritesCollection.h"
#include "Globals/Utils/Utils.h"
#include "Platform/Sql/SqlConnection.h"

using testing::ElementsAre;

namespace {

using Phase = InputHandlers::DraggHandler::DragPhase;

// Gathers every logged line for the tests, on top of the canvas and pointer that UiWorld provides.
class InterfaceHelpers : public UiWorld {
protected:
    InterfaceHelpers() {
        // The sink captures this object, so the destructor must put the previous one back;
        // otherwise later log lines would go to a fixture that no longer exists.
        previousSink = Log::SetSink([this](Log::Level, std::string_view line) { log.emplace_back(line); });
    }
    ~InterfaceHelpers() override { Log::SetSink(previousSink); }

    // A picture that takes the pointer, from `min` to `max` on the canvas.
    Object& Panel(const std::string& name, Vec2 min, Vec2 max) {
        Object& panel = Element(*canvas, name, min, max);
        panel.Add<Image>();
        return panel;
    }

    std::vector<std::string> log;

private:
    Log::Sink previousSink;
};

// A table 600 wide whose top edge is at 1400, with rows 100 high below an indent of 20 and above one of 30.
class Table : public InterfaceHelpers {
protected:
    // Starts without setting the table's content, so that the table has to find the child named
    // "Content" by itself.
    Table() { Make(false); }

    // Builds a table and runs its first frame. With withContent, the content and the wanted number
    // of rows are set beforehand, as a scene would do it; without it, both are left to the table.
    void Make(bool withContent, int rowsNumber = 0) {
        world.Build([&] {
            Object& view = Panel("Table", {100, 400}, {700, 1400});
            table = &view.Add<ScrollTable>();
            table->rowHeight = 100;
            table->topIndent = 20;
            table->bottomIndent = 30;
            table->rowBackground = "Ui/White";
            content = &view.AddChild("Content");
            // Anchored across the top edge with the pivot there too: the width follows the view,
            // 600, and a growing height extends downwards. This is why positions of rows are
            // negative.
            content->Add<RectTransform>(
                Placement{.anchorMin = {0, 1}, .anchorMax = {1, 1}, .pivot = {0.5f, 1}, .size = {0, 0}});
            view.Require<ScrollView>().content = content;
            if (withContent) {
                table->content = &content->Add<MegaObject>();
                table->rowsNumber = rowsNumber;
            }
            table->OnRowTap.Listen([this](int row) { taps.push_back(row); });
        });
        // The table finds its content and lines up its rows in this frame, so tests can use it as
        // soon as Make returns.
        Step();
    }

    // The taps that a press in the middle of each row's place reports.
    std::vector<int> TapEachPlace(int places) {
        taps.clear();
        // The middle of place 0 is at 1400 - 20 - 50 = 1330, of place 1 at 1230, and so on; x =
        // 400 is the middle of the width.
        for (int i = 0; i < places; ++i) Tap({400, 1400 - 20 - 100 * i - 50});
        return taps;
    }
    // Takes the place among the children, not the number in the row's name; the two differ once a
    // row above has been removed.
    float Top(int row) const { return content->Child(row).Require<RectTransform>().AnchoredPosition().y; }
    float ContentHeight() const { return content->Require<RectTransform>().Size().y; }
    std::vector<std::string> RowNames() const {
        std::vector<std::string> names;
        for (const Object* row : content->Children()) names.push_back(row->Name());
        return names;
    }

    ScrollTable* table = nullptr;
    Object* content = nullptr;
    std::vector<int> taps;
};

TEST_F(Table, RowsStackFromTheTopAndKeepTheirNumbersWhenOthersGo) {
    ASSERT_TRUE(table->content);  // found by its name at the first frame
    EXPECT_EQ(&table->content->Owner(), content);
    EXPECT_NE(table->Get<ScrollView>(), nullptr);  // which a table needs
    for (int i = 0; i < 3; ++i) table->AddRow();
    EXPECT_EQ(table->rowsNumber, 3);
    EXPECT_THAT(RowNames(), ElementsAre("Row0", "Row1", "Row2"));
    // The top indent and two rows lie above the third row: -(20 + 2 * 100) = -220.
    EXPECT_FLOAT_EQ(Top(2), -220);
    // Both indents and three rows: 20 + 300 + 30 = 350.
    EXPECT_FLOAT_EQ(ContentHeight(), 350);
    EXPECT_EQ(table->GetRowSize(), Vec2(600, 100));
    EXPECT_EQ(table->GetRow(1).Name(), "Row1");
    EXPECT_THAT(TapEachPlace(3), ElementsAre(0, 1, 2));

    // The others close the gap but keep names and numbers, so a tap on the first place now reports
    // 1.
    table->RemoveRow(0);
    EXPECT_THAT(RowNames(), ElementsAre("Row1", "Row2"));
    EXPECT_FLOAT_EQ(Top(0), -20);
    EXPECT_FLOAT_EQ(Top(1), -120);
    EXPECT_FLOAT_EQ(ContentHeight(), 250);
    EXPECT_THAT(TapEachPlace(2), ElementsAre(1, 2));

    // Neither call may remove anything. The second shows that the argument is a place and not a
    // row's number: Row2 still exists, but with two rows left the places are only 0 and 1.
    table->RemoveRow(-1);
    table->RemoveRow(2);
    EXPECT_EQ(table->rowsNumber, 2);
    EXPECT_EQ(content->ChildCount(), 2);

    table->RemoveAllRows();
    EXPECT_EQ(content->ChildCount(), 0);  // at once, though they go at the frame's end
    // What remains is the two indents, 20 + 30.
    EXPECT_FLOAT_EQ(ContentHeight(), 50);
    // Added in the same frame as the removal, while the old rows may still be waiting to go. The
    // new row must count from 0 again and must survive the Step that clears the others.
    table->AddRow();
    Step();
    EXPECT_THAT(RowNames(), ElementsAre("Row0"));
    EXPECT_THAT(TapEachPlace(1), ElementsAre(0));
    EXPECT_EQ(table->rowsNumber, 1);
}

TEST_F(Table, ARowTakesWhatItIsGivenAsItIsPlaced) {
    Object& label = Object::Create("Label");
    label.Add<RectTransform>(Placement{.position = {5, -7}, .size = {200, 40}});
    Object& row = table->AddRow(label);
    EXPECT_EQ(label.Parent(), &row);
    // The label keeps its position relative to its parent, so it moves along with the row it was
    // put into.
    EXPECT_EQ(label.Require<RectTransform>().AnchoredPosition(), Vec2(5, -7));
    EXPECT_NE(row.Get<MegaObject>(), nullptr);
    // The width comes from the table and the height from rowHeight, whatever the size of the
    // label.
    EXPECT_EQ(row.Require<RectTransform>().Size(), Vec2(600, 100));
}

TEST_F(Table, ActualizeMakesTheRowsThatTheSceneAsksFor) {
    // Removes the table that the constructor made, so that Make can build another with its content
    // already set.
    table->Owner().DestroyNow();
    log.clear();
    Make(true, 2);
    EXPECT_THAT(RowNames(), ElementsAre("Row0", "Row1"));
    EXPECT_FLOAT_EQ(ContentHeight(), 250);
    EXPECT_THAT(log, testing::Contains("<b>Table</b>: AWAKE"));
    // The first number is what the scene asks for, the second the number of rows found.
    EXPECT_THAT(log, testing::Contains("<b>Table</b>: ROWS NUM: 2  0"));

    // Five rows of another height, of which the table is to keep three.
    content->DestroyChildren();
    // Lets the old rows go first, so that only the five below are found.
    Step();
    for (int i = 0; i < 5; ++i) {
        // Put in behind the table's back, without AddRow, so neither height nor position fits yet.
        content->AddChild("Old" + std::to_string(i)).Add<RectTransform>(Placement{.size = {600, 50}});
    }
    table->rowsNumber = 3;
    log.clear();
    table->Actualize();
    // The surplus is taken from the end, and the rows that stay keep their own names.
    EXPECT_THAT(RowNames(), ElementsAre("Old0", "Old1", "Old2"));
    EXPECT_FLOAT_EQ(ContentHeight(), 350);
    for (int j = 0; j < 3; ++j) {
        EXPECT_FLOAT_EQ(content->Child(j).Require<RectTransform>().Size().y, 100);
        EXPECT_FLOAT_EQ(Top(j), -20 - 100.0f * j);
    }
    // One line covers the correction of all three rows: it gives the new height, 100, and the size
    // found before it, 600 by 50.
    EXPECT_THAT(log, ElementsAre("<b>Table</b>: ROWS NUM: 3  5", "<b>Table</b>: ROW, 3, 100, (600, 50, 0)"));
    // In line already: nothing more to do or say.
    log.clear();
    // Running it on a table already in order must change nothing, which the empty log shows.
    table->Actualize();
    EXPECT_TRUE(log.empty());
}

TEST_F(InterfaceHelpers, RelaysPassClicksDragsAndDropsUnlessDisabled) {
    // The sound manager, with the sound switched on, for the click at the end of a drag.
    world.Build([] {
        Object& globals = Object::Create("Globals");
        Global& global = globals.Add<Global>();
        Object& database = globals.AddChild("Metrics");
        database.Add<SqlAccess>().fileName = "metrics.bytes";
        DataManager& metrics = database.Add<DataManager>();
        metrics.dataTypesNamespace = "MetricsTypes";
        metrics.dataVariablesDeclaration = MetricsTypes::SavedVariables();
        global.Metrics = metrics;
        Object& audio = globals.AddChild("Audio");
        audio.Add<AudioSource>();
        SimpleAudioManager& sounds = audio.Add<SimpleAudioManager>();
        sounds.audioClips = {"click"};
        // No music, so that the sounds played are only those of the interface.
        sounds.musicTracks = {};
        global.SimpleAudioManager = sounds;
    });
    // Saved before the first Step, in which the sound manager takes the switch up.
    G::O->Metrics->SetVariable("sound", 1);
    Object& button = Panel("Button", {100, 100}, {300, 300});
    auto& click = button.Add<InputHandlers::ClickHandler>();
    std::vector<Vec2> clicks;
    click.onClick.Listen([&](const PointerEvent& event) { clicks.push_back(event.position); });

    Object& handle = Panel("Handle", {400, 100}, {600, 300});
    auto& drag = handle.Add<InputHandlers::DraggHandler>();
    std::vector<Phase> phases;
    drag.onDrag.Listen([&](const PointerEvent&, Phase phase) { phases.push_back(phase); });

    Object& bin = Panel("Bin", {400, 1000}, {600, 1200});
    auto& drop = bin.Add<InputHandlers::DropHandler>();
    int drops = 0;
    drop.onDrop.Listen([&](const PointerEvent&) { ++drops; });
    Step();

    Tap({200, 200});
    EXPECT_EQ(clicks, std::vector<Vec2>{Vec2(200, 200)});
    // Goes from the handle to the bin in three moves. The press gives Initialize, the first move
    // far enough gives Begin, each of the three moves gives Drag, and the release gives End.
    Drag({500, 200}, {500, 1100}, 3);
    EXPECT_THAT(phases, ElementsAre(Phase::Initialize, Phase::Begin, Phase::Drag, Phase::Drag, Phase::Drag,
                                    Phase::End));
    // The release over the bin reaches its drop handler, and the end of the drag plays the click
    // once.
    EXPECT_EQ(drops, 1);
    EXPECT_EQ(devices.sounds.TimesPlayed("click"), 1);
    // A press that never moves far enough only prepares a drag.
    phases.clear();
    Tap({500, 200});
    // Without Begin there is no End either, and so no second click; the count of 1 at the end of
    // the test covers this too.
    EXPECT_THAT(phases, ElementsAre(Phase::Initialize));

    // The listeners stay attached, and only the flag keeps the events from them. The counts below
    // must therefore stay where the first half left them.
    click.disableHandler = drag.disableHandler = drop.disableHandler = true;
    phases.clear();
    Tap({200, 200});
    Drag({500, 200}, {500, 1100}, 3);
    EXPECT_EQ(clicks.size(), 1u);
    EXPECT_TRUE(phases.empty());
    EXPECT_EQ(drops, 1);
    EXPECT_EQ(devices.sounds.TimesPlayed("click"), 1);
}

TEST_F(InterfaceHelpers, ADraggedCardFollowsThePointerOnTopAndLetsTheDropThrough) {
    Object& card = Panel("Card", {100, 100}, {300, 300});
    // The group is what lets the card step aside for the pointer: while it is dragged,
    // blocksRaycasts is off, so the object underneath can receive the drop.
    auto& group = card.Add<CanvasGroup>();
    card.Add<Draggable>();
    Object& plain = Panel("Plain", {700, 100}, {900, 300});
    plain.Add<Draggable>();
    Object& slot = Panel("Slot", {500, 1000}, {900, 1400});
    int drops = 0;
    slot.Add<InputHandlers::DropHandler>().onDrop.Listen([&](const PointerEvent&) { ++drops; });
    Step();
    // The card starts as the first child of the canvas, so the move to the last place below is a
    // real change.
    ASSERT_EQ(card.SiblingIndex(), 0);

    Press({200, 200});
    MoveTo({300, 400});
    EXPECT_FALSE(group.blocksRaycasts);
    // The last child is drawn over its siblings, so the card stays visible above the slot.
    EXPECT_EQ(card.SiblingIndex(), canvas->ChildCount() - 1);
    MoveTo({600, 1100});
    Release({600, 1100});
    // If this stayed off, the card could not be picked up a second time.
    EXPECT_TRUE(group.blocksRaycasts);
    // It was pressed in its middle, so its position ends exactly where the pointer let go.
    EXPECT_NEAR(card.Position().x, 600, 0.01f);
    EXPECT_NEAR(card.Position().y, 1100, 0.01f);
    EXPECT_EQ(drops, 1);  // the slot under the card heard it

    // Without a group it still moves, but the drop lands on itself.
    Drag({800, 200}, {700, 1200});
    // The target lies inside the slot, so a drop there would have been counted if Plain did not
    // catch the pointer itself.
    EXPECT_NEAR(plain.Position().x, 700, 0.01f);
    EXPECT_NEAR(plain.Position().y, 1200, 0.01f);
    EXPECT_EQ(drops, 1);
}

TEST_F(InterfaceHelpers, AnObjectDestroysItselfWhenItsTimeIsUp) {
    Object& flash = Object::Create("Flash");
    flash.Add<DestroyMe>().timeToLive = 0;
    Object& note = Object::Create("Note");
    // Keeps the default lifetime, which the steps below show to lie between 4.85 and 5.05 s.
    note.Add<DestroyMe>();
    // A Ref becomes empty when its object goes, so it can still be asked where the plain reference
    // would dangle.
    const Ref<Object> flashRef = flash;
    const Ref<Object> noteRef = note;
    Step();
    Step();
    EXPECT_FALSE(flashRef);
    for (int i = 0; i < 290; ++i) Step();  // 4.85 s
    EXPECT_TRUE(noteRef);
    // Twelve steps of a sixtieth of a second add 0.2 s, just enough to pass the limit.
    for (int i = 0; i < 12; ++i) Step();
    EXPECT_FALSE(noteRef);
}

TEST_F(InterfaceHelpers, MarkersAndTheSpriteList) {
    Object& shade = Element(*canvas, "Shade", {0, 0}, {1080, 1920});
    shade.Add<Dimmer>();
    // The Dimmer brings the Image with it; nothing else here adds one.
    EXPECT_NE(shade.Get<Image>(), nullptr);
    Size2D& size = shade.Add<Size2D>();
    Step();
    // Filled in by the component itself during its first frame, so it can be read only after Step.
    EXPECT_EQ(size.rectTransform, shade.Rectangle());

    auto& icons = shade.Add<SpritesCollection>();
    // A sprite is named by the last part of its path, so the first and third entries are both
    // "Bug".
    icons.sprites = {"Icons/Bug", "Icons/Coin", "GameIcons/Bug"};
    EXPECT_EQ(icons.GetSprite("Bug"), "Icons/Bug");  // the first of that name
    EXPECT_EQ(icons.GetSprite("Coin"), "Icons/Coin");
    // Upper and lower case matter, and the folder part of a path does not count as a name.
    EXPECT_EQ(icons.GetSprite("coin"), std::nullopt);
    EXPECT_EQ(icons.GetSprite("Icons"), std::nullopt);
    EXPECT_EQ(icons.GetSprite(2), "GameIcons/Bug");
    // Three sprites have the indexes 0 to 2. An index past either end gives no value instead of
    // reading outside the list.
    EXPECT_EQ(icons.GetSprite(3), std::nullopt);
    EXPECT_EQ(icons.GetSprite(-1), std::nullopt);

    // The common components at hand, found again once they are there.
    auto& shadeObject = shade.Add<MegaObject>();
    Object& list = Element(*canvas, "List", {0, 0}, {100, 100});
    auto& listObject = list.Add<MegaObject>();
    // Asked before the table exists. The null must not be remembered, or the last check of this
    // test would fail.
    EXPECT_EQ(listObject.scrollTable(), nullptr);
    EXPECT_EQ(shadeObject.spritesCollection(), &icons);
    ScrollTable& added = list.Add<ScrollTable>();
    EXPECT_EQ(listObject.scrollTable(), &added);
}

TEST_F(InterfaceHelpers, ASliderHandleGoesBackToTheMiddle) {
    Object& track = Element(*canvas, "Track", {100, 100}, {900, 140});
    Object& handle = track.AddChild("Handle", Vec3(120, 0, 0));
    handle.Add<SliderFixer>();
    Step();
    // The first frame already puts the handle back, without any wait.
    EXPECT_EQ(handle.LocalPosition(), Vec3(0));
    handle.SetLocalPosition({80, 0, 0});
    // Once moved later, the handle returns only after a while: 33 steps are 0.55 s.
    for (int i = 0; i < 33; ++i) Step();
    EXPECT_EQ(handle.LocalPosition(), Vec3(0));

    handle.SetActive(false);
    handle.SetActive(true);
    handle.SetLocalPosition({-60, 0, 0});
    // After a third of a second the handle must still be where it was put; the 13 steps that
    // follow bring the total to 0.55 s, by which time it is back. The component must also keep
    // working after being switched off and on.
    for (int i = 0; i < 20; ++i) Step();
    EXPECT_EQ(handle.LocalPosition(), Vec3(-60, 0, 0));
    for (int i = 0; i < 13; ++i) Step();
    EXPECT_EQ(handle.LocalPosition(), Vec3(0));
}

TEST_F(InterfaceHelpers, ABackgroundCoversTheScreenAndOverflowsSideways) {
    Object& wide = Element(*canvas, "Wide", {0, 0}, {2000, 1000});
    // The z scale is set to an odd value to show that only x and y are changed.
    wide.SetLocalScale({1, 1, 3});
    wide.Add<ImageScaler>();
    Step();
    // The width alone would need just 1080 / 2000 = 0.54, but x takes the larger factor, so the
    // picture sticks out at the sides and is not squeezed.
    EXPECT_NEAR(wide.LocalScale().x, 1.92f, 1e-5f);  // 1920 / 1000 for both, so it keeps its shape
    EXPECT_NEAR(wide.LocalScale().y, 1.92f, 1e-5f);
    EXPECT_EQ(wide.LocalScale().z, 3);

    // "GUI Layer" is preferred to the first canvas.
    Object& layer = Element(*canvas, "GUI Layer", {0, 0}, {1000, 500});
    Object& tall = Element(*canvas, "Tall", {0, 0}, {250, 1000});
    tall.Add<ImageScaler>();
    Step();
    // Here the width needs more than the height: 1000 / 250 = 4 against 500 / 1000 = 0.5. Only x
    // takes the larger factor; y fits the height in both cases, so the picture can overflow
    // sideways but not upwards.
    EXPECT_NEAR(tall.LocalScale().x, 4, 1e-5f);
    EXPECT_NEAR(tall.LocalScale().y, 0.5f, 1e-5f);

    // With nothing to fit to, nothing changes.
    layer.DestroyNow();
    // The layer is a child of the canvas, so it is destroyed first, while the reference to it is
    // still valid.
    canvas->DestroyNow();
    Object& lonely = Object::Create("Lonely");
    lonely.Add<RectTransform>(Placement{.size = {100, 100}});
    lonely.Add<ImageScaler>();
    Step();
    EXPECT_EQ(lonely.LocalScale(), Vec3(1));
}

TEST_F(InterfaceHelpers, AdaptiveScaleFollowsTheScreensShape) {
    struct Case {
        int width, height;
        Vec3 scale;
    };
    // The scale follows width / height. Portrait screens and wide ones such as 1000 / 560 = 1.79
    // stay at 1. In between it shrinks as the screen gets squarer: 1.67 gives 0.9, 1.54 gives 0.8,
    // 1.37 gives 0.75 and 1.18 gives 0.7. Where a scale is set, z becomes 0; where none is needed,
    // the object keeps its full scale of 1.
    for (const Case& c :
         {Case{1920, 1080, Vec3(1)}, Case{1600, 1040, Vec3(0.8f, 0.8f, 0)}, Case{1080, 1920, Vec3(1)},
          Case{1000, 600, Vec3(0.9f, 0.9f, 0)}, Case{1000, 730, Vec3(0.75f, 0.75f, 0)},
          Case{1000, 850, Vec3(0.7f, 0.7f, 0)}, Case{1000, 560, Vec3(1)}}) {
        InputFrame frame;
        frame.width = c.width;
        frame.height = c.height;
        // The screen size is read from the current input frame, so it must be in place before
        // ScaleAdaptive is called.
        Input::Current().Set(frame);
        Object& badge = Object::Create("Badge");
        log.clear();
        Mega::Utils::ScaleAdaptive(badge);
        EXPECT_EQ(badge.LocalScale(), c.scale) << c.width << " x " << c.height;
        // The line gives height before width and is written even when the scale stays as it is.
        EXPECT_THAT(log, ElementsAre(std::to_string(c.height) + " x " + std::to_string(c.width)));
        badge.DestroyNow();
    }
}

TEST_F(InterfaceHelpers, ColoursFromHtmlTexts) {
    EXPECT_EQ(Mega::Utils::ColorHexToRGB("#FF8000"), Rgb(0xFF8000));
    // Eight digits carry the opacity in the last two: 0x80 is 128, so 128 / 255. Small hex letters
    // are as good as capitals.
    EXPECT_EQ(Mega::Utils::ColorHexToRGB("#ff800080"), Rgb(0xFF8000, 128 / 255.0f));
    EXPECT_EQ(Mega::Utils::ColorHexToRGB("teal"), Rgb(0x008080));
    // Too few digits, a missing #, letters that are no hex digits and a colour name with a capital
    // all give a fully transparent colour instead of an exception, which a caller can tell from
    // opaque black by its alpha of 0.
    for (const char* wrong : {"#FF80", "FF8000", "#GG8000", "", "Teal"}) {
        EXPECT_EQ(Mega::Utils::ColorHexToRGB(wrong), (Color{0, 0, 0, 0})) << wrong;
    }
}

}  // namespace
