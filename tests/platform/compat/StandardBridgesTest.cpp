// What the browser build's bridging headers stand in for (<charconv>'s float conversions, <bit>'s bit_cast,
// <coroutine>): the standard's behaviour, checked against the standard library natively and against the
// bridges in the browser build's test program (tests/web/CMakeLists.txt).
#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <coroutine>
#include <cstdint>
#include <cstring>
#include <functional>
#include <random>
#include <string>
#include <system_error>

namespace {

// to_chars writes no terminating zero, so the string is cut at the returned pointer. 64 characters
// are ample for the shortest form of a float.
std::string Written(float value) {
    char text[64];
    const auto result = std::to_chars(text, text + sizeof text, value);
    EXPECT_EQ(result.ec, std::errc{});
    return std::string(text, result.ptr);
}

TEST(StandardBridges, FloatsAreWrittenInTheShortestTextThatReadsBack) {
    struct Case {
        float value;
        const char* text;
    };
    // The shorter of plain and exponent notation wins, and plain wins a tie: 0.001 and 1e-03 both
    // take five characters, so 0.001 is written, while 0.0001 takes six against five for 1e-04.
    const Case cases[] = {{0.25f, "0.25"},
                          {0.1f, "0.1"},
                          {1.0f / 3.0f, "0.33333334"},
                          {100.0f, "100"},
                          {0.001f, "0.001"},
                          {0.0001f, "1e-04"},
                          {4.2e7f, "4.2e+07"},
                          {1e10f, "1e+10"},
                          {16777218.0f, "16777218"},
                          {123456792.0f, "123456792"},
                          {3.4028235e38f, "3.4028235e+38"},
                          {1e-45f, "1e-45"},
                          {-0.0f, "-0"},
                          {-2.5f, "-2.5"}};
    for (const Case& c : cases) {
        EXPECT_EQ(Written(c.value), c.text);
    }
    char small[3];
    // 0.125 needs five characters and the buffer holds three, so the writer must report the
    // shortage instead of cutting the text.
    EXPECT_EQ(std::to_chars(small, small + sizeof small, 0.125f).ec, std::errc::value_too_large);
}

TEST(StandardBridges, EveryFiniteFloatReadsBackFromWhatIsWritten) {
    // The fixed seed gives the same bit patterns in each run, so a failure can be repeated.
    std::mt19937 bits(7);
    for (int i = 0; i < 200000; ++i) {
        const float value = std::bit_cast<float>(static_cast<std::uint32_t>(bits()));
        // Patterns with all exponent bits set are infinities or NaNs, about one in 256, and lie
        // outside the round trip tested here.
        if (!std::isfinite(value)) {
            continue;
        }
        const std::string text = Written(value);
        float back = 0.0f;
        const auto result = std::from_chars(text.data(), text.data() + text.size(), back);
        ASSERT_EQ(result.ec, std::errc{}) << text;
        ASSERT_EQ(result.ptr, text.data() + text.size()) << text;
        // Comparing bits tells -0 from 0, which == would take as equal. The asserts stop at the
        // first mismatch so that a broken conversion does not print thousands of failures.
        ASSERT_EQ(std::bit_cast<std::uint32_t>(back), std::bit_cast<std::uint32_t>(value)) << text;
    }
}

TEST(StandardBridges, FloatsAreReadAsTheStandardReadsThem) {
    struct Case {
        const char* text;
        std::errc error;
        // Characters consumed, counted from the start of the text. Out of range input still counts
        // as consumed, so 1e99 gives 4, whereas text that is no number gives 0.
        int used;
        float value;  // 7 where the reader must leave the value alone
    };
    // The general format knows no hexadecimal prefix: 0x10 reads as the 0 before the x and uses
    // one character, and -0x1p3 as -0 with two. Leading blanks and a plus sign are refused, unlike
    // in strtof.
    const Case cases[] = {{"0.5", std::errc{}, 3, 0.5f},
                          {"-1.5e3", std::errc{}, 6, -1500.0f},
                          {".5", std::errc{}, 2, 0.5f},
                          {"1.5xyz", std::errc{}, 3, 1.5f},
                          {"1e-45", std::errc{}, 5, 1e-45f},
                          {"0x10", std::errc{}, 1, 0.0f},
                          {"-0x1p3", std::errc{}, 2, -0.0f},
                          {" 1", std::errc::invalid_argument, 0, 7.0f},
                          {"+1", std::errc::invalid_argument, 0, 7.0f},
                          {"abc", std::errc::invalid_argument, 0, 7.0f},
                          {"-", std::errc::invalid_argument, 0, 7.0f},
                          {"1e99", std::errc::result_out_of_range, 4, 7.0f},
                          {"1e-50", std::errc::result_out_of_range, 5, 7.0f}};
    for (const Case& c : cases) {
        float value = 7.0f;
        const auto result = std::from_chars(c.text, c.text + std::strlen(c.text), value);
        EXPECT_EQ(result.ec, c.error) << c.text;
        EXPECT_EQ(result.ptr - c.text, c.used) << c.text;
        // Bits are compared because the -0x1p3 case must yield negative zero.
        EXPECT_EQ(std::bit_cast<std::uint32_t>(value), std::bit_cast<std::uint32_t>(c.value)) << c.text;
    }
}

TEST(StandardBridges, BitCastReinterpretsTheBytesEvenAtCompileTime) {
    // As static_assert needs a constant expression, a bit_cast that works just at run time would
    // not compile here. The value 1.0f has sign 0, a stored exponent of 127 and an empty fraction,
    // which gives 0x3f800000.
    static_assert(std::bit_cast<std::uint32_t>(1.0f) == 0x3f800000u);
    static_assert(std::bit_cast<float>(0xc0200000u) == -2.5f);
    EXPECT_EQ(std::bit_cast<std::uint32_t>(-0.0f), 0x80000000u);
}

// A generator: each co_yield hands a value out and suspends; the frame's locals live until it is destroyed.
struct CountingGenerator {
    struct promise_type {
        int value = 0;
        // Called before the body starts. The promise lives inside the coroutine frame, so its
        // address is enough to recover the frame's handle.
        CountingGenerator get_return_object() {
            return {std::coroutine_handle<promise_type>::from_promise(*this)};
        }
        // The caller gets the generator back before any of the body has run; the first resume
        // enters it.
        std::suspend_always initial_suspend() noexcept { return {}; }
        // Stopping at the end keeps the frame in existence, so done() and the promise can still be
        // read. The price is that someone has to call destroy().
        std::suspend_always final_suspend() noexcept { return {}; }
        std::suspend_always yield_value(int next) {
            value = next;
            return {};
        }
        void return_void() {}
        // Rethrows, so an exception in the body comes out of the resume call that was running it.
        void unhandled_exception() { throw; }
    };
    // The struct has no destructor that frees the frame, and copies refer to the same one, so the
    // holder must destroy it exactly once.
    std::coroutine_handle<promise_type> handle;
};

// Counts its live instances through the pointer, which makes the life of a coroutine's locals
// visible from outside.
struct Witness {
    int* alive;
    explicit Witness(int* count) : alive(count) { ++*alive; }
    ~Witness() { --*alive; }
};

CountingGenerator CountTo(int last, int* alive) {
    // Built on the first resume, not on the call to CountTo, and ended when the body ends or the
    // suspended frame is destroyed.
    Witness witness(alive);
    for (int i = 1; i <= last; ++i) {
        co_yield i;
    }
}

// Runs to its end at once: its initial suspension is suspend_never.
struct Eager {
    struct promise_type {
        Eager get_return_object() { return {}; }
        std::suspend_never initial_suspend() noexcept { return {}; }
        // With no suspension at the end the frame frees itself, which is why Eager holds no
        // handle.
        std::suspend_never final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { throw; }
    };
};

Eager SetAtOnce(int* target) {
    *target = 1;
    // This keyword is what makes the function a coroutine and brings the promise into play.
    co_return;
}

TEST(StandardBridges, CoroutinesSuspendResumeFinishAndFreeTheirFrames) {
    // The promise type is looked up from the return type together with the parameter types.
    static_assert(std::is_same_v<std::coroutine_traits<CountingGenerator, int, int*>::promise_type,
                                 CountingGenerator::promise_type>);
    int alive = 0;
    CountingGenerator counter = CountTo(2, &alive);
    std::coroutine_handle<CountingGenerator::promise_type> handle = counter.handle;
    EXPECT_EQ(alive, 0) << "suspended before its body";
    EXPECT_FALSE(handle.done());
    // Runs the body up to the first co_yield: the witness is built and 1 is stored in the promise.
    handle.resume();
    EXPECT_EQ(handle.promise().value, 1);
    EXPECT_EQ(alive, 1);
    // Calling the handle is the same as resume(); the loop goes round and yields 2.
    handle();
    EXPECT_EQ(handle.promise().value, 2);
    // Going from promise to handle and back must land on the same address, which checks the offset
    // between the frame and its promise.
    EXPECT_EQ(
        &std::coroutine_handle<CountingGenerator::promise_type>::from_promise(handle.promise()).promise(),
        &handle.promise());
    // The loop condition fails at 3, the body ends together with its locals, and the coroutine
    // stops at its final suspension. Resuming it again from there would be undefined.
    handle.resume();
    EXPECT_TRUE(handle.done()) << "at its final suspension";

    // Dropping the promise type leaves just the frame address, so equality and hash must both
    // follow from that address.
    const std::coroutine_handle<> plain = handle;
    EXPECT_EQ(plain, std::coroutine_handle<>::from_address(handle.address()));
    EXPECT_EQ(std::hash<std::coroutine_handle<>>()(plain), std::hash<void*>()(handle.address()));
    EXPECT_TRUE(static_cast<bool>(plain));
    EXPECT_FALSE(static_cast<bool>(std::coroutine_handle<>()));
    // Needed because the final suspension keeps the frame; handle, plain and counter.handle all
    // dangle afterwards.
    handle.destroy();
    EXPECT_EQ(alive, 0) << "destroying the frame ends its locals";

    int set = 0;
    // The returned object is ignored: the body has already finished and its frame is gone when the
    // call returns.
    SetAtOnce(&set);
    EXPECT_EQ(set, 1);
}

}  // namespace
