#pragma once
// Counts heap allocations made by the current thread while a counter is alive. The test binary
// replaces the global operator new for this (allocation_counter.cpp).

#include <cstddef>

namespace prefs_test {

class AllocationCounter {
  public:
    AllocationCounter();
    ~AllocationCounter();
    AllocationCounter(const AllocationCounter&) = delete;
    AllocationCounter& operator=(const AllocationCounter&) = delete;

    /// Allocations on this thread since construction.
    std::size_t count() const;

  private:
    std::size_t start_;
};

}  // namespace prefs_test
