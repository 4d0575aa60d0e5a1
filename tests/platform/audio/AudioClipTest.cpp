/*
 * Checks how audio clips are made, either synthesised from a JSON recipe or read from 16-bit PCM
 * WAV data, and that bad input is refused with a message naming the problem. Small helpers prepare
 * the input: one defines a clip and makes its samples at once, one turns a refusal into text, and
 * one lays out a WAV image in memory from a spec whose fields can be spoiled singly. The parser
 * tests use those images directly, while the file tests write them to temporary folders and load
 * them by path.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/audio/AudioClip.h"
#include "platform/audio/WavReader.h"
#include "platform/core/Engine.h"
#include "platform/data/AssetRegistry.h"
#include "support/TempFolder.h"

using namespace vantage;
using nlohmann::json;

namespace {

// Defining a recipe leaves the samples field empty, so Samples() is called here for the tests that
// read the field directly.
std::unique_ptr<AudioClip> Synth(const json& definition) {
    auto clip = AudioClip::Define("x", definition, {});
    clip->Samples();
    return clip;
}

// Gives the text of the LoadError, or a fixed string if the definition was accepted, so a refusal
// that fails to happen shows up as a failed text match. Other exception types pass through and
// fail the test.
std::string DefineError(const json& definition, const std::filesystem::path& folder = {}) {
    try {
        AudioClip::Define("x", definition, folder);
    } catch (const LoadError& error) {
        return error.what();
    }
    return "(no error)";
}

int ZeroCrossings(const std::vector<float>& s, std::size_t from, std::size_t to) {
    int crossings = 0;
    for (std::size_t i = from + 1; i < to; ++i) {
        crossings += (s[i - 1] < 0.0f) != (s[i] < 0.0f) ? 1 : 0;
    }
    return crossings;
}

float Peak(const std::vector<float>& s) {
    float peak = 0.0f;
    for (float v : s) {
        peak = std::max(peak, std::abs(v));
    }
    return peak;
}

// The fields of a WAV file's header, each of which a test may spoil.
struct WavSpec {
    const char* riff = "RIFF";
    const char* wave = "WAVE";
    int formatTag = 1;
    int channels = 1;
    std::uint32_t rate = 8000;
    int bits = 16;
    int blockAlign = -1;  // -1: channels * 2
    std::vector<std::int16_t> samples;
    bool fmtChunk = true;
    // Moves the data chunk ahead of "fmt "; it is then written even if dataChunk is false.
    bool dataFirst = false;
    bool dataChunk = true;
    std::uint32_t extraDataBytes = 0;  // added to the data chunk's declared size
    bool oddByte = false;              // one byte more of data than whole frames
};

// WAV numbers are little-endian, so the low byte goes first: 0x1234 is stored as 34 12. The masks
// keep the two's complement bits of a negative sample, so -1 becomes ff ff.
void Put16(std::vector<std::uint8_t>& b, int v) {
    b.push_back(static_cast<std::uint8_t>(v & 0xff));
    b.push_back(static_cast<std::uint8_t>((v >> 8) & 0xff));
}
void Put32(std::vector<std::uint8_t>& b, std::uint32_t v) {
    Put16(b, static_cast<int>(v & 0xffff));
    Put16(b, static_cast<int>(v >> 16));
}
// Copies exactly four characters, so a tag may not be shorter; this is why "fmt " carries its
// trailing space.
void PutTag(std::vector<std::uint8_t>& b, const char* tag) {
    b.insert(b.end(), tag, tag + 4);
}

// Builds each chunk as a byte vector of its own and joins them in the order the spec asks for,
// normally "fmt ", LIST, data. Leaving one out or moving it therefore doesn't disturb the bytes of
// the others.
std::vector<std::uint8_t> Wav(const WavSpec& spec) {
    // The default assumes 16-bit samples: 2 bytes for mono, 4 for stereo. With zero channels it
    // would come to 0, so that case passes a block size of its own.
    const int blockAlign = spec.blockAlign < 0 ? spec.channels * 2 : spec.blockAlign;
    std::vector<std::uint8_t> fmt;
    PutTag(fmt, "fmt ");
    Put32(fmt, 16);
    Put16(fmt, spec.formatTag);
    Put16(fmt, spec.channels);
    Put32(fmt, spec.rate);
    // Bytes per second, which is frames per second times frame size: 8000 Hz mono gives 16000.
    Put32(fmt, spec.rate * static_cast<std::uint32_t>(blockAlign));
    Put16(fmt, blockAlign);
    Put16(fmt, spec.bits);
    // A chunk of odd size before the samples, so its pad byte must be skipped.
    std::vector<std::uint8_t> list;
    PutTag(list, "LIST");
    // The size counts the three letters only. RIFF chunks are padded to an even length, hence the
    // fourth byte, which the size leaves out.
    Put32(list, 3);
    list.insert(list.end(), {'a', 'b', 'c', 0});
    std::vector<std::uint8_t> data;
    PutTag(data, "data");
    const auto dataBytes = static_cast<std::uint32_t>(spec.samples.size() * 2 + (spec.oddByte ? 1 : 0));
    // Only the declared size grows, not the data: four samples with 100 extra declare 108 bytes
    // while 8 follow.
    Put32(data, dataBytes + spec.extraDataBytes);
    for (std::int16_t s : spec.samples) {
        Put16(data, s);
    }
    // This byte is already counted in dataBytes, so four mono samples declare 9 bytes: four whole
    // frames and one byte left over.
    if (spec.oddByte) {
        data.push_back(0);
    }
    std::vector<std::uint8_t> body;
    PutTag(body, spec.wave);
    if (spec.dataFirst) {
        body.insert(body.end(), data.begin(), data.end());
    }
    if (spec.fmtChunk) {
        body.insert(body.end(), fmt.begin(), fmt.end());
    }
    body.insert(body.end(), list.begin(), list.end());
    if (spec.dataChunk && !spec.dataFirst) {
        body.insert(body.end(), data.begin(), data.end());
    }
    std::vector<std::uint8_t> file;
    PutTag(file, spec.riff);
    // The RIFF size covers what follows its own eight bytes, and the body begins with the WAVE
    // tag, so the tag is included.
    Put32(file, static_cast<std::uint32_t>(body.size()));
    file.insert(file.end(), body.begin(), body.end());
    return file;
}

void WriteFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
    // An ofstream does not create folders; without this it would fail to open and the write would
    // be lost silently.
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

TEST(ClipSynth, RecipesGiveTheirLengthAtTheirRateWithinTheirVolume) {
    struct Case {
        json definition;
        std::size_t samples;
        int rate;
        float volume;
    };
    // The sample count is length times rate, so 0.5 s at 8000 Hz gives 4000. Cases that leave
    // parameters out pin the defaults: the square tone gives 22050 samples at 44100 Hz, or 0.5 s,
    // and the click gives 882, or 0.02 s. Where no volume is given, the limit is 0.5.
    const Case cases[] = {
        {{{"synth", "tone"}, {"length", 0.5}, {"rate", 8000}}, 4000, 8000, 0.5f},
        {{{"synth", "tone"}, {"wave", "square"}, {"volume", 0.25}, {"frequency", 100}}, 22050, 44100, 0.25f},
        {{{"synth", "noise_burst"}, {"length", 0.1}, {"rate", 8000}, {"volume", 1.0}}, 800, 8000, 1.0f},
        {{{"synth", "click"}}, 882, 44100, 0.5f},
        {{{"synth", "sweep"}, {"length", 0.25}, {"rate", 16000}, {"wave", "saw"}}, 4000, 16000, 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.definition.dump());
        const auto clip = Synth(c.definition);
        EXPECT_EQ(clip->name, "x");
        EXPECT_EQ(clip->sampleRate, c.rate);
        EXPECT_EQ(clip->samples.size(), c.samples);
        EXPECT_NEAR(clip->Length(), static_cast<float>(c.samples) / static_cast<float>(c.rate), 1e-6f);
        EXPECT_LE(Peak(clip->samples), c.volume + 1e-6f);
        // A clip of pure silence would pass the upper limit, so some sound is required as well.
        EXPECT_GT(Peak(clip->samples), 0.0f);
        // Every recipe fades out to silence at its end.
        EXPECT_NEAR(clip->samples.back(), 0.0f, 0.02f);
    }
}

TEST(ClipSynth, ToneAndSweepSoundAtTheirFrequencies) {
    const auto tone = Synth({{"synth", "tone"}, {"frequency", 440}, {"length", 1.0}, {"rate", 8000}});
    // Two zero crossings per cycle.
    EXPECT_NEAR(ZeroCrossings(tone->samples, 0, tone->samples.size()), 880, 3);

    const auto sweep =
        Synth({{"synth", "sweep"}, {"from", 800}, {"to", 200}, {"length", 1.0}, {"rate", 8000}});
    // A tenth of the 8000 samples lasts 0.1 s, and each cycle crosses zero twice, so a window
    // holds about 0.2 times its mean frequency in crossings: 746 Hz gives 149 and 214 Hz gives 43.
    const std::size_t tenth = sweep->samples.size() / 10;
    const int early = ZeroCrossings(sweep->samples, 0, tenth);
    const int late = ZeroCrossings(sweep->samples, sweep->samples.size() - tenth, sweep->samples.size());
    // Gliding evenly in pitch from 800 Hz to 200 Hz: about 746 Hz over the first tenth, 214 Hz over the last.
    EXPECT_NEAR(early, 149, 4);
    EXPECT_NEAR(late, 43, 4);
}

TEST(ClipSynth, NoiseFollowsItsSeedAndDecays) {
    const json burst = {{"synth", "noise_burst"}, {"length", 0.5}, {"rate", 8000}, {"decay", 8}, {"seed", 7}};
    json other = burst;
    other["seed"] = 8;
    // Two clips made separately are compared exactly: the noise must repeat for the same
    // definition, and differ when the seed alone changes.
    EXPECT_EQ(Synth(burst)->samples, Synth(burst)->samples);
    EXPECT_NE(Synth(burst)->samples, Synth(other)->samples);

    const auto clip = Synth(burst);
    const std::size_t quarter = clip->samples.size() / 4;
    // Sums the squared samples of one quarter of the clip, 1000 of its 4000. Squaring keeps
    // positive and negative samples from cancelling out.
    auto energy = [&](std::size_t from) {
        double sum = 0.0;
        for (std::size_t i = from; i < from + quarter; ++i) {
            sum += clip->samples[i] * clip->samples[i];
        }
        return sum;
    };
    // e^(-8 t): the last quarter is far quieter than the first.
    EXPECT_LT(energy(3 * quarter), energy(0) * 0.05);
}

TEST(ClipSynth, MakesItsSamplesWhenFirstAskedAndKeepsThem) {
    const auto clip = AudioClip::Define("x", {{"synth", "tone"}, {"length", 0.5}, {"rate", 8000}}, {});
    EXPECT_TRUE(clip->samples.empty());
    // The length is known while there are still no samples to count, and must not change once they
    // are made.
    EXPECT_FLOAT_EQ(clip->Length(), 0.5f);
    const std::vector<float>& first = clip->Samples();
    EXPECT_EQ(first.size(), 4000u);
    // Comparing addresses shows that the second call hands back the stored vector and not a fresh
    // copy.
    EXPECT_EQ(&clip->Samples(), &first);
    EXPECT_FLOAT_EQ(clip->Length(), 0.5f);
    // The sine made by recurrence matches the library's within a 16-bit step.
    const float attack = 0.005f * 8000;
    // All three indexes lie past the attack of 0.005 * 8000 = 40 samples, so the expected gain is
    // 1 for each. They also stay clear of the clip's end at 4000, because the expected value has
    // no term for the closing fade.
    for (std::size_t i : {50, 1000, 2345}) {
        const float t = static_cast<float>(i) / 8000.0f;
        const float expected =
            0.5f * std::sin(2.0f * 3.14159265f * 440.0f * t) * (i < attack ? i / attack : 1.0f);
        EXPECT_NEAR(first[i], expected, 1.0f / 32768.0f) << i;
    }
}

TEST(ClipSynth, RefusesBadDefinitionsNamingTheClipAndTheProblem) {
    struct Case {
        json definition;
        const char* problem;
    };
    // The upper limit for "frequency" is half the sample rate: 22050 at the default 44100 Hz, but
    // 4000 when the rate is 8000. That is why 5000 is refused only together with the lower rate.
    const Case cases[] = {
        {json::object(), "expected {\"synth\""},
        {{{"synth", "tone"}, {"file", "a.wav"}}, "expected {\"synth\""},
        {{{"synth", "laser"}}, "unknown recipe \"laser\""},
        {{{"synth", 3}}, "unknown recipe 3"},
        {{{"synth", "tone"}, {"pitch", 2}}, "recipe \"tone\" has no parameter \"pitch\""},
        {{{"synth", "click"}, {"wave", "sine"}}, "recipe \"click\" has no parameter \"wave\""},
        {{{"synth", "tone"}, {"frequency", -5}}, "\"frequency\" must be a number from 1 to 22050, got -5"},
        {{{"synth", "tone"}, {"frequency", 5000}, {"rate", 8000}},
         "\"frequency\" must be a number from 1 to 4000"},
        {{{"synth", "tone"}, {"frequency", "high"}}, "\"frequency\" must be a number"},
        {{{"synth", "tone"}, {"length", 0}}, "\"length\" must be a number from 0.001 to 300"},
        {{{"synth", "tone"}, {"volume", 1.5}}, "\"volume\" must be a number from 0 to 1"},
        {{{"synth", "tone"}, {"rate", 44100.5}}, "\"rate\" must be a whole number from 8000 to 48000"},
        {{{"synth", "tone"}, {"wave", "pulse"}}, "\"wave\" must be"},
        {{{"synth", "noise_burst"}, {"seed", -1}}, "\"seed\" must be a whole number"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.definition.dump());
        const std::string error = DefineError(c.definition);
        // A reverse search from position 0 can match only at the very start, so this tests for a
        // prefix.
        EXPECT_EQ(error.rfind("clip \"x\": ", 0), 0u) << error;
        EXPECT_NE(error.find(c.problem), std::string::npos) << error;
    }
}

TEST(WavReader, ReadsSixteenBitSamplesAndMixesChannelsDown) {
    WavSpec mono;
    mono.samples = {0, 16384, -16384, 32767, -32768};
    const auto clip = WavReader::Parse("shot", Wav(mono));
    EXPECT_EQ(clip->name, "shot");
    EXPECT_EQ(clip->sampleRate, 8000);
    ASSERT_EQ(clip->samples.size(), 5u);
    EXPECT_FLOAT_EQ(clip->samples[1], 0.5f);
    EXPECT_FLOAT_EQ(clip->samples[2], -0.5f);
    // Full scale is 32768, so the largest positive sample comes to 0.99997, just under 1, while
    // -32768 comes to exactly -1.
    EXPECT_NEAR(clip->samples[3], 1.0f, 1e-4f);
    EXPECT_FLOAT_EQ(clip->samples[4], -1.0f);

    WavSpec stereo;
    stereo.channels = 2;
    stereo.rate = 22050;
    // Left and right alternate, which makes two frames: 16384 with -16384 averages to 0, and 16384
    // with 16384 to 0.5.
    stereo.samples = {16384, -16384, 16384, 16384};
    const auto mixed = WavReader::Parse("stereo", Wav(stereo));
    ASSERT_EQ(mixed->samples.size(), 2u);
    EXPECT_FLOAT_EQ(mixed->samples[0], 0.0f);
    EXPECT_FLOAT_EQ(mixed->samples[1], 0.5f);
    EXPECT_NEAR(mixed->Length(), 2.0f / 22050.0f, 1e-9f);
}

TEST(WavReader, RefusesBadFilesSayingWhy) {
    struct Case {
        const char* what;
        WavSpec spec;
        const char* problem;
    };
    const std::vector<std::int16_t> some = {1, 2, 3, 4};
    // Each entry has one thing wrong with it. A missing "fmt " and a late one share a message,
    // since in both the reader meets "data" first. In the half-frame case, three samples take 6
    // bytes where a stereo frame takes 4, so the second frame is cut short.
    const Case cases[] = {
        {"not RIFF", {.riff = "RIFX", .samples = some}, "not a WAV file"},
        {"not WAVE", {.wave = "AVI ", .samples = some}, "not a WAV file"},
        {"float samples", {.formatTag = 3, .samples = some}, "not plain PCM (format tag 3)"},
        {"8-bit samples", {.bits = 8, .blockAlign = 2, .samples = some}, "8-bit samples"},
        {"no channels", {.channels = 0, .blockAlign = 2, .samples = some}, "0 channels"},
        {"rate zero", {.rate = 0, .samples = some}, "sample rate 0 Hz"},
        {"block size off", {.blockAlign = 4, .samples = some}, "block size"},
        {"no fmt", {.samples = some, .fmtChunk = false}, "\"data\" comes before \"fmt \""},
        {"data first", {.samples = some, .dataFirst = true}, "\"data\" comes before \"fmt \""},
        {"no data", {.samples = some, .dataChunk = false}, "no \"data\" chunk"},
        {"truncated", {.samples = some, .extraDataBytes = 100}, "chunk \"data\" runs past the end"},
        {"half a frame", {.channels = 2, .samples = {1, 2, 3}}, "ends inside a sample frame"},
        {"odd byte", {.samples = some, .oddByte = true}, "ends inside a sample frame"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            WavReader::Parse("x", Wav(c.spec));
            // Reached only if Parse did not throw. It records the failure without leaving the
            // loop, so the remaining cases still run.
            ADD_FAILURE() << "accepted";
        } catch (const LoadError& error) {
            EXPECT_NE(std::string(error.what()).find(c.problem), std::string::npos) << error.what();
        }
    }
    // The input stops right after the first tag, before any size or WAVE tag, and must be refused
    // as well.
    const std::vector<std::uint8_t> tiny = {'R', 'I', 'F', 'F'};
    EXPECT_THROW(WavReader::Parse("x", tiny), LoadError);
}

// Gives each test a content folder with a valid WAV in it, and a second folder outside it whose
// WAV can be reached through a symbolic link. The registry is pointed at the content folder.
class ClipFile : public ::testing::Test {
protected:
    ClipFile() {
        WavSpec spec;
        // At the spec's default rate of 8000 Hz, 800 samples make a clip of 0.1 s.
        spec.samples = std::vector<std::int16_t>(800, 1000);
        WriteFile(content_.Path() / "sounds" / "shot.wav", Wav(spec));
        WriteFile(outside_.Path() / "secret.wav", Wav(spec));
        // The link itself lies inside the content folder and only its target is outside, so
        // looking at the written path alone would not reveal it.
        std::filesystem::create_symlink(outside_.Path() / "secret.wav",
                                        content_.Path() / "sounds" / "link.wav");
        assets_.SetContentFolder(content_.Path());
    }

    // Members are destroyed in reverse order, so both folders outlive the engine declared after
    // them.
    test::TempFolder content_;
    test::TempFolder outside_;
    Engine engine_;
    // Refers into engine_, so it has to be declared after it.
    AssetRegistry& assets_ = engine_.Get<AssetRegistry>();
};

TEST_F(ClipFile, ReadsAWavInsideTheContentFolderAsAClipAsset) {
    assets_.Define("clip", "shot", {{"file", "sounds/shot.wav"}});
    const Asset<AudioClip> shot = assets_.Resolve<AudioClip>("clip:shot");
    EXPECT_EQ(shot->name, "shot");
    EXPECT_FLOAT_EQ(shot->Length(), 0.1f);
}

TEST_F(ClipFile, RefusesPathsThatLeaveTheContentFolderOrDoNotFit) {
    struct Case {
        std::string path;
        const char* problem;
    };
    // The outside WAV is a valid file, so the entries that lead to it can fail only because of
    // their path. The last entry keeps to the path rules and fails later, when the file is read.
    const Case cases[] = {
        {(outside_.Path() / "secret.wav").string(), "is absolute"},
        {"/etc/passwd", "is absolute"},
        {"../secret.wav", "climbs out with \"..\""},
        {"sounds/../../secret.wav", "climbs out with \"..\""},
        {"sounds\\shot.wav", "contains a backslash"},
        {"sounds/shot.wav\n", "contains a control character"},
        {"", "is empty"},
        {"sounds/link.wav", "leads out of the content folder"},
        {"sounds/missing.wav", "\"sounds/missing.wav\": cannot read"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const std::string error = DefineError({{"file", c.path}}, content_.Path());
        EXPECT_NE(error.find(c.problem), std::string::npos) << error;
    }
    // Here DefineError is called without its folder argument, and a path that is otherwise good
    // must still be refused.
    EXPECT_NE(DefineError({{"file", "sounds/shot.wav"}}).find("no content folder is set"), std::string::npos);
    EXPECT_NE(
        DefineError({{"file", "sounds/shot.wav"}, {"volume", 1}}, content_.Path()).find("only \"file\""),
        std::string::npos);
}

TEST_F(ClipFile, NamesTheFileWhenItIsNotAWav) {
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before it is read back.
    std::ofstream(content_.Path() / "sounds" / "notes.wav") << "hello";
    const std::string error = DefineError({{"file", "sounds/notes.wav"}}, content_.Path());
    // The whole message is compared: the clip's name, then the path as the definition wrote it,
    // then the reader's reason.
    EXPECT_EQ(error, "clip \"x\": \"sounds/notes.wav\": not a WAV file (no RIFF/WAVE header)");
}

}  // namespace
