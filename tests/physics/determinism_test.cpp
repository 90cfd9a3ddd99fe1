// The same scene run twice gives bit-identical poses (tests and replays rely on it).

#include <cstring>

#include "physics_fixture.h"

namespace physics_test {
namespace {

// Hashes the exact bits, with no tolerance: even 0.0 and -0.0 give different results. The order of
// the calls matters too.
std::uint64_t mix(std::uint64_t h, float v) {
    std::uint32_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    return (h ^ bits) * 1099511628211ull;
}

// Derives from the fixture so that one test can build two complete engines by hand. TestBody is
// pure virtual in GoogleTest, so it needs an empty body here.
class PileRun : public PhysicsTest {
  public:
    void TestBody() override {}
    std::uint64_t run() {
        ground();
        std::vector<Entity*> boxes;
        for (int i = 0; i < 12; ++i)
            boxes.push_back(&crate({0.1f * (i % 3), 0.6f + 1.1f * i, 0.07f * (i % 4)}, Vec3(1.f)));
        step(200);
        std::uint64_t h = 1469598103934665603ull;
        for (Entity* b : boxes) {
            const Vec3 p = b->transform().position();
            const Quat q = b->transform().rotation();
            for (float v : {p.x, p.y, p.z, q.w, q.x, q.y, q.z}) h = mix(h, v);
        }
        return h;
    }
};

TEST(PhysicsDeterminism, SamePileTwiceGivesTheSameHash) {
    std::uint64_t first, second;
    {
        // The block destroys the first engine before the second is built, so the runs do not
        // overlap.
        PileRun a;
        first = a.run();
    }
    {
        PileRun b;
        second = b.run();
    }
    EXPECT_EQ(first, second);
}

}  // namespace
}  // namespace physics_test
