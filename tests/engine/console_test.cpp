#include <gtest/gtest.h>

#include "engine/console/console.h"
#include "engine/console/core_commands.h"
#include "engine/console/reference.h"
#include "engine/core/class_registry.h"

using namespace engine;

namespace {

TEST(ConsoleTokenize, QuotesCommentsAndEscapes) {
    struct Case {
        const char* line;
        std::vector<std::string> tokens;
    };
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
    EXPECT_FALSE(Console::tokenize("expect text /A \"open", out, error));
    EXPECT_FALSE(error.empty());
}

enum class Light { Off, On };
struct Lamp : Component {
    int brightness = 0;
    short small = 0;
    Light light = Light::Off;
    float warmth = 0.5f;
    static inline bool everLit = false;
    void Set(int b) { brightness = b; }
};

TEST(ClassRegistry, FieldsReadWriteByKindAndRejectWhatDoesNotFit) {
    registerClass<Lamp>("Lamp")
        .field("brightness", &Lamp::brightness)
        .field("small", &Lamp::small)
        .field("light", &Lamp::light)
        .enumNames("light", {{"Off", 0}, {"On", 1}})
        .field("warmth", &Lamp::warmth)
        .staticField("everLit", &Lamp::everLit)
        .op("Set", &Lamp::Set);
    const ClassInfo* cls = ClassRegistry::global().find("Lamp");
    ASSERT_NE(cls, nullptr);
    Lamp lamp;
    EXPECT_TRUE(cls->field("small")->set(&lamp, FieldValue(1000LL)));
    EXPECT_EQ(lamp.small, 1000);
    EXPECT_FALSE(cls->field("small")->set(&lamp, FieldValue(70000LL))) << "out of range for short";
    EXPECT_FALSE(cls->field("brightness")->set(&lamp, FieldValue(std::string("x"))));
    EXPECT_TRUE(cls->field("light")->set(&lamp, FieldValue(1LL)));
    EXPECT_EQ(lamp.light, Light::On);
    EXPECT_EQ(fieldValueText(*cls->field("light"), cls->field("light")->get(&lamp)), "On");
    EXPECT_TRUE(cls->field("everLit")->set(nullptr, FieldValue(true)));
    EXPECT_TRUE(Lamp::everLit);
    EXPECT_TRUE(cls->operation("Set")->call(&lamp, "7"));
    EXPECT_EQ(lamp.brightness, 7);
    EXPECT_FALSE(cls->operation("Set")->call(&lamp, "seven")) << "a bad argument does not run";
    EXPECT_EQ(lamp.brightness, 7);
}

TEST(ClassRegistry, ReferencesToMissingThingsFailClearly) {
    ResolvedObject r = resolveObject("NoSuchClass.field");
    EXPECT_FALSE(r.ok());
    EXPECT_NE(r.error.find("NoSuchClass"), std::string::npos);
    r = resolveObject("Lamp.nothing");
    EXPECT_FALSE(r.ok());
    r = resolveObject("Lamp.brightness[x]");
    EXPECT_FALSE(r.ok());
}

}  // namespace
