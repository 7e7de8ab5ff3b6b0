// Typed reading of layout JSON with errors that say where and what: every reader
// takes the JSON pointer of the value it reads and throws LayoutFailure naming it.
// Internal to the layout loader.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/core/Math.h"
#include "engine/scene/LayoutLoader.h"

namespace engine::detail {

using Json = nlohmann::json;

// Thrown inside the loader; caught once at the top and turned into a LayoutResult.
struct LayoutFailure {
    LayoutError error;
};

// Throws a failure at `pointer` of the file being read (the loader fills in the file).
[[noreturn]] void Fail(std::string pointer, std::string message);

// "/children/3" + "rect" -> "/children/3/rect", escaping "~" and "/" in the token.
std::string Child(std::string_view pointer, std::string_view token);
std::string Child(std::string_view pointer, std::size_t index);

// Fails unless `value` is an object whose members are all in `allowed`.
void ExpectObject(const Json& value, const std::string& pointer, std::string_view what,
                  std::initializer_list<std::string_view> allowed);

float ReadNumber(const Json& value, const std::string& pointer);
// A number from min to max, both included.
float ReadNumberIn(const Json& value, const std::string& pointer, float min, float max);
bool ReadBool(const Json& value, const std::string& pointer);
std::string ReadString(const Json& value, const std::string& pointer);
// [x, y]
Vec2 ReadVec2(const Json& value, const std::string& pointer);
// A number (uniform) or [x, y].
Vec2 ReadScale(const Json& value, const std::string& pointer);
// [x, y, width, height]
Rect ReadRect(const Json& value, const std::string& pointer);
// "#RRGGBB" or "#RRGGBBAA".
Color ReadColor(const Json& value, const std::string& pointer);
// One of `names`; returns its index.
int ReadChoice(const Json& value, const std::string& pointer,
               std::initializer_list<std::string_view> names);

// Parses "#RRGGBB" / "#RRGGBBAA"; false if it is neither.
bool ParseHexColor(std::string_view text, Color& out);

}  // namespace engine::detail
