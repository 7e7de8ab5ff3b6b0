// The save file's container: a stream in the .NET binary serialization format
// (MS-NRBF) whose one object is a string. Three records, integers little-endian:
//
//   SerializationHeaderRecord  0x00, RootId 1, HeaderId -1, MajorVersion 1, MinorVersion 0
//   BinaryObjectString         0x06, ObjectId 1, length of the UTF-8 bytes as a 7-bit
//                              variable-length integer, then the bytes
//   MessageEnd                 0x0B
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace core {

// The stream holding text (UTF-8). Text longer than 2^31 - 1 bytes cannot be
// described by the format and throws std::length_error.
std::string WriteNrbfString(std::string_view text);

// The string of a stream written as above (or by any writer of the format that
// stores a single string with matching root and object ids). Nothing, with a
// reason in error, for a stream that is truncated, has trailing bytes, or holds
// anything else.
std::optional<std::string> ReadNrbfString(std::string_view bytes, std::string* error = nullptr);

}  // namespace core
