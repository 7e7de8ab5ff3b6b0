#include "core/save/LoadableSave.h"

namespace core {
namespace {

enum class Kind { Object, Array, Integer, Boolean };

struct Required {
    const char* record;
    const char* member;  // nullptr: the record itself
    Kind kind;
};

// The records and the progress inside them. Content tables a save also carries
// (prices, skills, texts) are not required: missing, they keep the shipped values.
constexpr Required kRequired[] = {
    {"boatData", nullptr, Kind::Object},
    {"boatData", "boatLevel", Kind::Integer},
    {"boatData", "boatSkills", Kind::Array},
    {"membersData", nullptr, Kind::Object},
    {"membersData", "membersNum", Kind::Integer},
    {"membersData", "memberData", Kind::Array},
    {"goodsData", nullptr, Kind::Object},
    {"goodsData", "goodsList", Kind::Array},
    {"vipData", nullptr, Kind::Object},
    {"vipData", "vipLevel", Kind::Integer},
    {"vipData", "experienceValue", Kind::Integer},
    {"vipData", "vipSkillsDataContent", Kind::Array},
    {"bagData", nullptr, Kind::Object},
    {"bagData", "data", Kind::Array},
    {"bookData", nullptr, Kind::Object},
    {"bookData", "fishExperience", Kind::Integer},
    {"bookData", "ordinaryFishBookData", Kind::Array},
    {"bookData", "bossFishBookData", Kind::Array},
    {"taskData", nullptr, Kind::Object},
    {"taskData", "index", Kind::Integer},
    {"taskData", "task", Kind::Array},
    {"challengeData", nullptr, Kind::Object},
    {"challengeData", "isOpen", Kind::Boolean},
    {"treasureData", nullptr, Kind::Object},
    {"treasureData", "haveFragmentNum", Kind::Integer},
};

bool IsKind(const Json& value, Kind kind) {
    switch (kind) {
        case Kind::Object:
            return value.is_object();
        case Kind::Array:
            return value.is_array();
        case Kind::Integer:
            return value.is_number_integer();
        case Kind::Boolean:
            return value.is_boolean();
    }
    return false;
}

const char* KindName(Kind kind) {
    switch (kind) {
        case Kind::Object:
            return "an object";
        case Kind::Array:
            return "a list";
        case Kind::Integer:
            return "a whole number";
        case Kind::Boolean:
            return "true or false";
    }
    return "";
}

}  // namespace

std::string FindMissingSaveRecord(const Json& save) {
    if (!save.is_object()) return "the save is not an object";
    // The rules run in order and stop at the first problem, so a member's rule only
    // runs once its record is known to be an object.
    for (const Required& rule : kRequired) {
        const Json* value = nullptr;
        if (const auto record = save.find(rule.record); record != save.end()) {
            if (!rule.member) {
                value = &*record;
            } else if (const auto member = record->find(rule.member); member != record->end()) {
                value = &*member;
            }
        }
        const std::string path =
            rule.member ? std::string(rule.record) + "." + rule.member : rule.record;
        if (!value) return path + " is missing";
        if (!IsKind(*value, rule.kind)) {
            return path + " is a JSON " + value->type_name() + ", not " + KindName(rule.kind);
        }
    }
    return {};
}

}  // namespace core
