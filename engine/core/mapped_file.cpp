/*
 * Opens, checks and maps a file, with the returned object owning the mapping until its destructor
 * releases it.
 */
#include "engine/core/mapped_file.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {

std::unique_ptr<MappedFile> MappedFile::open(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return nullptr;
    struct stat st {};
    void* at = MAP_FAILED;
    // Only regular files with content are mapped, since mmap rejects a length of zero; otherwise
    // the pointer stays MAP_FAILED and the caller gets nullptr.
    if (fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0)
        at = mmap(nullptr, static_cast<std::size_t>(st.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
    ::close(fd);  // the mapping keeps the file
    if (at == MAP_FAILED) return nullptr;
    return std::unique_ptr<MappedFile>(new MappedFile(static_cast<const unsigned char*>(at),
                                                      static_cast<std::size_t>(st.st_size)));
}

MappedFile::~MappedFile() {
    munmap(const_cast<unsigned char*>(data_), size_);
}

}  // namespace engine
