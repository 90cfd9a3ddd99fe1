#pragma once
// DataFolderLock: one copy of the game per data folder. Two copies saving the same
// preferences would each overwrite the other's progress (a purchase made in one lost at the
// other's next save), so the game holds a lock on its folder while it runs: an advisory lock
// on "<folder>/parkade.lock" that the system releases when the process ends, however it ends.

#include <optional>
#include <string>

namespace engine {

class DataFolderLock {
  public:
    /// Locks folder (made if missing). nullopt, with why in error, when another process holds
    /// it (heldElsewhere set) or the lock file cannot be made (a read-only folder).
    static std::optional<DataFolderLock> take(const std::string& folder, std::string& error,
                                              bool& heldElsewhere);
    DataFolderLock(DataFolderLock&& other) noexcept;
    DataFolderLock& operator=(DataFolderLock&& other) noexcept;
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;
    ~DataFolderLock();

    static constexpr const char* kFileName = "parkade.lock";

  private:
    explicit DataFolderLock(int fd) : fd_(fd) {}
    int fd_ = -1;
};

}  // namespace engine
