/*
 * Turns a language into its table of texts: the language gives a resource name, the name a path,
 * and the JSON read there fills a LanguageData. ReadFields does the filling, walking the table and
 * a fallback side by side and taking from the fallback what is missing or empty.
 * LoadLanguageResource reads English first, since it is the fallback of the other languages, and
 * logs the gaps. A failed read still returns a record, with its error set beside it.
 */
#include "core/language/LanguageData.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "core/AppServices.h"
#include "core/data/GameDataJson.h"
#include "engine/core/Log.h"
#include "engine/storage/AssetDoor.h"

namespace core {

namespace {

constexpr const char* kEnglishResource = "Language_En";
constexpr std::size_t kMendedLogged = 8;  // field names quoted in the log line

using FieldRef = std::variant<const std::string*, const std::vector<std::string>*>;

// The fallback's fields in table order, so they can be walked beside the table's.
std::vector<FieldRef> FieldRefs(const LanguageData& data) {
    // Holds pointers into data, not copies, so data must outlive the result.
    std::vector<FieldRef> refs;
    LanguageData::Fields(data,
                         [&refs](const char*, const auto& field) { refs.emplace_back(&field); });
    return refs;
}

std::size_t MinimumOf(const std::vector<LanguageListRule>& rules, std::string_view name) {
    for (const auto& rule : rules) {
        if (name == rule.name) return rule.minimum;
    }
    // A list without a rule has no minimum, so the resize in ReadFields leaves it alone.
    return 0;
}

// A null pointer, another JSON type and an empty string all count as no text, so a failed lookup
// can be passed straight in. A text of spaces passes and is kept.
bool IsText(const Json* json) {
    return json && json->is_string() && !json->get_ref<const std::string&>().empty();
}

// Fills data from object (or from fallback where object lacks a usable value).
void ReadFields(LanguageData& data, const Json* object, const LanguageData* fallback,
                std::vector<std::string>& mended) {
    // Called without counts, so lists sized by the content get the default counts as their
    // minimum, while fixed minimums such as 27 for skillMessage apply in full.
    const auto rules = LanguageListRules();
    const std::vector<FieldRef> backup = fallback ? FieldRefs(*fallback) : std::vector<FieldRef>{};
    // Both walks go through LanguageData::Fields, so entry n of backup belongs to the n-th field
    // visited here and has its type. The std::get calls below rely on that, so index must advance
    // once per field, whichever branch follows.
    std::size_t index = 0;
    LanguageData::Fields(data, [&](const char* name, auto& field) {
        const FieldRef* spare = fallback ? &backup[index] : nullptr;
        ++index;
        const Json* member = nullptr;
        if (object) {
            const auto found = object->find(name);
            if (found != object->end()) member = &*found;
        }
        using Field = std::remove_reference_t<decltype(field)>;
        if constexpr (std::is_same_v<Field, std::string>) {
            if (IsText(member)) {
                field = member->get_ref<const std::string&>();
            } else {
                // Without a fallback the field keeps what data already held, but its name is still
                // recorded.
                if (spare) field = *std::get<const std::string*>(*spare);
                mended.emplace_back(name);
            }
        } else {
            // A named empty list lets the choice below refer to either list without copying it.
            const std::vector<std::string> none;
            const auto& other = spare ? *std::get<const std::vector<std::string>*>(*spare) : none;
            if (!member || !member->is_array()) {
                // The whole list is replaced and noted once by its name, without entry numbers.
                field = other;
                mended.emplace_back(name);
            } else {
                field.clear();
                field.reserve(member->size());
                // Goes entry by entry, so a gap costs only that entry. A list of A and an empty
                // text, with the fallback a, b, c, becomes A, b, c; mended gains the entries /1
                // from this loop and /2 from the next.
                for (std::size_t i = 0; i < member->size(); ++i) {
                    const Json& entry = (*member)[i];
                    if (IsText(&entry)) {
                        field.push_back(entry.get_ref<const std::string&>());
                    } else {
                        // An unusable entry past the fallback's end becomes an empty string.
                        // Dropping it would shift the later entries to wrong indexes.
                        field.push_back(i < other.size() ? other[i] : std::string{});
                        mended.push_back(std::string(name) + "/" + std::to_string(i));
                    }
                }
                // A short list takes the fallback's tail, so every index the
                // content uses still names something.
                for (std::size_t i = field.size(); i < other.size(); ++i) {
                    field.push_back(other[i]);
                    mended.push_back(std::string(name) + "/" + std::to_string(i));
                }
            }
            // Pads with empty strings when table and fallback together are too short, so indexes
            // below the minimum stay valid. This padding is not noted in mended.
            const std::size_t minimum = MinimumOf(rules, name);
            if (field.size() < minimum) field.resize(minimum);
        }
    });
}

void LogMended(const LanguageLoad& load, std::string_view what, std::string_view from) {
    if (load.mended.empty()) return;
    std::string line = std::string(what) + ": " + std::to_string(load.mended.size()) +
                       " texts missing or empty, " + std::string(from) + ":";
    // With 10 names the line gives the full count, the first eight names and the dots; with eight
    // or fewer there are no dots.
    for (std::size_t i = 0; i < load.mended.size() && i < kMendedLogged; ++i)
        line += " " + load.mended[i];
    if (load.mended.size() > kMendedLogged) line += " ...";
    engine::LogWarning(line);
}

// The table at path, read with fallback; error set when it is missing or not JSON.
LanguageLoad ReadTableFile(const std::string& path, const LanguageData* fallback) {
    std::string why;
    const auto text = engine::ReadJsonAsset(path, &why);
    if (!text) {
        // An empty object takes the usual path, so the record gets the fallback's texts and the
        // minimum list lengths. mended would then name every field, so it is cleared and error
        // gives the cause instead.
        LanguageLoad load = ParseLanguageData("{}", fallback, path);
        load.mended.clear();
        load.error = path + ": " + why;
        return load;
    }
    return ParseLanguageData(*text, fallback, path);
}

}  // namespace

// Lists read with the same index share a count, as membersName and memberMessage do. Raising a
// number here makes CheckLanguageTable report shorter lists and ReadFields pad them.
std::vector<LanguageListRule> LanguageListRules(const LanguageListCounts& counts) {
    return {
        {"seaPointsName", counts.seaPoints},
        {"membersName", counts.members},
        {"memberMessage", counts.members},
        {"upgradeTabs", 3},    // boat skills, crew, equipment
        {"skillMessage", 27},  // one piece per skill kind
        {"skillName", counts.boatSkills},
        {"goodsName", counts.goods},
        {"goodsMessage", counts.goods},
        {"fishName", counts.seaPoints},
        {"bossName", counts.seaPoints},
        {"fishMessage", counts.seaPoints},
        {"bossMessage", counts.seaPoints},
        {"vipLevelName", counts.vipLevels},
        {"vipSkillName", counts.vipSkills},
        {"taskTitleList", 10},  // one title per TaskTitleType
        {"storyContent", 11},   // intro, then the ten dialogue lines
        {"guideContent", 10},   // the hints' messages and the fish-catching hint
        {"days", counts.signInDays},
        {"dailyTaskTitles", counts.dailyTasks},
        {"menuNames", 11},    // one caption per home menu button and the settings button
        {"panelTitles", 28},  // one title per titled panel
    };
}

// A new language needs a case here and in LanguageLogo and an entry in LanguageResources; without
// the case it is read as English.
const char* LanguageResource(LanguageType language) {
    switch (language) {
        case LanguageType::Chinese:
            return "Language_Cn";
        case LanguageType::English:
            return "Language_En";
        case LanguageType::Arabic:
            return "Language_Ar";
        case LanguageType::Português:
            return "Language_Pt";
        case LanguageType::Indonesia:
            return "Language_Id";
    }
    return kEnglishResource;  // a stored value that names no language
}

// CheckLanguageTable requires a table's logo text to equal this one, so a changed path must change
// in the JSON as well.
const char* LanguageLogo(LanguageType language) {
    switch (language) {
        case LanguageType::Chinese:
            return "logo/logo_cn";
        case LanguageType::English:
            return "logo/logo_en";
        case LanguageType::Arabic:
            return "logo/logo_ar";
        case LanguageType::Português:
            return "logo/logo_pt";
        case LanguageType::Indonesia:
            return "logo/logo_id";
    }
    return "logo/logo_en";
}

const std::vector<std::string>& LanguageResources() {
    static const std::vector<std::string> resources = {
        LanguageResource(LanguageType::Chinese), LanguageResource(LanguageType::English),
        LanguageResource(LanguageType::Arabic), LanguageResource(LanguageType::Português),
        LanguageResource(LanguageType::Indonesia)};
    return resources;
}

std::string LanguageFilePath(std::string_view resource) {
    const std::string& dir = Services().contentDir;
    // The slash is added only behind a directory: an empty contentDir gives lang/Language_En.json,
    // and data gives data/lang/Language_En.json.
    return (dir.empty() ? std::string{} : dir + "/") + "lang/" + std::string(resource) + ".json";
}

LanguageLoad ParseLanguageData(std::string_view text, const LanguageData* fallback,
                               std::string_view what) {
    LanguageLoad load;
    std::string reason;
    const auto parsed = ParseJsonObject(text, &reason);
    // Runs even when parsing failed: with a null object each field takes the fallback, so the
    // caller gets a table beside the error.
    ReadFields(load.data, parsed ? &*parsed : nullptr, fallback, load.mended);
    if (!parsed) {
        load.mended.clear();  // nothing was read: the whole table is the fallback
        load.error = std::string(what) + ": not a text table (" + reason + ")";
    }
    return load;
}

LanguageLoad LoadLanguageResource(std::string_view resource) {
    const std::string englishPath = LanguageFilePath(kEnglishResource);
    // Read before the resource is looked at, because its data is the fallback for any other table
    // and must stay alive while that one is read.
    LanguageLoad english = ReadTableFile(englishPath, nullptr);
    if (!english.Loaded()) engine::LogError("text table " + english.error);
    // Compares characters, not pointers, as resource is a string_view. English has no fallback, so
    // its gaps are only logged.
    if (resource == kEnglishResource) {
        LogMended(english, englishPath, "left empty");
        return english;
    }

    const std::string path = LanguageFilePath(resource);
    // Fallback texts are copied into load, so the result does not depend on english once this
    // returns.
    LanguageLoad load = ReadTableFile(path, &english.data);
    if (!load.Loaded()) {
        engine::LogError("text table " + load.error + "; English is used instead");
    } else {
        LogMended(load, path, "English used");
    }
    return load;
}

LanguageLoad LoadLanguageData(LanguageType language) {
    return LoadLanguageResource(LanguageResource(language));
}

}  // namespace core
