/*
 * Replaces a whole file by writing the new content to a temporary file beside it and renaming that
 * over the target. The order matters: the data is synced and the file closed before the rename,
 * and the folder is synced after it. Each helper fills the shared error string at the point of
 * failure, and a failure up to the rename removes the temporary file. Leftovers of a process that
 * died are found again by their name prefix.
 */
#include "engine/prefs/atomic_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <filesystem>
#include <system_error>

namespace engine {
namespace {

namespace fs = std::filesystem;

// Call it straight after the failed system call, before another call can overwrite errno.
std::string errnoText(const std::string& what) {
    return what + ": " + std::error_code(errno, std::generic_category()).message();
}

// Temporary files are "<target name>.tmp-<pid>-<n>" so that they sort next to the target and a
// leftover one can be recognised and removed.
std::string tempPrefix(const fs::path& target) {
    return target.filename().string() + ".tmp-";
}

fs::path folderOf(const fs::path& target) {
    fs::path folder = target.parent_path();
    // A bare file name has an empty parent path, which cannot be opened as a folder, so "." stands
    // for the current one.
    return folder.empty() ? fs::path(".") : folder;
}

// Opens a new, uniquely named temporary file beside target; -1 on failure.
int createTempFile(const fs::path& target, std::string& tempPath, std::string& error) {
    static std::atomic<unsigned> counter{0};
    for (int attempt = 0; attempt < 100; ++attempt) {
        tempPath = (folderOf(target) / (tempPrefix(target) + std::to_string(getpid()) + "-" +
                                        std::to_string(counter++)))
                       .string();
        // O_EXCL makes the open fail with EEXIST when the name is taken, so another writer's file
        // is never reused. Only that error leads to another attempt with the next counter value.
        int fd = ::open(tempPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd >= 0 || errno != EEXIST) {
            if (fd < 0) error = errnoText("cannot create " + tempPath);
            return fd;
        }
    }
    error = "cannot find a free temporary file name beside " + target.string();
    return -1;
}

bool writeAll(int fd, std::string_view content) {
    while (!content.empty()) {
        ssize_t n = ::write(fd, content.data(), content.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        // write may accept only part of the data: if it takes 4096 of 10000 bytes, the next round
        // sends the remaining 5904.
        content.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

bool writeAndSync(int fd, std::string_view content, const std::string& tempPath,
                  std::string& error) {
    if (!writeAll(fd, content)) {
        error = errnoText("cannot write " + tempPath);
        return false;
    }
    // Without this sync, a crash after the rename could leave the target's name on a file whose
    // data never reached the disk.
    if (::fsync(fd) != 0) {
        error = errnoText("cannot sync " + tempPath);
        return false;
    }
    return true;
}

// Makes the rename itself durable.
bool syncFolder(const fs::path& folder, std::string& error) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        error = errnoText("cannot open folder " + folder.string());
        return false;
    }
    bool ok = ::fsync(fd) == 0;
    // The text is built before the close below, which could change errno.
    if (!ok) error = errnoText("cannot sync folder " + folder.string());
    ::close(fd);
    return ok;
}

bool ensureFolder(const fs::path& folder, std::string& error) {
    std::error_code ec;
    if (fs::is_directory(folder, ec)) return true;
    fs::create_directories(folder, ec);
    if (!ec) return true;
    error = "cannot create folder " + folder.string() + ": " + ec.message();
    return false;
}

}  // namespace

bool writeFileAtomically(const std::string& target, std::string_view content, std::string& error) {
    fs::path targetPath(target);
    if (!ensureFolder(folderOf(targetPath), error)) return false;
    std::string tempPath;
    int fd = createTempFile(targetPath, tempPath, error);
    if (fd < 0) return false;
    bool ok = writeAndSync(fd, content, tempPath, error);
    // A write error may surface only at close, so a failure here also prevents the rename. An
    // earlier error message is kept.
    if (::close(fd) != 0 && ok) {
        error = errnoText("cannot close " + tempPath);
        ok = false;
    }
    // Both names are in one folder, so the rename replaces the target in a single step and readers
    // see either the old or the new file.
    if (ok && ::rename(tempPath.c_str(), target.c_str()) != 0) {
        error = errnoText("cannot rename " + tempPath + " to " + target);
        ok = false;
    }
    if (!ok) {
        ::unlink(tempPath.c_str());
        return false;
    }
    return syncFolder(folderOf(targetPath), error);
}

void removeStaleTempFiles(const std::string& target) {
    fs::path targetPath(target);
    std::string prefix = tempPrefix(targetPath);
    std::error_code ec;
    fs::directory_iterator it(folderOf(targetPath), ec);
    // A folder that is missing or cannot be read sets ec, and the loop then does nothing.
    for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
        std::string name = it->path().filename().string();
        std::error_code removeEc;
        // The prefix matches the files of every process id, including one that is still writing. A
        // failed deletion goes to removeEc, so it does not end the scan.
        if (name.starts_with(prefix) && it->is_regular_file(removeEc))
            fs::remove(it->path(), removeEc);
    }
}

}  // namespace engine
