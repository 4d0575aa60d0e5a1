/*
 * Sends presets through the static Haptics call and checks where they arrive: in the log under the
 * harness's default setup, then in a recording sink.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/services/Haptics.h"
#include "platform/services/RecordingHapticsSink.h"
#include "support/SceneHarness.h"

using namespace vantage;

TEST(Haptics, PresetsReachTheInstalledSinkAndAreLoggedByDefault) {
    test::SceneHarness harness;
    Haptics::Play(HapticPreset::Success);
    EXPECT_EQ(harness.CountLog("haptic: success"), 1);

    // The service takes ownership of the sink, so the test keeps a reference to read the record.
    auto& recording =
        harness.GetEngine().Get<Haptics>().InstallSink(std::make_unique<RecordingHapticsSink>());
    Haptics::Play(HapticPreset::MediumImpact);
    Haptics::Play(HapticPreset::Warning);
    const std::vector<HapticPreset> expected = {HapticPreset::MediumImpact, HapticPreset::Warning};
    EXPECT_EQ(recording.Played(), expected);
}
