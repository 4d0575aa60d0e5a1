/*
 * Tests how settings survive on disk: saving, keeping the replaced file as a backup, falling back
 * to it when the main file is missing or damaged, and carrying on when a write fails. Some tests
 * build a SettingsStore and call Save themselves; others install one in the harness's engine,
 * change values through StoredSettings and let frames, pauses or shutdown trigger the write.
 * Contents decodes a file directly, so the state on disk is judged apart from the store's own
 * recovery.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <memory>
#include <optional>
#include <string>

#include "platform/storage/SettingsCodec.h"
#include "platform/storage/SettingsFile.h"
#include "platform/storage/SettingsStore.h"
#include "platform/storage/StoredSettings.h"
#include "support/SceneHarness.h"
#include "support/TempFolder.h"

using namespace vantage;

namespace {

// A file that cannot be opened reads as an empty string, which Decode refuses, so Contents reports
// it as no good file.
std::string ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The temporary stream is destroyed at the end of the statement, so the bytes are flushed and the
// file closed before a caller reads it.
void WriteBytes(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// What a file holds, read without the store's fallbacks; empty when it is not a good file.
std::optional<SettingsTable> Contents(const std::filesystem::path& path) {
    SettingsTable table;
    std::string error;
    if (!SettingsCodec::Decode(ReadBytes(path), table, error)) {
        return std::nullopt;
    }
    return table;
}

// A save puts a new file in place instead of rewriting the old one, so a changed inode number
// reveals a write even if the contents are equal. 0 means that the file could not be examined.
ino_t Inode(const std::filesystem::path& path) {
    struct stat info {};
    return stat(path.c_str(), &info) == 0 ? info.st_ino : 0;
}

class SettingsFileTest : public ::testing::Test {
protected:
    // The engine owns the store, so frames, pauses and shutdown drive its saving without a call to
    // Save.
    SettingsStore& InstallStore() {
        return harness_->GetEngine().Install(std::make_unique<SettingsStore>(path_));
    }

    // Declared before the members whose initialisers use it, and so destroyed after them: the
    // folder still exists when the harness shuts down and its store may write.
    test::TempFolder folder_;
    std::filesystem::path path_ = folder_ / SettingsFile::kFileName;
    std::filesystem::path backup_ = folder_ / "settings.json.bak";
    // Optional so that a test can destroy the engine midway, which is how quitting is played out,
    // and then build a new one.
    std::optional<test::SceneHarness> harness_{std::in_place};
};

TEST_F(SettingsFileTest, EveryValueComesBackExactly) {
    {
        SettingsStore store(path_);
        store.SetInt("TotalCash", 2147483647);
        store.SetInt("Debt", -2147483647 - 1);
        store.SetInt("", 0);
        store.SetFloat("MusicCheck", 0.1f);
        store.SetFloat("Tiny", std::numeric_limits<float>::denorm_min());
        store.SetFloat("Huge", std::numeric_limits<float>::max());
        store.SetFloat("Minus zero", -0.0f);
        store.SetFloat("Odd", 123456.789f);
        store.SetString("Quoted \"key\"\\", "line\nbreak\ttab\x01\x1f end");
        store.SetString("\xd0\xba\xd0\xbb\xd1\x8e\xd1\x87", "\xf0\x9f\x8e\xaf target");
        store.SetString("Long", std::string(10000, 'x'));
        // The explicit length keeps the embedded zero byte; from the bare literal the string would
        // end after "a".
        store.SetString("Nul", std::string("a\0b", 3));
        ASSERT_TRUE(store.Save());
        SettingsStore reread(path_);
        EXPECT_EQ(reread.Table(), store.Table());
        // Three ints, five floats and four strings. The count catches an entry that is missing
        // from both tables, which the comparison above would not.
        EXPECT_EQ(reread.Table().Values().size(), 12u);
    }
    EXPECT_EQ(harness_->LogLines().size(), 0u);
}

// Written at the end of a frame that changed a value, at pause and at quit, and not before.
TEST_F(SettingsFileTest, WrittenAtFrameEndPauseAndQuit) {
    const std::pair<const char*, std::function<void()>> moments[] = {
        {"frame end", [&] { harness_->Step(); }},
        {"pause", [&] { harness_->GetEngine().Pause(); }},
        {"quit", [&] { harness_.reset(); }},
    };
    for (const auto& [name, moment] : moments) {
        // The previous moment left its file behind, and the check that nothing is written early
        // needs it gone.
        std::filesystem::remove(path_);
        // This also destroys the previous harness if it is still there. Its shutdown must not
        // bring the file back, since nothing changed after its last save.
        harness_.emplace();
        InstallStore();
        StoredSettings::SetInt("TotalCash", 60);
        EXPECT_FALSE(std::filesystem::exists(path_)) << name;
        moment();
        const std::optional<SettingsTable> stored = Contents(path_);
        ASSERT_TRUE(stored) << name;
        EXPECT_EQ(stored->GetInt("TotalCash", 10), 60) << name;
    }
}

TEST_F(SettingsFileTest, WrittenOnlyWhenAValueChanged) {
    InstallStore();
    StoredSettings::SetInt("TotalCash", 10);
    harness_->Step();
    const ino_t first = Inode(path_);
    ASSERT_NE(first, 0u);

    // Reads, rewriting the same value, frames and a pause leave the file alone.
    StoredSettings::GetInt("TotalCash", 10);
    StoredSettings::HasKey("Level1");
    StoredSettings::SetInt("TotalCash", 10);
    harness_->Step(30);
    harness_->GetEngine().Pause();
    EXPECT_EQ(Inode(path_), first);
    // The first save had no file to replace, so a backup here would give away a second write.
    EXPECT_FALSE(std::filesystem::exists(backup_));

    // Several changes in one frame: one write, and the file it replaced becomes the backup.
    StoredSettings::SetInt("TotalCash", 20);
    StoredSettings::SetInt("TotalCash", 30);
    StoredSettings::SetInt("Level1", 1);
    harness_->Step();
    EXPECT_NE(Inode(path_), first);
    // The same inode shows that the old file itself was kept, not a copy of its contents.
    EXPECT_EQ(Inode(backup_), first);
    EXPECT_EQ(Contents(path_)->GetInt("TotalCash", 0), 30);
    EXPECT_EQ(Contents(backup_)->GetInt("TotalCash", 0), 10);
    EXPECT_FALSE(std::filesystem::exists(folder_ / "settings.json.tmp"));
}

// The function receives the bytes of a good file and returns what is to be written in their place.
struct Damage {
    const char* name;
    std::function<std::string(const std::string&)> apply;
};

const Damage kDamages[] = {
    {"cut in half", [](const std::string& f) { return f.substr(0, f.size() / 2); }},
    {"cut before the end", [](const std::string& f) { return f.substr(0, f.size() - 1); }},
    {"empty", [](const std::string&) { return std::string(); }},
    {"zeroed blocks", [](const std::string& f) { return std::string(f.size(), '\0'); }},
    {"one digit changed",
     [](const std::string& f) {
         std::string d = f;
         // 222 becomes 922, which leaves the JSON well formed, so parsing alone would not reveal
         // the change.
         d[d.find("222")] = '9';
         return d;
     }},
    {"not settings at all", [](const std::string&) { return std::string("\x89PNG\r\n garbage {"); }},
    {"plain JSON without a checksum",
     [](const std::string&) { return std::string(R"({"settings":{"version":1,"ints":{"Round":5}}})"); }},
};

// A store whose file holds round 2 and whose backup holds round 1.
void WriteTwoRounds(const std::filesystem::path& path) {
    // The rounds are stored as 111 and 222, so the value read back tells which file it came from.
    // The second Save is what turns the first file into the backup.
    SettingsStore store(path);
    store.SetInt("Round", 111);
    store.SetString("Name", "first");
    store.Save();
    store.SetInt("Round", 222);
    store.SetString("Name", "second");
    store.Save();
}

TEST_F(SettingsFileTest, ADamagedFileIsNamedOnceAndTheBackupUsed) {
    for (const Damage& damage : kDamages) {
        // From the second case on, this starts with a damaged file and a backup holding 111. The
        // backup stays as it is and the file gets 222 again.
        WriteTwoRounds(path_);
        WriteBytes(path_, damage.apply(ReadBytes(path_)));
        // Rebuilding over the previous case's damaged file logs a line of its own, which must not
        // count here.
        harness_->ClearLog();

        SettingsStore store(path_);
        EXPECT_EQ(store.GetInt("Round", 0), 111) << damage.name;
        EXPECT_EQ(store.GetString("Name", ""), "first") << damage.name;
        // With a single line allowed, the damage and the switch to the backup have to be reported
        // together.
        ASSERT_EQ(harness_->LogLines().size(), 1u) << damage.name;
        EXPECT_EQ(harness_->CountLog(path_.string() + " is damaged"), 1) << damage.name;
        EXPECT_EQ(harness_->CountLog("using the backup " + backup_.string()), 1) << damage.name;
    }
}

TEST_F(SettingsFileTest, DefaultsWhenFileAndBackupAreBothBad) {
    WriteTwoRounds(path_);
    WriteBytes(path_, "{\"crc32\":\"00");
    // The backup exists but has no content, so the log calls it damaged (empty), not missing.
    WriteBytes(backup_, "");
    harness_->ClearLog();

    SettingsStore store(path_);
    EXPECT_TRUE(store.Table().IsEmpty());
    EXPECT_EQ(store.GetInt("Round", -1), -1);
    ASSERT_EQ(harness_->LogLines().size(), 1u);
    EXPECT_EQ(harness_->CountLog(path_.string() + " is damaged"), 1);
    EXPECT_EQ(
        harness_->CountLog("the backup " + backup_.string() + " is damaged (empty); using the defaults"), 1);
}

TEST_F(SettingsFileTest, MissingFilesAreAFreshInstallationOrTheBackupsTurn) {
    {
        // With neither file present there is nothing to warn about, so the store starts empty and
        // the log stays silent.
        SettingsStore fresh(path_);
        EXPECT_TRUE(fresh.Table().IsEmpty());
    }
    EXPECT_EQ(harness_->LogLines().size(), 0u);

    // Killed between keeping the backup and renaming the new file into place.
    WriteTwoRounds(path_);
    std::filesystem::remove(path_);
    SettingsStore store(path_);
    EXPECT_EQ(store.GetInt("Round", 0), 111);
    EXPECT_EQ(harness_->CountLog(path_.string() + " is missing; using the backup"), 1);
    EXPECT_EQ(harness_->LogLines().size(), 1u);
}

// The damaged file is replaced, not kept as the backup: the good backup stays until a good file exists.
TEST_F(SettingsFileTest, ADamagedFileNeverBecomesTheBackup) {
    WriteTwoRounds(path_);
    WriteBytes(path_, "damaged");
    {
        SettingsStore store(path_);
        store.SetInt("Round", 333);
        ASSERT_TRUE(store.Save());
        EXPECT_EQ(Contents(path_)->GetInt("Round", 0), 333);
        ASSERT_TRUE(Contents(backup_));
        EXPECT_EQ(Contents(backup_)->GetInt("Round", 0), 111);

        // Now the file being replaced is the good one with 333, so it becomes the backup and 111
        // is gone.
        store.SetInt("Round", 444);
        ASSERT_TRUE(store.Save());
        EXPECT_EQ(Contents(path_)->GetInt("Round", 0), 444);
        EXPECT_EQ(Contents(backup_)->GetInt("Round", 0), 333);
    }
}

// A write that fails is named once and tried again at the next change or pause, not every frame.
TEST_F(SettingsFileTest, AFailedWriteIsReportedAndRetried) {
    // Saving does not create the parent folder, so writes fail until the test makes it.
    const std::filesystem::path inMissingFolder = folder_ / "later" / SettingsFile::kFileName;
    harness_->GetEngine().Install(std::make_unique<SettingsStore>(inMissingFolder));
    StoredSettings::SetInt("TotalCash", 70);
    harness_->Step(10);
    EXPECT_EQ(harness_->CountLog("could not write"), 1);
    EXPECT_FALSE(std::filesystem::exists(inMissingFolder));

    std::filesystem::create_directory(folder_ / "later");
    // No value has changed since the failure, so a file appearing now shows that the change was
    // still pending.
    harness_->GetEngine().Pause();
    ASSERT_TRUE(Contents(inMissingFolder));
    EXPECT_EQ(Contents(inMissingFolder)->GetInt("TotalCash", 0), 70);
    EXPECT_EQ(harness_->CountLog("could not write"), 1);
}

// A folder where the backup goes costs the backup only; every save still lands, with one line a run.
TEST_F(SettingsFileTest, ABackupThatCannotBeKeptIsSkippedAndEverySaveLands) {
    WriteTwoRounds(path_);
    std::filesystem::remove(backup_);
    // A folder with something in it can neither be replaced by a rename nor removed by a plain
    // delete, so the backup step keeps failing.
    std::filesystem::create_directories(backup_ / "inside");
    harness_->ClearLog();
    {
        SettingsStore store(path_);
        for (const int round : {333, 444, 555}) {
            store.SetInt("Round", round);
            EXPECT_TRUE(store.Save()) << round;
            ASSERT_TRUE(Contents(path_)) << round;
            EXPECT_EQ(Contents(path_)->GetInt("Round", 0), round);
        }
    }
    // Three saves ran without a backup, yet the store reports it once.
    EXPECT_EQ(harness_->LogLines().size(), 1u);
    EXPECT_EQ(harness_->CountLog("could not keep " + path_.string() + " as the backup"), 1);
    EXPECT_TRUE(std::filesystem::is_directory(backup_ / "inside")) << "nothing of the player's is removed";
    EXPECT_FALSE(std::filesystem::exists(folder_ / "settings.json.tmp"));
}

// A folder in the file's place: the backup's values are played, the path is named once, the game goes on
// in memory and the good backup is kept.
TEST_F(SettingsFileTest, AFileThatCannotBeReplacedIsNamedOnceAndTheGameGoesOnInMemory) {
    WriteTwoRounds(path_);
    std::filesystem::remove(path_);
    // The same obstacle as for the backup, this time at the main path, so no save can land.
    std::filesystem::create_directories(path_ / "inside");
    harness_->ClearLog();
    InstallStore();
    // The folder counts as a damaged file, so loading falls back to the backup and its 111.
    EXPECT_EQ(StoredSettings::GetInt("Round", 0), 111);
    for (const int round : {333, 444, 555}) {
        StoredSettings::SetInt("Round", round);
        harness_->Step();
    }
    harness_->GetEngine().Pause();
    // The writes failed, but reads come from memory and give the last value set.
    EXPECT_EQ(StoredSettings::GetInt("Round", 0), 555);
    EXPECT_EQ(harness_->CountLog(path_.string() + " cannot be replaced"), 1);
    EXPECT_EQ(harness_->LogLines().size(), 2u) << "the damaged file's line and the one above";
    // Failed saves must leave the backup alone, as it is the one good copy on disk.
    EXPECT_EQ(Contents(backup_)->GetInt("Round", 0), 111);
    EXPECT_FALSE(std::filesystem::exists(folder_ / "settings.json.tmp"));
}

TEST_F(SettingsFileTest, AFileTooLargeToReadIsNeverWritten) {
    SettingsStore store(path_);
    store.SetInt("TotalCash", 80);
    ASSERT_TRUE(store.Save());
    // This string alone is as long as the limit, so the encoded file with its keys and punctuation
    // must exceed it.
    store.SetString("Huge", std::string(SettingsCodec::kMaxFileBytes, 'x'));
    EXPECT_FALSE(store.Save());
    EXPECT_EQ(harness_->CountLog("not saved"), 1);
    EXPECT_FALSE(Contents(path_)->HasKey("Huge"));
    // The refused save left the earlier file whole, so 80 is still on disk while the store in
    // memory also holds Huge.
    EXPECT_EQ(Contents(path_)->GetInt("TotalCash", 0), 80);
}

}  // namespace
