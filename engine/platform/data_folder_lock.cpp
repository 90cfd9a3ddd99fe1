/*
 * Holds an exclusive flock on a file in the data folder for as long as a DataFolderLock owns the
 * descriptor. Moving passes the descriptor on and leaves -1 behind, so one object alone closes it.
 */
#include "engine/platform/data_folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <utility>

namespace engine {

std::optional<DataFolderLock> DataFolderLock::take(const std::string& folder, std::string& error,
                                                   bool& heldElsewhere) {
    heldElsewhere = false;
    std::error_code ec;
    // A failure here is not reported on its own: if the folder is still missing, the open below
    // fails and gives the reason.
    std::filesystem::create_directories(folder, ec);
    const std::string path = (std::filesystem::path(folder) / kFileName).string();
    // Without O_CLOEXEC a program started by the game would inherit the descriptor and could keep
    // the lock after the game exits.
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = "cannot make the lock file " + path + ": " + std::strerror(errno);
        return std::nullopt;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Saved first because close may overwrite errno.
        const int why = errno;
        ::close(fd);
        heldElsewhere = why == EWOULDBLOCK;
        error = heldElsewhere ? "another copy of the game is running on " + folder
                              : "cannot lock " + path + ": " + std::strerror(why);
        return std::nullopt;
    }
    return DataFolderLock(fd);
}

DataFolderLock::DataFolderLock(DataFolderLock&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)) {}

DataFolderLock& DataFolderLock::operator=(DataFolderLock&& other) noexcept {
    if (this != &other) {
        if (fd_ >= 0) ::close(fd_);
        fd_ = std::exchange(other.fd_, -1);
    }
    return *this;
}

DataFolderLock::~DataFolderLock() {
    if (fd_ >= 0) ::close(fd_);  // closing the last descriptor releases the lock
}

}  // namespace engine
