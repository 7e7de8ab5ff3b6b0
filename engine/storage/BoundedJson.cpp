/*
 * Scans JSON text for its nesting before the library sees it, then checks its syntax without
 * keeping the values. AcceptBoundedJson runs the two in that order and passes on the reason from
 * whichever refused the text. JsonErrorText shortens the library's message on the way, while
 * ReadJsonFile only fetches bytes under the size limit and parses nothing.
 */
#include "engine/storage/BoundedJson.h"

#include "engine/storage/AtomicFile.h"

namespace engine {

bool IsJsonDepthWithin(std::string_view text, int maxDepth, std::string* error) {
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            // In ["\"["] the escaped quote is passed over, so the second bracket is still string
            // content and depth stays at 1.
            if (c == '\\') {
                ++i;  // the escaped character cannot end the string
            } else if (c == '"') {
                inString = false;
            }
            continue;
        }
        switch (c) {
            case '"':
                inString = true;
                break;
            case '[':
            case '{':
                // With maxDepth 2, "[[[" raises depth to 3 at byte 2 and is refused there; the
                // rest is not scanned.
                if (++depth > maxDepth) {
                    if (error) {
                        *error = "nested more than " + std::to_string(maxDepth) +
                                 " levels deep at byte " + std::to_string(i);
                    }
                    return false;
                }
                break;
            // A count below zero would give credit for later nesting: two stray closers would let
            // two extra levels pass.
            case ']':
            case '}':
                // Unbalanced closers are the parser's to report.
                if (depth > 0) --depth;
                break;
            default:
                break;
        }
    }
    return true;
}

std::string JsonErrorText(const std::exception& failure) {
    std::string message = failure.what();
    if (message.rfind("[json.", 0) == 0) {
        if (const auto close = message.find("] "); close != std::string::npos) {
            message.erase(0, close + 2);
        }
    }
    return message;
}

namespace {

// Says why the text was refused; accept() alone only answers yes or no.
class SyntaxCheck final : public nlohmann::json_sax<nlohmann::json> {
  public:
    // True tells the parser to go on; the values are dropped.
    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool start_object(std::size_t) override { return true; }
    bool key(string_t&) override { return true; }
    bool end_object() override { return true; }
    bool start_array(std::size_t) override { return true; }
    bool end_array() override { return true; }
    // Takes the library's base exception because a number out of range, such as 1e400, is reported
    // here too and is not a parse_error. Returning false ends the parse.
    bool parse_error(std::size_t, const std::string&,
                     const nlohmann::detail::exception& failure) override {
        problem = JsonErrorText(failure);
        return false;
    }
    std::string problem;
};

}  // namespace

bool AcceptBoundedJson(std::string_view text, std::string* error) {
    if (!IsJsonDepthWithin(text, kMaxJsonDepth, error)) return false;
    SyntaxCheck check;
    if (nlohmann::json::sax_parse(text.begin(), text.end(), &check)) return true;
    if (error) *error = check.problem;
    return false;
}

std::optional<std::string> ReadJsonFile(const std::string& path, std::string* error) {
    return ReadWholeFile(path, kMaxJsonFileBytes, error);
}

}  // namespace engine
