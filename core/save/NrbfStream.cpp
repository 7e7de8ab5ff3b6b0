/*
 * Wraps one string in a small binary stream and unwraps it again. The layout is a header with the
 * root object's id and version 1.0, a string record with its own id and a length prefix, and a
 * closing end byte. The writer emits these in order; the reader walks the same order through
 * Cursor, which moves forward only, and gives up at the first mismatch with a reason. Text is
 * handled as raw bytes, so its encoding is not checked here.
 */
#include "core/save/NrbfStream.h"

#include <cstdint>
#include <limits>
#include <stdexcept>
#include <utility>

namespace core {

namespace {

constexpr unsigned char kSerializedStreamHeader = 0;
constexpr unsigned char kBinaryObjectString = 6;
constexpr unsigned char kMessageEnd = 11;
// Written both as the header's root id and as the string's id; the reader requires the two to
// match.
constexpr std::int32_t kObjectId = 1;

void PutInt32(std::string& out, std::int32_t value) {
    // Shifting an unsigned copy puts out the low byte first on any machine: 1 becomes 01 00 00 00
    // and -1 becomes FF FF FF FF.
    const auto bits = static_cast<std::uint32_t>(value);
    for (int shift = 0; shift < 32; shift += 8) {
        out.push_back(static_cast<char>((bits >> shift) & 0xFFu));
    }
}

// Seven bits per byte, lowest group first, with the top bit set while more follow: 300 becomes AC
// 02, and 0 is the single byte 00.
void PutLength(std::string& out, std::uint32_t length) {
    while (length >= 0x80u) {
        out.push_back(static_cast<char>((length & 0x7Fu) | 0x80u));
        length >>= 7;
    }
    out.push_back(static_cast<char>(length));
}

// Reads forward through the bytes; every read checks what is left.
class Cursor {
  public:
    explicit Cursor(std::string_view bytes) : bytes_(bytes) {}

    bool Byte(unsigned char& out) {
        if (at_ >= bytes_.size()) return false;
        out = static_cast<unsigned char>(bytes_[at_++]);
        return true;
    }

    bool Int32(std::int32_t& out) {
        // The subtraction cannot wrap, because no read moves at_ past the size.
        if (bytes_.size() - at_ < 4) return false;
        std::uint32_t bits = 0;
        for (int i = 0; i < 4; ++i) {
            bits |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes_[at_++]))
                    << (8 * i);
        }
        out = static_cast<std::int32_t>(bits);
        return true;
    }

    // A 7-bit encoded length: at most five bytes, and it must fit a non-negative int32.
    bool Length(std::uint32_t& out) {
        std::uint32_t value = 0;
        for (int i = 0; i < 5; ++i) {
            unsigned char byte = 0;
            if (!Byte(byte)) return false;
            // The fifth byte supplies bits 28 and up. A limit of 07 allows bits 28 to 30, for a
            // maximum of 2^31 - 1, and rules out a continuation bit too.
            if (i == 4 && byte > 0x07u) return false;
            value |= static_cast<std::uint32_t>(byte & 0x7Fu) << (7 * i);
            if ((byte & 0x80u) == 0) {
                out = value;
                return true;
            }
        }
        return false;
    }

    bool Take(std::size_t count, std::string_view& out) {
        // Compared with what is left instead of testing at_ + count, which could wrap for a large
        // count. On failure the position stays put, which the caller's message relies on.
        if (bytes_.size() - at_ < count) return false;
        out = bytes_.substr(at_, count);
        at_ += count;
        return true;
    }

    bool AtEnd() const { return at_ == bytes_.size(); }
    std::size_t Offset() const { return at_; }

  private:
    std::string_view bytes_;
    std::size_t at_ = 0;
};

// Returns the empty optional itself, so a caller can record the reason and leave in one statement.
// A null error is allowed.
std::optional<std::string> Fail(std::string* error, std::string reason) {
    if (error) *error = std::move(reason);
    return std::nullopt;
}

}  // namespace

std::string WriteNrbfString(std::string_view text) {
    if (text.size() > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())) {
        throw std::length_error("a serialized string holds at most 2^31 - 1 bytes");
    }
    std::string out;
    // Room for the wrapping: 17 header bytes, 5 for the record type and id, up to 5 for the length
    // and 1 end byte, 28 in all.
    out.reserve(text.size() + 32);
    out.push_back(static_cast<char>(kSerializedStreamHeader));
    PutInt32(out, kObjectId);  // RootId: the string below
    PutInt32(out, -1);         // HeaderId
    PutInt32(out, 1);          // MajorVersion
    PutInt32(out, 0);          // MinorVersion
    out.push_back(static_cast<char>(kBinaryObjectString));
    PutInt32(out, kObjectId);
    PutLength(out, static_cast<std::uint32_t>(text.size()));
    out.append(text);
    out.push_back(static_cast<char>(kMessageEnd));
    return out;
}

std::optional<std::string> ReadNrbfString(std::string_view bytes, std::string* error) {
    Cursor in(bytes);
    unsigned char record = 0;
    std::int32_t rootId = 0;
    std::int32_t headerId = 0;
    std::int32_t major = 0;
    std::int32_t minor = 0;
    if (bytes.empty()) return Fail(error, "the stream is empty");
    if (!in.Byte(record) || record != kSerializedStreamHeader) {
        return Fail(error, "the stream does not start with a serialization header");
    }
    if (!in.Int32(rootId) || !in.Int32(headerId) || !in.Int32(major) || !in.Int32(minor)) {
        return Fail(error, "the serialization header is cut short");
    }
    // The header id read above is not checked; the version and, further down, the root id are.
    if (major != 1 || minor != 0) {
        return Fail(error, "unsupported format version " + std::to_string(major) + "." +
                               std::to_string(minor));
    }

    std::int32_t objectId = 0;
    std::uint32_t length = 0;
    std::string_view text;
    if (!in.Byte(record)) return Fail(error, "the stream ends after its header");
    if (record != kBinaryObjectString) {
        return Fail(error,
                    "the stream holds record type " + std::to_string(record) + ", not a string");
    }
    if (!in.Int32(objectId)) return Fail(error, "the string record is cut short");
    if (objectId <= 0 || objectId != rootId) {
        return Fail(error, "the string is not the stream's root object");
    }
    if (!in.Length(length)) return Fail(error, "the string's length is damaged or cut short");
    if (!in.Take(length, text)) {
        // Offset() is just past the length prefix here, so the difference is the number of bytes
        // that really follow it.
        return Fail(error, "the string is cut short: " + std::to_string(length) +
                               " bytes announced, " + std::to_string(bytes.size() - in.Offset()) +
                               " present");
    }
    if (!in.Byte(record) || record != kMessageEnd) {
        return Fail(error, "the stream has no end record after the string");
    }
    if (!in.AtEnd()) return Fail(error, "the stream has bytes after its end record");
    // Copies the text out, since the view points into the caller's bytes.
    return std::string(text);
}

}  // namespace core
