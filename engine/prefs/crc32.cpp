/*
 * Computes the checksum one byte at a time with a table built at compile time. The state carries
 * over between update calls, so cutting the same bytes into different pieces gives the same value.
 */
#include "engine/prefs/crc32.h"

#include <array>

namespace engine {
namespace {

constexpr std::array<std::uint32_t, 256> makeTable() {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t i = 0; i < 256; ++i) {
        std::uint32_t c = i;
        for (int bit = 0; bit < 8; ++bit) c = (c & 1u) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[i] = c;
    }
    return table;
}

constexpr std::array<std::uint32_t, 256> kTable = makeTable();

}  // namespace

void Crc32::update(std::string_view bytes) {
    for (char ch : bytes) {
        auto index = (state_ ^ static_cast<unsigned char>(ch)) & 0xFFu;
        state_ = kTable[index] ^ (state_ >> 8);
    }
}

}  // namespace engine
