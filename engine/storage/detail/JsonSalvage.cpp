#include "engine/storage/detail/JsonSalvage.h"

#include <utility>

namespace engine::detail {
namespace {

using Json = nlohmann::ordered_json;

// SAX handler: objects above the unpack depth are walked without being built
// ("open" levels); everything below is built as a value and handed over once it
// closes.
class SalvageHandler final : public nlohmann::json_sax<Json> {
  public:
    SalvageHandler(int unpackDepth, const SalvagedMember& onMember)
        : unpackDepth_(unpackDepth), onMember_(onMember) {}

    bool null() override { return Scalar(Json(nullptr)); }
    bool boolean(bool value) override { return Scalar(Json(value)); }
    bool number_integer(number_integer_t value) override { return Scalar(Json(value)); }
    bool number_unsigned(number_unsigned_t value) override { return Scalar(Json(value)); }
    bool number_float(number_float_t value, const string_t&) override {
        return Scalar(Json(value));
    }
    bool string(string_t& value) override { return Scalar(Json(std::move(value))); }
    bool binary(binary_t& value) override { return Scalar(Json::binary(std::move(value))); }

    bool start_object(std::size_t) override {
        if (!Deeper()) return false;
        if (building_.empty() && static_cast<int>(openKeys_.size()) < unpackDepth_) {
            openKeys_.emplace_back();
            return true;
        }
        building_.push_back({Json::object(), {}});
        return true;
    }
    bool key(string_t& name) override {
        if (building_.empty()) {
            openKeys_.back() = std::move(name);
        } else {
            building_.back().key = std::move(name);
        }
        return true;
    }
    bool end_object() override {
        --depth_;
        if (building_.empty()) {
            openKeys_.pop_back();
            if (openKeys_.empty()) closedRoot_ = true;
            return true;
        }
        return Close();
    }
    bool start_array(std::size_t) override {
        if (!Deeper()) return false;
        if (building_.empty() && openKeys_.empty()) return RootNotObject();
        building_.push_back({Json::array(), {}});
        return true;
    }
    bool end_array() override {
        --depth_;
        return Close();
    }
    bool parse_error(std::size_t position, const std::string&,
                     const nlohmann::detail::exception& error) override {
        // what() reads "[json.exception.parse_error.101] parse error at line 1, column
        // 5: syntax error ..."; the byte position already says where.
        std::string what = error.what();
        const auto colon = what.find(": ");
        if (colon != std::string::npos) what.erase(0, colon + 2);
        problem_ = "unreadable from byte " + std::to_string(position) + ": " + what;
        return false;
    }

    bool Complete() const { return problem_.empty() && closedRoot_; }
    std::string Problem() const { return problem_.empty() ? "not a JSON object" : problem_; }

  private:
    struct Building {
        Json value;
        std::string key;  // the pending member name while value is an object
    };

    bool Deeper() {
        if (++depth_ > kMaxJsonDepth) {
            problem_ = "nested more than " + std::to_string(kMaxJsonDepth) + " levels deep";
            return false;
        }
        return true;
    }
    bool RootNotObject() {
        problem_ = "the top level is not an object";
        return false;
    }
    bool Scalar(Json&& value) {
        if (building_.empty() && openKeys_.empty()) return RootNotObject();
        return Attach(std::move(value));
    }
    bool Close() {
        Json done = std::move(building_.back().value);
        building_.pop_back();
        return Attach(std::move(done));
    }
    // Puts a finished value into the value being built, or hands it over.
    bool Attach(Json&& value) {
        if (building_.empty()) {
            onMember_(openKeys_, std::move(value));
            return true;
        }
        Building& parent = building_.back();
        if (parent.value.is_array()) {
            parent.value.push_back(std::move(value));
        } else {
            parent.value[parent.key] = std::move(value);
        }
        return true;
    }

    int unpackDepth_;
    const SalvagedMember& onMember_;
    std::vector<std::string> openKeys_;  // one per open level; its current member name
    std::vector<Building> building_;
    int depth_ = 0;
    bool closedRoot_ = false;
    std::string problem_;
};

}  // namespace

SalvageResult SalvageJsonObject(std::string_view text, int unpackDepth,
                                const SalvagedMember& onMember) {
    SalvageHandler handler(unpackDepth < 1 ? 1 : unpackDepth, onMember);
    const bool parsed = Json::sax_parse(text.begin(), text.end(), &handler);
    SalvageResult result;
    result.complete = parsed && handler.Complete();
    if (!result.complete) result.problem = handler.Problem();
    return result;
}

}  // namespace engine::detail
