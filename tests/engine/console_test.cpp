/*
 * Splits console lines into words, reads and writes registered fields by name, and runs the wait,
 * frames and fps commands at and past their limits. The field tests share Lamp, and registerLamp
 * has to run before its fields are looked up. The command tests go through a Console and a
 * CountingContext, which adds up the frames asked for instead of running them, so even two
 * thousand million frames cost nothing. Most checks are table rows that pair an input with its
 * expected outcome.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/console/console.h"
#include "engine/console/core_commands.h"
#include "engine/console/reference.h"
#include "engine/core/class_registry.h"
#include "engine/core/log.h"
#include "engine_fixture.h"

using namespace engine;

namespace {

TEST(ConsoleTokenize, QuotesCommentsAndEscapes) {
    struct Case {
        const char* line;
        std::vector<std::string> tokens;
    };
    // The rows fix the finer rules: a # opens a comment only where a word would begin, so a#b
    // stays whole; a pair of quotes with nothing between them is still a word; and a line holding
    // only a comment succeeds with no words.
    const Case cases[] = {
        {"press  MenuManager.MainMenubtn   Play", {"press", "MenuManager.MainMenubtn", "Play"}},
        {"expect text /A \"Level 3 of 60\"", {"expect", "text", "/A", "Level 3 of 60"}},
        {R"(expect log "say \"hi\" \\ bye")", {"expect", "log", R"(say "hi" \ bye)"}},
        {"wait 1 # the rest is a comment", {"wait", "1"}},
        {"pref string k \"\"", {"pref", "string", "k", ""}},
        {"pref string k a#b", {"pref", "string", "k", "a#b"}},
        {"   # only a comment", {}},
    };
    for (const Case& c : cases) {
        CommandArgs out;
        std::string error;
        EXPECT_TRUE(Console::tokenize(c.line, out, error)) << c.line;
        EXPECT_EQ(out, c.tokens) << c.line;
    }
    CommandArgs out;
    std::string error;
    // A quote left open is the one failure here, and it must come with a message.
    EXPECT_FALSE(Console::tokenize("expect text /A \"open", out, error));
    EXPECT_FALSE(error.empty());
}

enum class Light { Off, On };
struct Lamp : Component {
    int brightness = 0;
    // Narrower than int, so a number can fit brightness and still be refused here.
    short small = 0;
    Light light = Light::Off;
    float warmth = 0.5f;
    static inline bool everLit = false;
    void Set(int b) { brightness = b; }
};

// Both field tests call this, so each works when run alone. The enum names are attached by field
// name, after light itself has been registered.
const ClassInfo* registerLamp() {
    registerClass<Lamp>("Lamp")
        .field("brightness", &Lamp::brightness)
        .field("small", &Lamp::small)
        .field("light", &Lamp::light)
        .enumNames("light", {{"Off", 0}, {"On", 1}})
        .field("warmth", &Lamp::warmth)
        .staticField("everLit", &Lamp::everLit)
        .op("Set", &Lamp::Set);
    return ClassRegistry::global().find("Lamp");
}

TEST(ClassRegistry, FieldsReadWriteByKindAndRejectWhatDoesNotFit) {
    const ClassInfo* cls = registerLamp();
    ASSERT_NE(cls, nullptr);
    Lamp lamp;
    EXPECT_TRUE(cls->field("small")->set(&lamp, FieldValue(1000LL)));
    EXPECT_EQ(lamp.small, 1000);
    // 70000 is past 32767, the largest short; a plain cast would store 4464 instead.
    EXPECT_FALSE(cls->field("small")->set(&lamp, FieldValue(70000LL))) << "out of range for short";
    EXPECT_FALSE(cls->field("brightness")->set(&lamp, FieldValue(std::string("x"))));
    EXPECT_TRUE(cls->field("light")->set(&lamp, FieldValue(1LL)));
    EXPECT_EQ(lamp.light, Light::On);
    // An enum is written as its number but shown by its registered name: 1 gives On.
    EXPECT_EQ(fieldValueText(*cls->field("light"), cls->field("light")->get(&lamp)), "On");
    EXPECT_TRUE(cls->field("everLit")->set(nullptr, FieldValue(true)));
    EXPECT_TRUE(Lamp::everLit);
    EXPECT_TRUE(cls->operation("Set")->call(&lamp, "7"));
    EXPECT_EQ(lamp.brightness, 7);
    EXPECT_FALSE(cls->operation("Set")->call(&lamp, "seven")) << "a bad argument does not run";
    // Still the 7 from the call before, since seven could not be read as an int.
    EXPECT_EQ(lamp.brightness, 7);
}

TEST(ClassRegistry, SignedFieldsTakeNegativesAndNothingPastTheirType) {
    struct Case {
        const char* field;
        FieldValue value;
        bool fits;
    };
    // The rows stand on both sides of each limit: -32768 is the smallest short and -32769 is one
    // too far. -9.3e18 lies just below the smallest long long, about -9.22e18, so it has to be
    // refused before any conversion. A double with a whole value, such as -5.0, is welcome in an
    // int field.
    const Case cases[] = {
        {"small", FieldValue(-1LL), true},
        {"small", FieldValue(-32768LL), true},
        {"small", FieldValue(-32769LL), false},
        {"small", FieldValue(32767LL), true},
        {"brightness", FieldValue(-2147483648LL), true},
        {"brightness", FieldValue(2147483648LL), false},
        {"brightness", FieldValue(1e20), false},  // converting it would be undefined
        {"brightness", FieldValue(-9.3e18), false},
        {"brightness", FieldValue(-5.0), true},
        {"warmth", FieldValue(1e300), false},  // past the largest float
        {"warmth", FieldValue(-2.5), true},
    };
    const ClassInfo* cls = registerLamp();
    ASSERT_NE(cls, nullptr);
    for (const Case& c : cases) {
        Lamp lamp;
        EXPECT_EQ(cls->field(c.field)->set(&lamp, c.value), c.fits)
            << c.field << " = " << fieldValueText(*cls->field(c.field), c.value);
    }
    Lamp lamp;
    // The table only checks acceptance; this checks that the negative number is also stored with
    // its sign.
    ASSERT_TRUE(cls->field("small")->set(&lamp, FieldValue(-1LL)));
    EXPECT_EQ(lamp.small, -1);
}

// Counts the frames the time commands ask for; nothing else runs.
class CountingContext : public ConsoleContext {
  public:
    explicit CountingContext(Engine& e) : engine_(e) {}
    Engine& engine() override { return engine_; }
    void runFor(double seconds) override {
        // Rounds up to whole frames: at 60 per second, 0.051 s is 3.06 and gives 4. Taking off
        // 1e-6 first keeps a product a hair above a whole number from costing an extra frame. The
        // result must fit an int, which the wait command's upper limit ensures.
        runFrames(static_cast<int>(std::ceil(seconds * fps_ - 1e-6)));
    }
    void runFrames(int n) override { frames += n; }
    double framesPerSecond() const override { return fps_; }
    void setFramesPerSecond(double fps) override { fps_ = fps; }
    LogCapture& log() override { return log_; }
    // Wider than int because the accepted commands below add up to more than an int can hold.
    long long frames = 0;

  private:
    Engine& engine_;
    double fps_ = 60;
    LogCapture log_;
};

class ConsoleNumbersTest : public enginetest::EngineFixture {
  protected:
    Console console;
    CountingContext ctx{engine};
    // The fixture's base class builds the engine first, so ctx can take a reference to it before
    // the commands are added here.
    void SetUp() override { addCoreCommands(console); }
};

TEST_F(ConsoleNumbersTest, WaitFramesAndFpsRefuseWhatTheirTypeCannotHoldAndSayWhy) {
    struct Case {
        const char* line;
        const char* why;  // empty: accepted
    };
    // The limit for wait comes from the largest int: 2147483647 / 60 is 35791394 whole seconds.
    // 4294967297 is 2^32 + 1, which would turn into 1 if it were cut to 32 bits, so it must be
    // refused and not wrapped.
    const Case cases[] = {
        {"wait 1e20",
         "'1e20' is not a number of seconds from 0 to 35791394 (at 60 frames per "
         "second)"},
        {"wait 80000000", "'80000000' is not a number of seconds from 0 to 35791394"},
        {"wait inf", "'inf' is not a number of seconds"},
        {"wait nan", "'nan' is not a number of seconds"},
        {"wait -1", "'-1' is not a number of seconds"},
        {"frames 2147483648", "'2147483648' is not a whole number of frames from 0 to 2147483647"},
        {"frames 4294967297", "'4294967297' is not a whole number of frames"},
        {"frames 99999999999999999999", "is not a whole number of frames"},
        {"frames 1.5", "'1.5' is not a whole number of frames"},
        {"fps nan", "'nan' is not a number of frames per second from 0.01 to 10000"},
        {"fps 1e300", "'1e300' is not a number of frames per second"},
    };
    for (const Case& c : cases) {
        CommandResult r = console.execute(ctx, c.line);
        EXPECT_FALSE(r.ok) << c.line;
        EXPECT_NE(r.message.find(c.why), std::string::npos) << c.line << ": " << r.message;
        EXPECT_EQ(r.message.find('\n'), std::string::npos) << "one line";
    }
    EXPECT_EQ(ctx.frames, 0) << "a refused command runs no frame";
    EXPECT_DOUBLE_EQ(ctx.framesPerSecond(), 60);
    for (const char* line : {"wait 35791394", "frames 2147483647", "wait 0", "frames 0"})
        EXPECT_TRUE(console.execute(ctx, line).ok) << line;
    // The wait gives 35791394 * 60 = 2147483640 frames, and the frames command gives 7 more than
    // that; the two zero commands are accepted and add nothing.
    EXPECT_EQ(ctx.frames, 2LL * 2147483640 + 7);
    EXPECT_TRUE(console.execute(ctx, "fps 10000").ok);
    // 300000 s at 10000 frames per second is 3000000000 frames, too many for an int, though at 60
    // the same wait would be only 18000000.
    EXPECT_FALSE(console.execute(ctx, "wait 300000").ok) << "the longest wait follows the rate";
}

TEST(ClassRegistry, ReferencesToMissingThingsFailClearly) {
    ResolvedObject r = resolveObject("NoSuchClass.field");
    EXPECT_FALSE(r.ok());
    EXPECT_NE(r.error.find("NoSuchClass"), std::string::npos);
    // The two Lamp references fail whether or not an earlier test has registered Lamp, so this
    // test does not depend on the order.
    r = resolveObject("Lamp.nothing");
    EXPECT_FALSE(r.ok());
    r = resolveObject("Lamp.brightness[x]");
    EXPECT_FALSE(r.ok());
}

}  // namespace
