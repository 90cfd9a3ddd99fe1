// What a class inherits reads, writes and runs under the derived class's own name, and static
// object pointers read as their object's path or null.

#include <gtest/gtest.h>

#include <atomic>

#include "engine/console/reference.h"
#include "engine/core/class_registry.h"
#include "engine_fixture.h"

using namespace engine;

namespace {

// A shared core with its own fields, static and operations, reached from two variants. The
// core is not the first base of Variant, so a wrong pointer conversion would read Padding.
struct SharedCore {
    // The registry reads and writes these three fields by name; Variant and OtherVariant declare
    // none of them themselves.
    bool iswin = false;
    int panels = 3;
    // One value for the whole program, whichever class name it is reached through.
    static inline int sharedCount = 0;
    void Win() { iswin = true; }
    void SetPanels(int n) { panels = n; }
    virtual ~SharedCore() = default;
};
struct Padding {
    // Distinct nonzero values, so a write that lands here by mistake shows up when filler[0] is
    // compared with 11.
    long long filler[4] = {11, 12, 13, 14};
    virtual ~Padding() = default;
};
struct Variant : Component, Padding, SharedCore {
    int own = 1;
    // Reads panels through Variant itself, so a write made by the registry is checked without
    // going through the registry again.
    int panelsSeenByVariant() const { return panels; }
};
struct OtherVariant : Component, SharedCore {
    float speed = 2.5f;
};

// The inherit test calls this first, so that RegistryTestCore is a registered name by the time
// inherit asks for it.
void registerCore() {
    registerClass<SharedCore>("RegistryTestCore")
        .field("iswin", &SharedCore::iswin)
        .field("panels", &SharedCore::panels)
        .staticField("sharedCount", &SharedCore::sharedCount)
        .op("Win", &SharedCore::Win)
        .op("SetPanels", &SharedCore::SetPanels);
}

// In C++ the type of &Variant::panels is int SharedCore::*, not int Variant::*, because the member
// is declared in the base. Registration on Variant therefore has to accept a pointer to a base's
// member and still apply it to a Variant object.
TEST(ClassRegistryInheritance, BaseMembersRegisterDirectlyOnTheDerivedClass) {
    registerClass<Variant>("RegistryTestDirect")
        .field("iswin", &Variant::iswin)
        .field("panels", &Variant::panels)
        .op("Win", &Variant::Win)
        .op("SetPanels", &Variant::SetPanels);
    const ClassInfo* cls = ClassRegistry::global().find("RegistryTestDirect");
    ASSERT_NE(cls, nullptr);
    Variant v;
    // An int member comes back as a long long value, so the expected side is 3LL.
    EXPECT_EQ(cls->field("panels")->get(&v), FieldValue(3LL));
    EXPECT_TRUE(cls->field("panels")->set(&v, FieldValue(5LL)));
    EXPECT_EQ(v.panelsSeenByVariant(), 5);
    EXPECT_TRUE(cls->operation("Win")->call(&v, ""));
    EXPECT_TRUE(v.iswin);
    // Operations take their arguments as text: "6" becomes the int 6, and the empty text above
    // stands for no arguments.
    EXPECT_TRUE(cls->operation("SetPanels")->call(&v, "6"));
    EXPECT_EQ(v.panels, 6);
    EXPECT_EQ(v.filler[0], 11) << "the base that is not the core is untouched";
}

TEST(ClassRegistryInheritance, InheritLendsEveryBaseMemberToEachVariant) {
    registerCore();
    // The name panels is given twice: here for own, which starts at 1, and in the core for the
    // inherited panels, which starts at 3. The field after inherit shows that the chain goes on
    // registering on Variant.
    registerClass<Variant>("RegistryTestVariant")
        .field("panels", &Variant::own)  // the variant's own entry wins over the core's
        .inherit<SharedCore>("RegistryTestCore")
        .field("own", &Variant::own);
    registerClass<OtherVariant>("RegistryTestOther")
        .inherit<SharedCore>("RegistryTestCore")
        .field("speed", &OtherVariant::speed);

    const ClassInfo* variant = ClassRegistry::global().find("RegistryTestVariant");
    const ClassInfo* other = ClassRegistry::global().find("RegistryTestOther");
    ASSERT_NE(variant, nullptr);
    ASSERT_NE(other, nullptr);
    // panels is left out of this loop because Variant has an entry of its own under that name.
    for (const char* name : {"iswin", "sharedCount"}) {
        EXPECT_NE(variant->field(name), nullptr) << name;
        EXPECT_NE(other->field(name), nullptr) << name;
    }
    EXPECT_NE(other->field("panels"), nullptr);
    EXPECT_NE(variant->operation("Win"), nullptr);

    Variant v;
    EXPECT_TRUE(variant->field("iswin")->set(&v, FieldValue(true)));
    EXPECT_TRUE(v.iswin);
    EXPECT_EQ(v.filler[0], 11) << "the write went through the core, not the padding";
    // Reading 1 rather than 3 tells the two entries apart.
    EXPECT_EQ(variant->field("panels")->get(&v), FieldValue(1LL)) << "own registration wins";
    // Only the field name was taken over. The inherited operation still writes the core's panels,
    // which becomes 9.
    EXPECT_TRUE(variant->operation("SetPanels")->call(&v, "9"));
    EXPECT_EQ(v.panels, 9);
    EXPECT_FALSE(variant->operation("SetPanels")->call(&v, "nine"));

    OtherVariant o;
    EXPECT_TRUE(other->operation("Win")->call(&o, ""));
    EXPECT_TRUE(o.iswin);
    EXPECT_EQ(other->field("panels")->get(&o), FieldValue(3LL));
    // A static belongs to no object, so null is passed as the instance.
    EXPECT_TRUE(other->field("sharedCount")->set(nullptr, FieldValue(4LL)));
    EXPECT_EQ(SharedCore::sharedCount, 4);
    EXPECT_TRUE(other->field("sharedCount")->isStatic);
}

struct Singleton : Component {
    // A plain pointer that does not follow the object's lifetime, so the test sets it to null at
    // both ends.
    static inline Singleton* _instance = nullptr;
    static inline std::atomic<bool> ready{false};
};

// The engine is needed because a path exists only for an object that sits in a scene.
class ClassRegistryStatics : public enginetest::EngineFixture {};

TEST_F(ClassRegistryStatics, ObjectPointersReadAsTheirPathOrNullAndAtomicsAsValues) {
    registerClass<Singleton>("RegistryTestSingleton")
        .instance([] { return Singleton::_instance; })
        .staticField("_instance", &Singleton::_instance)
        .staticField("ready", &Singleton::ready);
    Singleton::_instance = nullptr;

    ResolvedField r = resolveField("RegistryTestSingleton._instance");
    ASSERT_TRUE(r.ok()) << r.error << ": a static needs no live instance";
    EXPECT_EQ(r.field->kind, FieldKind::Object);
    EXPECT_FALSE(r.field->set) << "objects are scene content";
    EXPECT_EQ(fieldValueText(*r.field, r.field->get(nullptr)), "null");

    Scene& scene = loadEmptyScene();
    Entity& holder = scene.createEntity("Holder");
    Entity& music = scene.createEntity("Music", &holder);
    Singleton::_instance = &music.addComponent<Singleton>();
    // The field was resolved while the pointer was null. Each get reads the static afresh, so the
    // same result now gives the path of the entity that holds the component.
    EXPECT_EQ(fieldValueText(*r.field, r.field->get(nullptr)), "/Holder/Music");

    ResolvedField ready = resolveField("RegistryTestSingleton.ready");
    ASSERT_TRUE(ready.ok()) << ready.error;
    EXPECT_EQ(ready.field->kind, FieldKind::Bool);
    EXPECT_EQ(ready.field->get(nullptr), FieldValue(false));
    EXPECT_TRUE(ready.field->set(nullptr, FieldValue(true)));
    EXPECT_TRUE(Singleton::ready.load());
    // The statics outlive this test's engine and its Music entity, so both go back to their
    // starting values.
    Singleton::_instance = nullptr;
    Singleton::ready = false;
}

}  // namespace
