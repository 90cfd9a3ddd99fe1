// The per-frame calls must not touch the heap: lookups by literal, reads that hit, and writes
// of a value to a key that already exists.

#include <string>

#include <gtest/gtest.h>

#include "allocation_counter.h"
#include "engine/prefs/pref_store.h"

namespace {

using engine::PrefStore;
using prefs_test::AllocationCounter;

class PrefStoreAllocation : public testing::Test {
  protected:
    void SetUp() override {
        for (int i = 0; i < 300; ++i) store_.setInt("filler.key.number." + std::to_string(i), i);
        store_.setInt("Winscore", 10);
        store_.setFloat("volume", 0.5f);
        store_.setString("lastCar", "hatchback");
    }
    PrefStore store_;
};

// Guards the other cases: a counter that never counts would pass them all.
TEST_F(PrefStoreAllocation, CounterSeesTheAllocationsOfANewKey) {
    AllocationCounter counter;
    store_.setInt("a.brand.new.key.too.long.for.the.small.string.buffer", 1);
    EXPECT_GE(counter.count(), 2u);  // the map node and the key's text
}

TEST_F(PrefStoreAllocation, ReadsThatHitDoNotAllocate) {
    AllocationCounter counter;
    int sum = store_.getInt("Winscore") + store_.getInt("filler.key.number.299");
    float volume = store_.getFloat("volume");
    bool has = store_.hasKey("lastCar");
    std::string car = store_.getString("lastCar");  // short enough for the small-string buffer
    EXPECT_EQ(counter.count(), 0u);
    EXPECT_EQ(sum, 309);
    EXPECT_EQ(volume, 0.5f);
    EXPECT_TRUE(has);
    EXPECT_EQ(car, "hatchback");
}

TEST_F(PrefStoreAllocation, ReadsThatMissDoNotAllocate) {
    AllocationCounter counter;
    int value = store_.getInt("no.such.key.with.a.long.name", 4);
    EXPECT_EQ(counter.count(), 0u);
    EXPECT_EQ(value, 4);
}

TEST_F(PrefStoreAllocation, WritesToExistingKeysDoNotAllocate) {
    AllocationCounter counter;
    store_.setInt("Winscore", 10);
    store_.setInt("Winscore", 11);
    store_.setFloat("volume", 0.75f);
    store_.setString("lastCar", "hatchback");
    EXPECT_EQ(counter.count(), 0u);
    EXPECT_EQ(store_.getInt("Winscore"), 11);
}

}  // namespace
