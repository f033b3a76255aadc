#pragma once

#include "Engine/Scene/Component.h"

class AdsAgent;
class DataManager;
class EventsServer;
class HTTPClient;
class Kronos;
class LocalizationManager;
class MainGUI;
class PlayerData;
class PopupGUI;
class SceneLoader;
class Settings;
class SimpleAudioManager;
class Variables;

// The service locator of the globals scene: every game script reaches the shared services through `G::O`.
// The slots are set where the globals scene is built, except `mainGUI` and `popupGUI`, which the game
// scene's main screen and popup host fill at their start; code that may run before them tests them first.
class Global : public Component {
public:
    // Set together with `G::O`; nothing reads it.
    static inline Global* Objects = nullptr;

    Ref<::Settings> Settings;
    Ref<::Variables> Variables;
    Ref<DataManager> Dictionary;
    Ref<DataManager> Metrics;
    Ref<LocalizationManager> L10n;
    Ref<::EventsServer> EventsServer;
    Ref<::SceneLoader> SceneLoader;
    Ref<::SimpleAudioManager> SimpleAudioManager;
    Ref<::PlayerData> PlayerData;
    Ref<::HTTPClient> HTTPClient;
    Ref<::AdsAgent> AdsAgent;
    Ref<::Kronos> Kronos;
    Ref<MainGUI> mainGUI;
    Ref<PopupGUI> popupGUI;
    Ref<Object> camera;

private:
    void OnCreate() override;
    void OnDestroy() override;
};

// The holder of the road to the services: `G::O->Metrics`.
struct G {
    static inline Global* O = nullptr;
};
