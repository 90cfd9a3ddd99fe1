#include "engine/core/whole_file.h"

#include <fstream>
#include <iterator>

namespace engine {

std::optional<std::string> readWholeFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    try {
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (in.bad()) return std::nullopt;
        return text;
    } catch (const std::exception&) {
        return std::nullopt;  // a read error (a folder opens, then throws on the first read)
    }
}

}  // namespace engine
