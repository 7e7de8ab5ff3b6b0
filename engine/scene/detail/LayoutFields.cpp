/*
 * Turns JSON values into engine types, or throws a LayoutFailure carrying the JSON pointer of the
 * offending value. The readers for vectors, scales and rects build on ReadNumber and extend the
 * pointer with Child, so an error can name the exact element. A reader trusts the pointer it is
 * given, so callers must extend it in step with the value they pass.
 */
#include "engine/scene/detail/LayoutFields.h"

#include <cmath>
#include <sstream>

namespace engine::detail {
namespace {

std::string Quoted(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

std::string ListOf(std::initializer_list<std::string_view> names) {
    std::string list;
    for (std::string_view name : names) {
        if (!list.empty()) list += ", ";
        list += Quoted(name);
    }
    return list;
}

// Stream formatting keeps limits short in messages: 0.5 prints as "0.5", where std::to_string
// would give "0.500000".
std::string Format(float number) {
    std::ostringstream out;
    out << number;
    return out.str();
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

// Never returns, so code after a failed check in the readers can assume valid input.
void Fail(std::string pointer, std::string message) {
    LayoutFailure failure;
    failure.error.pointer = std::move(pointer);
    failure.error.message = std::move(message);
    throw failure;
}

// Escapes in one pass over the token, so the "~" it writes is not escaped again: "a/b~c" becomes
// "a~1b~0c".
std::string Child(std::string_view pointer, std::string_view token) {
    std::string out(pointer);
    out += '/';
    for (char c : token) {
        if (c == '~') {
            out += "~0";
        } else if (c == '/') {
            out += "~1";
        } else {
            out += c;
        }
    }
    return out;
}

std::string Child(std::string_view pointer, std::size_t index) {
    return std::string(pointer) + "/" + std::to_string(index);
}

void ExpectObject(const Json& value, const std::string& pointer, std::string_view what,
                  std::initializer_list<std::string_view> allowed) {
    if (!value.is_object()) Fail(pointer, "expected " + std::string(what) + " (an object)");
    // Only unknown members are refused here; an absent one passes unnoticed. The error points at
    // the member itself, not at the object.
    for (const auto& [key, member] : value.items()) {
        bool known = false;
        for (std::string_view name : allowed) known = known || key == name;
        if (!known) {
            Fail(Child(pointer, key),
                 "unknown member in " + std::string(what) + "; expected one of " + ListOf(allowed));
        }
    }
}

float ReadNumber(const Json& value, const std::string& pointer) {
    if (!value.is_number()) Fail(pointer, "expected a number");
    // Read as a double first: 1e39 is still finite here and can be refused, while as a float it
    // would already be infinity.
    const double number = value.get<double>();
    // Beyond float range the value would turn into infinity.
    if (!std::isfinite(number) || std::fabs(number) > 1e30) {
        Fail(pointer, "expected a number of reasonable size");
    }
    return static_cast<float>(number);
}

float ReadNumberIn(const Json& value, const std::string& pointer, float min, float max) {
    const float number = ReadNumber(value, pointer);
    // Compares the rounded float, so a JSON 0.1 meets a minimum of 0.1f; as a double it would fall
    // just below it.
    if (number < min || number > max) {
        Fail(pointer, "expected a number from " + Format(min) + " to " + Format(max));
    }
    return number;
}

bool ReadBool(const Json& value, const std::string& pointer) {
    if (!value.is_boolean()) Fail(pointer, "expected true or false");
    return value.get<bool>();
}

std::string ReadString(const Json& value, const std::string& pointer) {
    if (!value.is_string()) Fail(pointer, "expected a text");
    return value.get<std::string>();
}

Vec2 ReadVec2(const Json& value, const std::string& pointer) {
    // The size is tested before any element is indexed, because indexing a const array past its
    // end is undefined.
    if (!value.is_array() || value.size() != 2 || !value[0].is_number() || !value[1].is_number()) {
        Fail(pointer, "expected an array of two numbers [x, y]");
    }
    return {ReadNumber(value[0], Child(pointer, 0)), ReadNumber(value[1], Child(pointer, 1))};
}

Vec2 ReadScale(const Json& value, const std::string& pointer) {
    if (value.is_number()) {
        const float uniform = ReadNumber(value, pointer);
        return {uniform, uniform};
    }
    // Checked here so the message offers both forms; ReadVec2 would mention only the array.
    if (!value.is_array()) Fail(pointer, "expected a number or an array of two numbers [x, y]");
    return ReadVec2(value, pointer);
}

Rect ReadRect(const Json& value, const std::string& pointer) {
    if (!value.is_array() || value.size() != 4) {
        Fail(pointer, "expected an array of four numbers [x, y, width, height]");
    }
    // Braces evaluate left to right, so the first bad element is the one reported, such as
    // "/rect/2" for the width.
    Rect rect{ReadNumber(value[0], Child(pointer, 0)), ReadNumber(value[1], Child(pointer, 1)),
              ReadNumber(value[2], Child(pointer, 2)), ReadNumber(value[3], Child(pointer, 3))};
    if (rect.width < 0 || rect.height < 0)
        Fail(pointer, "expected a width and height of 0 or more");
    return rect;
}

// Leaves `out` untouched on failure. The length test comes first, which makes text[0] and the
// digit pairs below safe to read.
bool ParseHexColor(std::string_view text, Color& out) {
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return false;
    // Alpha stays 1 when the text has only six digits.
    float channels[4] = {1, 1, 1, 1};
    // Each step reads the pair after position i: in "#FF8000", i = 2 reads "80", which is 128, and
    // stores 128 / 255 (about 0.5) as green.
    for (std::size_t i = 0; i + 1 < text.size(); i += 2) {
        const int high = HexDigit(text[i + 1]);
        const int low = HexDigit(text[i + 2]);
        if (high < 0 || low < 0) return false;
        channels[i / 2] = static_cast<float>(high * 16 + low) / 255.0f;
    }
    out = {channels[0], channels[1], channels[2], channels[3]};
    return true;
}

Color ReadColor(const Json& value, const std::string& pointer) {
    Color color;
    // The type test must come first, since get on another type throws the JSON library's own
    // exception instead of a LayoutFailure.
    if (!value.is_string() || !ParseHexColor(value.get<std::string>(), color)) {
        Fail(pointer, "expected a colour \"#RRGGBB\" or \"#RRGGBBAA\"");
    }
    return color;
}

// The result is a position in `names`, so reordering a caller's list changes what each index
// means. Matching is case-sensitive.
int ReadChoice(const Json& value, const std::string& pointer,
               std::initializer_list<std::string_view> names) {
    if (value.is_string()) {
        int index = 0;
        for (std::string_view name : names) {
            if (value.get<std::string>() == name) return index;
            ++index;
        }
    }
    // Reached by non-strings and unmatched names alike; no return follows because Fail always
    // throws.
    Fail(pointer, "expected one of " + ListOf(names));
}

}  // namespace engine::detail
