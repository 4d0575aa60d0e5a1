/*
 * Reads a text script into steps and plays them against a running game through a simulated finger.
 * Parse splits the text into lines and words and checks every step's form before anything is
 * played; Read does the same for a file. Play then carries the steps out in order, advancing the
 * game through the caller's `player.frame` and taking pictures through `player.picture`, and stops
 * at the first step that fails. Each step keeps its line number, so that errors found while
 * playing can name the line as parse errors do.
 */
#include "app/InputScript.h"

#include <charconv>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>

#include "app/bot/BotRules.h"
#include "app/bot/MissionBot.h"
#include "game/LevelData.h"
#include "game/MyGameManager.h"
#include "game/StoredKeys.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/input/InputSystem.h"
#include "platform/input/ScriptedInputSource.h"
#include "platform/services/Screen.h"
#include "platform/storage/StoredSettings.h"
#include "platform/ui/RectTransform.h"

namespace vantage {

namespace {

// A fraction of the screen. strtof, not from_chars: the browser build's C++ library reads no floats with it.
bool ReadFraction(const std::string& word, float& out) {
    // The range test is written as a negated "inside" so that NaN, which strtof accepts as a word
    // and which fails every comparison, is refused too. An empty word would pass as 0, but the
    // words come from stream extraction, which yields none.
    char* end = nullptr;
    const float value = std::strtof(word.c_str(), &end);
    if (end != word.c_str() + word.size() || !(value >= 0.0f && value <= 1.0f)) {
        return false;
    }
    out = value;
    return true;
}

bool ReadFrames(const std::string& word, int& out) {
    int value = 0;
    const auto [end, problem] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (problem != std::errc() || end != word.data() + word.size() || value < 1 || value > 1000000) {
        return false;
    }
    out = value;
    return true;
}

std::string AtLine(int line) {
    return std::string("line ") + std::to_string(line) + ": ";
}

// Looks the object up afresh at each call, because the frames played in between may create, hide
// or destroy it. An object that exists under a hidden parent counts as not shown.
GameObject* FindShown(Engine& engine, const std::string& path) {
    GameObject* found = engine.Scenes().ActiveScene().Find(path);
    return found != nullptr && found->ActiveInHierarchy() ? found : nullptr;
}

// Plays frames until the object is shown; false when InputScript::kWaitFrames pass first.
bool FramesUntilShown(Engine& engine, const std::string& path, const std::function<void()>& frame) {
    // The look comes before the frame, so an object already shown costs no frame.
    for (int played = 0; played < InputScript::kWaitFrames; ++played) {
        if (FindShown(engine, path) != nullptr) {
            return true;
        }
        frame();
    }
    // One more look, for an object that appeared in the very last frame.
    return FindShown(engine, path) != nullptr;
}

}  // namespace

std::optional<InputScript> InputScript::Parse(const std::string& text, std::string& error) {
    InputScript script;
    std::istringstream lines(text);
    std::string content;
    // Blank lines and comments are counted too, so the number matches what an editor shows.
    for (int number = 1; std::getline(lines, content); ++number) {
        std::istringstream words(content);
        std::vector<std::string> parts;
        for (std::string word; words >> word;) {
            parts.push_back(word);
        }
        // The test for an empty line comes first, since parts[0] does not exist there. `#` starts
        // a comment only as the line's first character after spaces; in `frames 5 # pause` it
        // counts as a further argument and the step is refused.
        if (parts.empty() || parts[0][0] == '#') {
            continue;
        }
        InputStep step;
        step.line = number;
        const std::string& command = parts[0];
        const std::size_t arguments = parts.size() - 1;
        auto wrong = [&](const char* takes) {
            error = AtLine(number) + command + " takes " + takes;
            return std::nullopt;
        };
        if (command == "wait" || command == "tap" || command == "shot" || command == "play") {
            // Words are split at white space, so a path or file name containing a space arrives as
            // two arguments and is refused.
            if (arguments != 1) {
                return wrong(command == "shot" ? "one file" : "one object path");
            }
            step.kind = command == "wait"   ? InputStep::Kind::Wait
                        : command == "tap"  ? InputStep::Kind::Tap
                        : command == "play" ? InputStep::Kind::Play
                                            : InputStep::Kind::Shot;
            step.argument = parts[1];
        } else if (command == "frames") {
            if (arguments != 1 || !ReadFrames(parts[1], step.frames)) {
                return wrong("a whole number of frames from 1 to 1000000");
            }
            step.kind = InputStep::Kind::Frames;
        } else if (command == "press" || command == "move") {
            if (arguments != 2 || !ReadFraction(parts[1], step.at.x) || !ReadFraction(parts[2], step.at.y)) {
                return wrong("x and y, fractions of the screen from 0 to 1");
            }
            step.kind = command == "press" ? InputStep::Kind::Press : InputStep::Kind::Move;
        } else if (command == "release") {
            if (arguments != 0) {
                return wrong("nothing");
            }
            step.kind = InputStep::Kind::Release;
        } else {
            error = AtLine(number) + "\"" + command +
                    "\" is no step (wait, frames, tap, press, move, release, shot, play)";
            return std::nullopt;
        }
        script.steps_.push_back(std::move(step));
    }
    return script;
}

std::optional<InputScript> InputScript::Read(const std::filesystem::path& file, std::string& error) {
    std::ifstream in(file);
    if (!in) {
        error = file.string() + " cannot be read";
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    std::optional<InputScript> script = Parse(text.str(), error);
    if (!script) {
        error = file.string() + ", " + error;
    }
    return script;
}

bool InputScript::Play(Engine& engine, const Player& player, std::string& error) const {
    // The script's finger takes the place of the mouse, so that nothing else touches the game.
    auto owned = std::make_unique<ScriptedInputSource>();
    // The reference is taken before the move, because InputSystem owns the source from the next
    // line on. It stays usable only while that source remains installed, so nothing may replace it
    // while the script plays.
    ScriptedInputSource& input = *owned;
    engine.Get<InputSystem>().SetSource(std::move(owned));
    // The screen's size is read at each use, so a resize between steps is followed. On a 1280x720
    // screen, `press 0.5 0.25` lands at (640, 180), counted from the lower left.
    const auto screenPoint = [](glm::vec2 fraction) {
        return fraction *
               glm::vec2(static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height()));
    };
    for (const InputStep& step : steps_) {
        switch (step.kind) {
            case InputStep::Kind::Wait:
                if (!FramesUntilShown(engine, step.argument, [&] { player.frame(kFrameTime); })) {
                    error = AtLine(step.line) + step.argument + " was not shown within " +
                            std::to_string(kWaitFrames) + " frames";
                    return false;
                }
                break;
            case InputStep::Kind::Frames:
                for (int i = 0; i < step.frames; ++i) {
                    player.frame(kFrameTime);
                }
                break;
            case InputStep::Kind::Tap: {
                // A tap does not wait: the object must be shown already, so a script puts a `wait`
                // before it when a panel still has to open.
                GameObject* target = FindShown(engine, step.argument);
                Ref<RectTransform> rect = target != nullptr ? target->GetComponent<RectTransform>() : nullptr;
                if (!rect) {
                    error = AtLine(step.line) + step.argument + " is no UI object shown to tap";
                    return false;
                }
                // The press and the release are queued for two successive frames, which is why two
                // are played: within a single frame the game could miss the tap.
                input.Press(rect->ScreenRect().Center()).NextFrame().Release();
                player.frame(kFrameTime);
                player.frame(kFrameTime);
                break;
            }
            // The finger stays down after this step until a `release`, so a drag is written as
            // press, one or more moves, release. Each of the three plays one frame, letting the
            // game see every position before the next.
            case InputStep::Kind::Press:
                input.Press(screenPoint(step.at));
                player.frame(kFrameTime);
                break;
            case InputStep::Kind::Move:
                input.MoveTo(screenPoint(step.at));
                player.frame(kFrameTime);
                break;
            case InputStep::Kind::Release:
                input.Release();
                player.frame(kFrameTime);
                break;
            case InputStep::Kind::Play: {
                MyGameManager* manager = MyGameManager::Instance.Get();
                // The order matters: each test guards the pointer that the next one uses.
                if (manager == nullptr || !manager->LD || !manager->Gp_Panel->ActiveInHierarchy()) {
                    error = AtLine(step.line) + "play needs a mission in play";
                    return false;
                }
                // The bot is given the script's own input source, so its touches reach the game by
                // the same way as the steps do. Its rules follow the stored current mission, 0
                // when none is stored, and the level's number of enemies.
                MissionBot bot(input,
                               BotRules::ForMission(StoredSettings::GetInt(StoredKeys::kCurrentMission, 0),
                                                    manager->LD->NoOfEnemy),
                               1, MissionBot::Skill{});
                // The bot thinks before each frame, so that the frame already sees the input it
                // chose. Play ends when the named object is shown, for example a panel that opens
                // at the mission's end, and fails after the same limit as `wait`.
                if (!FramesUntilShown(engine, step.argument, [&] {
                        bot.Think(kFrameTime);
                        player.frame(kFrameTime);
                    })) {
                    error = AtLine(step.line) + step.argument + " was not shown within " +
                            std::to_string(kWaitFrames) + " frames of play";
                    return false;
                }
                break;
            }
            case InputStep::Kind::Shot:
                // No frame is played here, so the picture belongs to the state that the steps
                // before it left.
                if (!player.picture(step.argument)) {
                    error = AtLine(step.line) + "the picture could not be written to " + step.argument;
                    return false;
                }
                break;
        }
    }
    return true;
}

}  // namespace vantage
