/*
 * Checks reads, writes and refusals of keyed settings, mostly through the static StoredSettings
 * calls and once on the SettingsStore taken from an engine. The static calls are given no engine,
 * so a SceneHarness has to exist before the first one, and the innermost live harness decides
 * which values they see. Refused writes are judged twice: by the value that remains and by the
 * lines the harness logged.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/storage/SettingsStore.h"
#include "platform/storage/StoredSettings.h"
#include "support/SceneHarness.h"

using namespace vantage;

TEST(StoredSettings, ReadsNameTheirDefaultAndKeepTheTypeOfEachKey) {
    test::SceneHarness harness;
    EXPECT_EQ(StoredSettings::GetInt("TotalCash", 10), 10);
    EXPECT_EQ(StoredSettings::GetFloat("MusicCheck", 0.1f), 0.1f);
    EXPECT_EQ(StoredSettings::GetString("Record", "none"), "none");
    EXPECT_FALSE(StoredSettings::HasKey("TotalCash"));

    StoredSettings::SetInt("TotalCash", 60);
    StoredSettings::SetFloat("SoundCheck", 0.25f);
    StoredSettings::SetString("Record", "day 3");

    EXPECT_EQ(StoredSettings::GetInt("TotalCash", 10), 60);
    EXPECT_TRUE(StoredSettings::HasKey("TotalCash"));
    // Keys are case-sensitive, so "totalcash" is a separate key that was never written.
    EXPECT_EQ(StoredSettings::GetInt("totalcash", 10), 10);
    EXPECT_FALSE(StoredSettings::HasKey("totalcash"));
    // Read as another type: the default, while the value stays.
    EXPECT_EQ(StoredSettings::GetFloat("TotalCash", 1.5f), 1.5f);
    EXPECT_EQ(StoredSettings::GetString("TotalCash", "x"), "x");
    EXPECT_EQ(StoredSettings::GetInt("SoundCheck", 7), 7);
    EXPECT_EQ(StoredSettings::GetInt("Record", 7), 7);
    EXPECT_EQ(StoredSettings::GetFloat("SoundCheck", 1.0f), 0.25f);
    EXPECT_EQ(StoredSettings::GetString("Record", ""), "day 3");

    // Written as another type: the key takes the new type.
    StoredSettings::SetFloat("TotalCash", 2.5f);
    EXPECT_EQ(StoredSettings::GetInt("TotalCash", 10), 10);
    EXPECT_EQ(StoredSettings::GetFloat("TotalCash", 0.0f), 2.5f);

    // Neither reading a key as another type nor changing its type counts as a problem worth
    // logging.
    EXPECT_EQ(harness.LogLines().size(), 0u);
}

TEST(StoredSettings, EachEngineHasItsOwnStore) {
    test::SceneHarness first;
    StoredSettings::SetInt("Vib", 0);
    {
        test::SceneHarness second;
        EXPECT_EQ(StoredSettings::GetInt("Vib", 1), 1);
    }
    // With the inner harness gone, the static calls answer from the first one again: its stored 0,
    // not the default 1.
    EXPECT_EQ(StoredSettings::GetInt("Vib", 1), 0);
}

TEST(StoredSettings, ValuesNoFileCanHoldAreRefusedAndTheOldValueStays) {
    test::SceneHarness harness;
    StoredSettings::SetFloat("SoundCheck", 0.5f);
    StoredSettings::SetString("Name", "Ada");
    StoredSettings::SetFloat("SoundCheck", std::numeric_limits<float>::quiet_NaN());
    StoredSettings::SetFloat("SoundCheck", std::numeric_limits<float>::infinity());
    StoredSettings::SetString("Name", "\xff\xfe");
    StoredSettings::SetString("Name", "\xed\xa0\x80");  // a UTF-16 surrogate
    StoredSettings::SetInt("Bad\xc0\x80", 1);           // an overlong NUL

    EXPECT_EQ(StoredSettings::GetFloat("SoundCheck", 1.0f), 0.5f);
    EXPECT_EQ(StoredSettings::GetString("Name", ""), "Ada");
    EXPECT_FALSE(StoredSettings::HasKey("Bad\xc0\x80"));
    // Two floats, two names and one bad key make five refusals, each logged once.
    EXPECT_EQ(harness.CountLog("not set"), 5);
    EXPECT_EQ(harness.CountLog("\"SoundCheck\" not set: the value is not a finite number"), 2);
    EXPECT_EQ(harness.CountLog("its key is not UTF-8"), 1);
}

TEST(StoredSettings, NegativeZeroIsAValueOfItsOwn) {
    test::SceneHarness harness;
    SettingsStore& store = harness.GetEngine().Get<SettingsStore>();
    store.SetFloat("Offset", 0.0f);
    store.SetFloat("Offset", -0.0f);
    // 0.0f == -0.0f holds, so only the sign bit shows that the second write was kept and not
    // skipped as equal.
    EXPECT_TRUE(std::signbit(store.GetFloat("Offset", 1.0f)));
}
