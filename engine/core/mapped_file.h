#pragma once
// MappedFile: a file mapped read-only into memory. Only the pages that are read become
// resident, and they stay shared with the system's file cache: for large files of which
// a run reads a little (a font's glyph outlines for the few sizes and characters shown).

#include <cstddef>
#include <memory>
#include <string>

namespace engine {

class MappedFile {
  public:
    /// Maps the whole file; nullptr when it cannot be opened or mapped, or is empty.
    static std::unique_ptr<MappedFile> open(const std::string& path);
    ~MappedFile();
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;

    const unsigned char* data() const { return data_; }
    std::size_t size() const { return size_; }

  private:
    MappedFile(const unsigned char* data, std::size_t size) : data_(data), size_(size) {}
    const unsigned char* data_;
    std::size_t size_;
};

}  // namespace engine
