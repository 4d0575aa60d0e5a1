// The game's test fixture scene on a headless engine, with recording audio, analytics and haptics.
#pragma once

#include <string>

#include "platform/audio/SilentAudioBackend.h"
#include "platform/core/GameObject.h"
#include "platform/services/MemoryAnalyticsSink.h"
#include "platform/services/RecordingHapticsSink.h"
#include "support/SceneHarness.h"

namespace vantage {
class MyGameManager;
class ThirdPersonOrbitCamBasic;
}  // namespace vantage

namespace vantage::test {

class GameScene : public SceneHarness {
public:
    // The scene file under tests/fixtures/; loading waits for Load().
    explicit GameScene(const std::string& fixture = "game/game.json");

    // Builds the scene now, as the application's first load does; Start runs with the next frame.
    void Load();
    // Reloads the active scene at the end of the next frame, as a mission end does.
    void Reload();

    MyGameManager& Manager();
    GameObject& Find(const std::string& path);
    bool IsShown(const std::string& path);
    // The impact effect of a kind (`ImpactEffect::Kind`): the scene's HitEffects/Effect<kind>.
    GameObject& Effect(int kind);
    std::string TextOf(const std::string& path);
    // Calls a button's bindings, as a press released over it does.
    void Click(const std::string& path);
    // Presses and lifts a finger on the centre of a control on the screen, a frame each.
    void Tap(const std::string& path);
    void TapAt(glm::vec2 point);
    // The main camera's orbit camera.
    ThirdPersonOrbitCamBasic& Orbit();
    // How many one-shots of a clip have started.
    int Played(const std::string& clip);

    SilentAudioBackend& Audio() { return *audio_; }
    MemoryAnalyticsSink& AnalyticsReports() { return *analytics_; }
    RecordingHapticsSink& HapticsPlayed() { return *haptics_; }

private:
    SilentAudioBackend* audio_;
    MemoryAnalyticsSink* analytics_;
    RecordingHapticsSink* haptics_;
};

}  // namespace vantage::test
