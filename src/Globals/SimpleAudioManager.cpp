/*
 * Plays one-shots through a source found on the object, music through a second source added at
 * creation, and each loop through a source of its own that is removed when the loop is stopped.
 * Loops are keyed by clip name; two further maps under the same names hold the objects that set a
 * loop's volume or own it, and the frame update reads them to adjust or end loops. Music is a
 * chain in which a routine plays a random track, waits out its length and starts the next.
 */
#include "Globals/SimpleAudioManager.h"

#include <algorithm>

#include "Engine/Audio/AudioSource.h"
#include "Engine/Scene/Log.h"
#include "Engine/Scene/Random.h"
#include "Globals/DataManager.h"
#include "Globals/Global.h"

void SimpleAudioManager::OnCreate() {
    // Looked up before the music source is added, so that it cannot be the music channel.
    audioSource = Get<AudioSource>();
    auto& music = Owner().Add<AudioSource>();
    music.streamed = true;
    music.SetVolume(musicVolume);
    musicChannel = music;
    for (const std::string& clip : audioClips) {
        // `emplace` leaves an existing entry alone, so a repeated name is logged and otherwise has
        // no effect.
        if (!clipLinks.emplace(clip, clip).second) Log::Error("Sound listed twice: " + clip);
    }
}

void SimpleAudioManager::OnStart() {
    nextTrack = Run(NextTrack());
    // Comes after the routine is started and its handle stored: if the saved music switch is off,
    // this stops both the channel and that routine.
    UpdateSoundState();
}

void SimpleAudioManager::OnFrame() {
    // Names are collected first because `StopLoopSound` erases from the very maps being walked
    // here.
    std::vector<std::string> gone;
    for (const auto& [name, link] : audioTransforms) {
        const auto loop = loopSounds.find(name);
        if (loop == loopSounds.end()) continue;
        if (!link.transform1 || !link.transform2) {
            gone.push_back(name);
            continue;
        }
        loop->second->SetVolume(DistanceVolume(link.transform1->Position(), link.transform2->Position()));
    }
    for (const auto& [name, owner] : loopOwners) {
        if (!owner) gone.push_back(name);
    }
    // A loop whose sounding object has left the office would otherwise go on for good.
    for (const std::string& name : gone) StopLoopSound(name);
}

float SimpleAudioManager::DistanceVolume(Vec3 point1, Vec3 point2) const {
    const float distance = glm::length(point1 - point2);
    // Returning here also keeps a `maxDistance` of 0 from reaching the division below. With
    // `maxDistance` 5, a distance of 2 gives 1 - 0.4 = 0.6.
    if (distance >= maxDistance) return 0;
    return 1 - std::clamp(distance / maxDistance, 0.0f, 1.0f);
}

const std::string* SimpleAudioManager::ClipFor(const std::string& name) const {
    const auto found = clipLinks.find(name);
    if (found != clipLinks.end()) return &found->second;
    Log::Info("No such sound: " + name);
    return nullptr;
}

void SimpleAudioManager::PlayOneShot(const std::string& name) {
    if (!audioEnabled) return;
    if (const std::string* clip = ClipFor(name)) audioSource->PlayOneShot(*clip, 1);
}

void SimpleAudioManager::PlayOneShotWithVolume(const std::string& name, Vec3 point1, Vec3 point2) {
    if (!audioEnabled) return;
    if (const std::string* clip = ClipFor(name))
        audioSource->PlayOneShot(*clip, DistanceVolume(point1, point2));
}

bool SimpleAudioManager::StartLoop(const std::string& name, float volume) {
    if (!audioEnabled) return false;
    const std::string* clip = ClipFor(name);
    // A second start under a running name is refused, so the running loop keeps its source and
    // volume.
    if (!clip || loopSounds.contains(name)) return false;
    auto& source = Owner().Add<AudioSource>();
    source.clip = *clip;
    source.loop = true;
    source.SetVolume(volume);
    source.Play();
    loopSounds[name] = source;
    return true;
}

void SimpleAudioManager::PlayLoopSound(const std::string& name) { StartLoop(name, 1); }

void SimpleAudioManager::PlayLoopSound(const std::string& name, Object& owner) {
    // Recorded only when the loop really started; otherwise a refused call would take over the
    // running loop's owner.
    if (StartLoop(name, 1)) loopOwners[name] = owner;
}

void SimpleAudioManager::PlayLoopSoundWithVolume(const std::string& name, Object& transform1,
                                                 Object& transform2) {
    if (StartLoop(name, DistanceVolume(transform1.Position(), transform2.Position())))
        audioTransforms[name] = {transform1, transform2};
}

void SimpleAudioManager::PlayLoopSoundWithVolume(const std::string& name, Vec3 point1, Vec3 point2) {
    // Volume is worked out once from these points and then stays, since no entry is made for the
    // frame update.
    StartLoop(name, DistanceVolume(point1, point2));
}

void SimpleAudioManager::StopLoopSound(const std::string& name) {
    const auto loop = loopSounds.find(name);
    if (loop == loopSounds.end()) return;
    if (loop->second) {
        loop->second->Stop();
        loop->second->Remove();
    }
    // `name` is still needed for the two erasures below, so callers must not pass a reference to
    // the key stored in `loopSounds`.
    loopSounds.erase(loop);
    audioTransforms.erase(name);
    loopOwners.erase(name);
}

void SimpleAudioManager::UpdateSoundState() {
    DataManager& metrics = *G::O->Metrics;
    // Only the value 1 counts as on.
    const bool sound = metrics.GetVariable("sound").number == 1;
    musicEnabled = metrics.GetVariable("music").number == 1;
    if (!musicEnabled) StopMusic();
    SetAudioOnOff(sound);
}

void SimpleAudioManager::SetMusicOnOff(bool onOff) {
    // Switching on just raises the flag; `StartMusic` has to follow for a track to play.
    musicEnabled = onOff;
    if (!onOff) StopMusic();
}

void SimpleAudioManager::SetAudioOnOff(bool onOff) {
    audioEnabled = onOff;
    if (onOff) return;
    // Sources are removed in place and the maps cleared afterwards, because calling
    // `StopLoopSound` here would erase the entry being visited.
    for (auto& [name, source] : loopSounds) {
        if (!source) continue;
        source->Stop();
        source->Remove();
    }
    loopSounds.clear();
    audioTransforms.clear();
    loopOwners.clear();
}

// Has no effect while `musicEnabled` is false, as the routine then ends at once.
void SimpleAudioManager::StartMusic() { nextTrack = Run(NextTrack()); }

void SimpleAudioManager::StopMusic() {
    musicChannel->Stop();
    // Stopping the channel alone would leave the routine waiting, and it would start another track
    // when its time ran out.
    nextTrack.Stop();
}

void SimpleAudioManager::TestSound() { PlayLoopSound("assault-rifle-loop"); }

void SimpleAudioManager::TestSound2() { StopLoopSound("assault-rifle-loop"); }

Routine SimpleAudioManager::NextTrack() {
    if (!musicEnabled || musicTracks.empty()) co_return;
    musicChannel->Stop();
    musicChannel->clip = musicTracks[Random::Range(0, static_cast<int>(musicTracks.size()))];
    musicChannel->Play();
    const float length = musicChannel->Length();
    // Without a sound card no track has a length; the chain would put one on again every frame, and
    // draw a random number each time.
    if (length <= 0) co_return;
    co_await Seconds(length);
    // Each track gets a new routine, and the stored handle moves on to it so that `StopMusic` ends
    // the current wait. The switch and the track list are checked afresh each time.
    nextTrack = Run(NextTrack());
}
