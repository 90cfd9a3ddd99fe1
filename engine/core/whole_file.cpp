#include "engine/core/whole_file.h"

#include <fstream>

namespace engine {

std::optional<std::string> readWholeFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    try {
        // In blocks: a byte at a time through a stream iterator is several times slower.
        std::string text;
        char block[1 << 16];
        while (in.read(block, sizeof block) || in.gcount() > 0)
            text.append(block, static_cast<std::size_t>(in.gcount()));
        if (in.bad()) return std::nullopt;
        return text;
    } catch (const std::exception&) {
        return std::nullopt;  // a read error (a folder opens, then throws on the first read)
    }
}

}  // namespace engine
