#include "engine/text/FontFile.h"

#include <cstdint>

namespace engine {
namespace {

constexpr std::size_t kWord = 4;
constexpr std::size_t kHeaderSize = 3 * kWord;
/// A table's record is its name, checksum, offset and length.
constexpr std::size_t kRecordSize = 4 * kWord;

/// Big-endian, and zero beyond the end.
std::uint32_t wordAt(std::string_view bytes, std::size_t offset) {
    std::uint32_t word = 0;
    for (std::size_t i = offset; i < offset + kWord; ++i) {
        word = word << 8 | (i < bytes.size() ? static_cast<std::uint8_t>(bytes[i]) : 0);
    }
    return word;
}

bool isIntactTable(std::string_view bytes, std::string_view record) {
    const std::size_t offset = wordAt(record, 2 * kWord);
    const std::size_t length = wordAt(record, 3 * kWord);
    if (offset + length > bytes.size()) return false;
    if (record.starts_with("head")) return true;  // It is changed after its checksum is taken.
    std::uint32_t sum = 0;
    for (std::size_t i = 0; i < length; i += kWord) sum += wordAt(bytes.substr(offset, length), i);
    return sum == wordAt(record, kWord);
}

}  // namespace

bool isIntactFont(std::string_view bytes) {
    const std::size_t recordsEnd = kHeaderSize + (wordAt(bytes, kWord) >> 16) * kRecordSize;
    if (recordsEnd > bytes.size()) return false;
    for (std::size_t record = kHeaderSize; record < recordsEnd; record += kRecordSize) {
        if (!isIntactTable(bytes, bytes.substr(record, kRecordSize))) return false;
    }
    return true;
}

}  // namespace engine
