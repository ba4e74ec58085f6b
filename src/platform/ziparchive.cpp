/*
 * Parses a zip archive held in memory into a map from member name to content. ReadZipArchive finds
 * the end record by scanning back from the last byte, walks the central directory it points to,
 * and follows each entry's offset to its local header to reach the data. That data is copied when
 * stored or inflated through zlib, and its CRC-32 must then match the recorded one. Any bounds,
 * signature, size or checksum mismatch drops the whole result instead of returning the members
 * read so far.
 */
#include "platform/ziparchive.h"

#include <zlib.h>

#include <cstdint>

namespace platform {
namespace {

constexpr uint32_t kEndSignature = 0x06054b50;
constexpr uint32_t kCentralSignature = 0x02014b50;
constexpr uint32_t kLocalSignature = 0x04034b50;
// Fixed-size parts of the end record, a central entry and a local header; variable-length names,
// extras and comments follow each of them.
constexpr size_t kEndSize = 22;
constexpr size_t kCentralSize = 46;
constexpr size_t kLocalSize = 30;
constexpr size_t kMaxCommentSize = 0xFFFF;
constexpr uint16_t kStored = 0;
constexpr uint16_t kDeflated = 8;

// Little-endian fields; the caller has checked that they lie inside the bytes.
uint16_t U16(std::string_view b, size_t at) {
  return static_cast<uint16_t>(static_cast<unsigned char>(b[at]) | static_cast<unsigned char>(b[at + 1]) << 8);
}
// Built from two U16 reads, the low half first.
uint32_t U32(std::string_view b, size_t at) { return U16(b, at) | static_cast<uint32_t>(U16(b, at + 2)) << 16; }

// Written as a subtraction so that at + size cannot wrap around size_t; an offset equal to
// b.size() passes only with size 0.
bool Fits(std::string_view b, size_t at, size_t size) { return at <= b.size() && size <= b.size() - at; }

// Raw deflate (negative window bits: no zlib header or trailer) into a buffer of exactly the
// recorded size, in one Z_FINISH call. A longer stream runs out of room before Z_STREAM_END, and a
// shorter one leaves total_out below size, so both are rejected.
std::optional<std::string> Inflate(std::string_view data, uint32_t size) {
  std::string out(size, '\0');
  z_stream z{};
  if (inflateInit2(&z, -MAX_WBITS) != Z_OK) return std::nullopt;
  z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
  z.avail_in = static_cast<uInt>(data.size());
  z.next_out = reinterpret_cast<Bytef*>(out.data());
  z.avail_out = size;
  const int rc = inflate(&z, Z_FINISH);
  const bool whole = rc == Z_STREAM_END && z.total_out == size;
  inflateEnd(&z);
  if (!whole) return std::nullopt;
  return out;
}

}  // namespace

std::optional<std::map<std::string, std::string>> ReadZipArchive(std::string_view bytes) {
  // Offsets and sizes are 32-bit fields here, so a larger buffer could not be addressed by them.
  if (bytes.size() < kEndSize || bytes.size() > UINT32_MAX) return std::nullopt;
  // The end record is the last thing in the file, before a comment of at most 64 KiB.
  size_t end = bytes.size() - kEndSize;
  // Example: with 70,000 bytes the scan starts at 69,978 and gives up at 4,443.
  const size_t lowest = end > kMaxCommentSize ? end - kMaxCommentSize : 0;
  // The matching signature nearest the end is taken as the end record.
  while (U32(bytes, end) != kEndSignature) {
    if (end == lowest) return std::nullopt;
    --end;
  }
  const uint16_t count = U16(bytes, end + 10);
  const uint32_t directory_size = U32(bytes, end + 12);
  size_t at = U32(bytes, end + 16);
  // The directory must lie wholly inside the bytes and end before the end record.
  if (!Fits(bytes, at, directory_size) || at + directory_size > end) return std::nullopt;

  std::map<std::string, std::string> members;
  for (uint16_t i = 0; i < count; ++i) {
    if (!Fits(bytes, at, kCentralSize) || U32(bytes, at) != kCentralSignature) return std::nullopt;
    const uint16_t method = U16(bytes, at + 10);
    const uint32_t crc = U32(bytes, at + 16);
    const uint32_t packed_size = U32(bytes, at + 20);
    const uint32_t size = U32(bytes, at + 24);
    const size_t name_size = U16(bytes, at + 28);
    const size_t extra_size = U16(bytes, at + 30);
    const size_t comment_size = U16(bytes, at + 32);
    const size_t local = U32(bytes, at + 42);
    if (!Fits(bytes, at + kCentralSize, name_size)) return std::nullopt;
    std::string name(bytes.substr(at + kCentralSize, name_size));
    // The next entry follows this one's name, extra and comment; the Fits check at the top of the
    // loop bounds it.
    at += kCentralSize + name_size + extra_size + comment_size;

    if (!Fits(bytes, local, kLocalSize) || U32(bytes, local) != kLocalSignature) return std::nullopt;
    // The data starts after the local header's own name and extra lengths, which may differ from
    // those in the central entry.
    const size_t data = local + kLocalSize + U16(bytes, local + 26) + U16(bytes, local + 28);
    if (!Fits(bytes, data, packed_size)) return std::nullopt;
    const std::string_view packed = bytes.substr(data, packed_size);
    std::optional<std::string> content;
    // A stored member is taken only when its packed and unpacked sizes agree; any other method
    // leaves content empty and fails the read.
    if (method == kStored && packed_size == size) content = std::string(packed);
    else if (method == kDeflated) content = Inflate(packed, size);
    if (!content) return std::nullopt;
    const auto* first = reinterpret_cast<const Bytef*>(content->data());
    // crc32(0, nullptr, 0) gives zlib's starting value for a fresh checksum.
    if (crc32(crc32(0, nullptr, 0), first, static_cast<uInt>(content->size())) != crc) return std::nullopt;
    // When a name repeats, the later entry's content replaces the earlier one.
    members[std::move(name)] = std::move(*content);
  }
  return members;
}

}  // namespace platform
