/*
 * Three scenes are registered by name here, each with a function that builds its objects. Main
 * assembles the long-lived services under one root and stores references to them in a central
 * component, through which other code can reach them. It finishes with a separate object that
 * names the office as the next scene. The loading scene draws a full-screen cover and gives its
 * bar and percentage text to a progress component, while Boot holds nothing but the database
 * importer. Main refers to the loading scene by name, so that text has to agree with its
 * registration.
 */
#include "Content/Scenes/Globals.h"

#include "Content/Theme/Palette.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Text.h"
#include "Globals/AdsAgent.h"
#include "Globals/DataManager.h"
#include "Globals/DataTypes/MetricsTypes.h"
#include "Globals/DatabaseImporter.h"
#include "Globals/DoNotDestroy.h"
#include "Globals/Events/EventsServer.h"
#include "Globals/Events/PlayerEventHost.h"
#include "Globals/Events/TestEventHost.h"
#include "Globals/Global.h"
#include "Globals/HTTPClient.h"
#include "Globals/Loading/LoadingProgress.h"
#include "Globals/Loading/LoadingSceneAgent.h"
#include "Globals/Loading/SceneLoader.h"
#include "Globals/Settings.h"
#include "Globals/SimpleAudioManager.h"
#include "Globals/SqlAccess.h"
#include "Globals/Variables.h"
#include "Globals/l10n/LocalizationManager.h"
#include "Globals/onGlobalsLoaded.h"
#include "Scripts/Kronos.h"
#include "Scripts/PlayerData.h"
// `SqlAccess` holds its connection by a pointer that must see the whole type where one is made.
#include "Platform/Sql/SqlConnection.h"

namespace {

// The effects and tunes that the game plays, by the names of their baked clips.
const std::vector<std::string> effects = {
    "button",      "Button",          "click",
    "LiftUp",      "Payment",         "Building",
    "Sale1",       "ProdCompleteAll", "DevelopmentIsComplete",
    "RecyclebBin", "ToiletFlushing",  "Boxing_1",
    "Boxing_2",    "Boxing_3",        "BusDoors",
    "typing",      "cofee",           "Frying",
    "Blender",     "Printer",         "Repair",
    "Aquarium",    "Football",        "assault-rifle-loop",
};
const std::vector<std::string> tunes = {"Music1", "Music2", "Music3"};

// Seconds that the loading screen stays once the office is there, so that its bar is seen to fill.
constexpr float loadingScreenHold = 0.6f;

// Puts the file access and its manager on one new child and returns the manager, so that the
// caller can set caching and variables, or reach the child through Owner() to add more to it.
DataManager& AddDatabase(Object& globals, const std::string& name, const std::string& fileName,
                         SqlAccess::Place place, const std::string& types) {
    Object& object = globals.AddChild(name);
    auto& access = object.Add<SqlAccess>();
    access.fileName = fileName;
    access.place = place;
    auto& manager = object.Add<DataManager>();
    manager.dataTypesNamespace = types;
    // Derived from the place, so the two cannot disagree: the shipped design and text databases
    // are marked read-only, while the persistent metrics are left writable.
    manager.isReadOnly = place == SqlAccess::Place::Shipped;
    return manager;
}

// Returns the component rather than its child object; a caller that wants to add neighbours goes
// back through Owner(), as the event hosts do.
template <class T>
T& AddService(Object& globals, const std::string& name) {
    return globals.AddChild(name).Add<T>();
}

// The player's state and the calendar.
void AddPlayerServices(Object& globals, Global& global) {
    // The same text serves as the child's name here and as the invoker of PlayerEventHost, so a
    // rename has to consider both places.
    global.PlayerData = AddService<PlayerData>(globals, "PlayerData");
    global.Kronos = AddService<Kronos>(globals, "Kronos");
}

// Global is added first because every later step fills one of its fields. Settings and Variables
// sit on the root itself, while most other services get a child of their own.
void BuildMain() {
    Object& globals = Object::Create("Globals");
    globals.Add<DoNotDestroy>();
    auto& global = globals.Add<Global>();
    global.Settings = globals.Add<Settings>();
    global.Variables = globals.Add<Variables>();

    DataManager& metrics =
        AddDatabase(globals, "Metrics", "metrics.bytes", SqlAccess::Place::Persistent, "MetricsTypes");
    metrics.enableDataCaching = true;
    // Only this store declares saved variables, since it is the one database here that is not
    // marked read-only.
    metrics.dataVariablesDeclaration = MetricsTypes::SavedVariables();
    global.Metrics = metrics;
    DataManager& dictionary =
        AddDatabase(globals, "Dictionary", "design.db", SqlAccess::Place::Shipped, "DictTypes");
    dictionary.enableDataCaching = true;
    global.Dictionary = dictionary;
    // Unlike the other two databases, this one keeps the manager's default for caching and is not
    // stored in Global directly; the localization manager added to the same child is stored
    // instead.
    DataManager& texts = AddDatabase(globals, "Texts", "texts.db", SqlAccess::Place::Shipped, "L10nTypes");
    // The texts are written in English and Russian; the neighbours of Russian read it before English.
    auto& l10n = texts.Owner().Add<LocalizationManager>();
    l10n.supportedLanguages = {Language::English, Language::Russian};
    // Each entry gives a language's name, its value and the supported language to use in its
    // place. That last one must be in the list above.
    l10n.invalidLanguages = {{"Ukrainian", Language::Ukrainian, Language::Russian},
                             {"Belarusian", Language::Belarusian, Language::Russian}};
    global.L10n = l10n;

    // Each type of event has its host beside the server, or every call for that type throws.
    auto& events = AddService<EventsServer>(globals, "EventsServer");
    // Invokers are plain strings, so the compiler will not catch one that no longer matches after
    // a rename.
    events.Owner().Add<PlayerEventHost>().invoker = "PlayerData";
    events.Owner().Add<TestEventHost>().invoker = "EventsServer";
    global.EventsServer = events;
    auto& loader = AddService<SceneLoader>(globals, "SceneLoader");
    // Must equal the name under which RegisterGlobals registers BuildLoadingScene.
    loader.loadingSceneName = "LoadingScene";
    loader.delayBeforHideLoadingScene = loadingScreenHold;
    global.SceneLoader = loader;

    Object& audio = globals.AddChild("SimpleAudioManager");
    audio.Add<AudioSource>().SetVolume(0.8f);
    auto& sounds = audio.Add<SimpleAudioManager>();
    sounds.audioClips = effects;
    sounds.musicTracks = tunes;
    global.SimpleAudioManager = sounds;

    global.HTTPClient = AddService<HTTPClient>(globals, "HTTPClient");
    global.AdsAgent = AddService<AdsAgent>(globals, "AdsAgent");
    AddPlayerServices(globals, global);

    // Made last, once the fields of Global above are set, and as a root of its own, so it is not a
    // child of the object that carries DoNotDestroy.
    auto& next = Object::Create("onGlobalsLoaded").Add<onGlobalsLoaded>();
    next.nextSceneIndex = onGlobalsLoaded::SceneIndex::Scene1;
    // Entry 1 goes with Scene1 chosen above; change the two together.
    next.scenesIndexes[1] = "Main Office";
}

// An interface element stretched over its parent, less `inset` layout units on every side.
Object& Stretched(Object& parent, const std::string& name, float inset = 0) {
    Object& object = parent.AddChild(name);
    // With the anchors at the parent's corners, size is a difference from the parent's size. The
    // bar's inset of 8 gives -16, so inside the 760 by 76 track it measures 744 by 60.
    object.Add<RectTransform>(
        Placement{.anchorMin = Vec2(0), .anchorMax = Vec2(1), .size = Vec2(-2 * inset)});
    return object;
}

// An interface element of that size whose centre lies `offset` from the centre of its parent.
Object& Centred(Object& parent, const std::string& name, Vec2 offset, Vec2 size) {
    Object& object = parent.AddChild(name);
    // Leaves the anchors at their defaults, on which the offset from the parent's centre depends.
    object.Add<RectTransform>(Placement{.position = offset, .size = size});
    return object;
}

Image::Options Sliced(const std::string& sprite, Color color) {
    // Slicing keeps a sprite's corners in shape when it is stretched, which the long, low track
    // needs for its round ends.
    return {.sprite = sprite, .color = color, .type = Image::Type::Sliced};
}

void BuildLoadingScene() {
    // The dark of the bar's track and the letters' outline.
    constexpr Color deep = Rgb(0x1B2140);

    // Elements are added from back to front: the backdrop, the glow and rays, the logo and title,
    // then the bar with its percentage. Keep that order when adding one.
    Object& root = Object::Create("LoadingScene");
    root.Add<LoadingSceneAgent>();
    root.Add<Canvas>(Canvas::Options{.sortOrder = 1000});
    // Above every other canvas, and it takes every press while the office loads beneath it.
    Stretched(root, "Backdrop").Add<Image>().color = palette::panel;
    Centred(root, "Glow", {0, 200}, {1500, 1500})
        .Add<Image>(Image::Options{.sprite = "Ui/Glow", .color = palette::card});
    // The rays and the logo ignore presses, as the backdrop behind them already takes them.
    Centred(root, "Rays", {0, 200}, {1400, 1400})
        .Add<Image>(Image::Options{
            .sprite = "Ui/Rays", .color = palette::card.WithAlpha(0.55f), .raycastTarget = false});
    Centred(root, "Logo", {0, 240}, {560, 560})
        .Add<Image>(Image::Options{.sprite = "Icons/Logo", .preserveAspect = true, .raycastTarget = false});
    // The font size is an upper limit, since shrinkToFit lets a longer title be reduced to stay
    // within the 980 by 200 box.
    Centred(root, "Title", {0, -140}, {980, 200})
        .Add<Text>(Text::Options{.text = "Gold Master",
                                 .fontSize = 136,
                                 .weight = FontWeight::Black,
                                 .outlineColor = deep,
                                 .outlineWidth = 7,
                                 .shrinkToFit = true});

    Object& track = Centred(root, "Track", {0, -480}, {760, 76});
    track.Add<Image>(Sliced("Ui/Round", deep));
    // Filled rather than sliced, so progress can be shown by fillAmount without resizing the
    // element. It starts at 0 to agree with the "0%" text.
    auto& bar = Stretched(track, "Bar", 8)
                    .Add<Image>(Image::Options{.sprite = "Ui/Round",
                                               .color = palette::coins,
                                               .type = Image::Type::Filled,
                                               .fillAmount = 0,
                                               .raycastTarget = false});
    Text& percent =
        Centred(root, "Percent", {0, -390}, {400, 80})
            .Add<Text>(Text::Options{
                .text = "0%", .fontSize = 56, .weight = FontWeight::ExtraBold, .color = palette::quietText});
    // Added after the bar and the text because it needs references to both.
    auto& progress = root.Add<LoadingProgress>();
    progress.bar = bar;
    progress.label = percent;
}

void BuildBoot() { Object::Create("DatabaseImporter").Add<DatabaseImporter>(); }

}  // namespace

void RegisterGlobals() {
    // Only the builders are handed over here; no scene's objects are created by these calls.
    RegisterScene("Boot", BuildBoot);
    RegisterScene("Main", BuildMain);
    RegisterScene("LoadingScene", BuildLoadingScene);
}
