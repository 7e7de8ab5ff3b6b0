/*
 * Checks JSON text tables and lists what it finds as pairs of a JSON pointer and a message.
 * CheckLanguageTable walks the fields in the order of LanguageData::Fields, hands each text to
 * CheckText and holds each list against the minimum lengths of LanguageListRules; the logo and
 * unknown members come last. CompareLanguageTables walks the same fields of a reference table and
 * compares the parts a translation must keep. Both collect problems instead of stopping at the
 * first one, and the only thing kept between calls is the field list, which is built once.
 */
#include "core/language/LanguageCheck.h"

#include <algorithm>
#include <cstddef>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>

#include "core/language/TextFormat.h"
#include "engine/core/Math.h"
#include "engine/scene/RichText.h"

namespace core {

namespace {

// Both tags are matched letter for letter, so a tag in capitals or with a space inside counts as
// plain text here.
constexpr std::string_view kOpenTag = "<color=";
constexpr std::string_view kCloseTag = "</color>";

// One member of the text table as the checks see it: its JSON key, and whether it holds a list of
// texts or a single one.
struct FieldInfo {
    std::string name;
    bool isList = false;
};

// The list comes from LanguageData::Fields, run once over an empty record, so a field added there
// is checked here too. Only the types matter: a std::string is a single text, and whatever else is
// visited is taken as a list.
const std::vector<FieldInfo>& TableFields() {
    static const std::vector<FieldInfo> fields = [] {
        std::vector<FieldInfo> out;
        const LanguageData empty;
        LanguageData::Fields(empty, [&out](const char* name, const auto& field) {
            using Field = std::remove_cvref_t<decltype(field)>;
            out.push_back({name, !std::is_same_v<Field, std::string>});
        });
        return out;
    }();
    return fields;
}

// An empty string counts as blank, since all_of holds for an empty range. Only the four ASCII
// characters below are skipped, so a no-break space counts as text.
bool IsBlank(const std::string& text) {
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; });
}

// The texts whose "hh" markers the game turns into line breaks.
bool UsesLineMarkers(std::string_view field) {
    return field == "storyContent" || field == "treasureMapMessage" ||
           field == "nextFragmentMessage";
}

std::string Quote(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

// Why the colour markup of text would not show as meant, or empty.
std::string MarkupFault(std::string_view text) {
    // Colours open at the current position. It may rise above 1, so nested colours are accepted,
    // but a closing tag at 0 is a fault.
    int open = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // compare shortens the piece to what is left of text, so near the end it simply fails to
        // match and needs no length check.
        if (text.compare(i, kOpenTag.size(), kOpenTag) == 0) {
            const std::size_t end = text.find('>', i);
            if (end == std::string_view::npos) return "a colour tag is never closed with \">\"";
            // Takes what lies between the equals sign and the closing bracket. For a tag at i = 0
            // that names red, the bracket is at 10 and the length is 10 - 0 - 7 = 3.
            const std::string_view colour =
                text.substr(i + kOpenTag.size(), end - i - kOpenTag.size());
            engine::Color parsed;
            if (!engine::richtext::ParseColor(colour, parsed))
                return "names no colour: " + Quote(colour);
            ++open;
            // Leaves i on the bracket; the loop's own step then moves past it.
            i = end;
        } else if (text.compare(i, kCloseTag.size(), kCloseTag) == 0) {
            if (open == 0) return "closes a colour that was never opened";
            --open;
            // One less than the tag's 8 characters, because the loop adds the last one.
            i += kCloseTag.size() - 1;
        }
    }
    if (open > 0) return "opens a colour that is never closed";
    return {};
}

// Counts matches that do not overlap, as each search starts behind the last match: hhhh holds two
// of hh, hhh only one. part must not be empty, or the search would stay at the same place forever.
std::size_t CountOf(std::string_view text, std::string_view part) {
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string_view::npos;
         at = text.find(part, at + part.size()))
        ++count;
    return count;
}

// Appends each fault under pointer, so one text can give several. field is the bare key, which
// decides the rules, while pointer may also carry a list index, as in dailyTaskTitles and
// /dailyTaskTitles/2.
void CheckText(const std::string& text, const std::string& field, const std::string& pointer,
               std::optional<LanguageType> language, std::vector<LanguageProblem>& problems) {
    // A blank text stops here, so it is reported once as empty and not again for each placeholder
    // it lacks.
    if (IsBlank(text)) {
        problems.push_back({pointer, "is empty"});
        return;
    }
    if (IsCountedText(field)) {
        const std::vector<std::string_view> forms = CountForms(text);
        if (std::any_of(forms.begin(), forms.end(),
                        [](std::string_view f) { return IsBlank(std::string(f)); }))
            problems.push_back({pointer, "has an empty form between its \"|\" marks"});
        // Only surplus forms are reported: with two plural categories three forms fail, while a
        // single form passes. Without a language the number of forms is not checked.
        if (language && static_cast<int>(forms.size()) > PluralCategories(*language))
            problems.push_back({pointer, "has " + std::to_string(forms.size()) +
                                             " forms; the language counts in " +
                                             std::to_string(PluralCategories(*language))});
    } else if (text.find('|') != std::string::npos) {
        problems.push_back({pointer, "has a \"|\" but is no counted text"});
    }
    // The game fills indexes 0 to filled - 1. The first loop below looks for indexes past that
    // range, the second for those inside it that the text leaves out.
    const int filled = LanguagePlaceholderCount(field);
    const std::vector<int> used = PlaceholderIndexes(text);
    // The set reports an index once, however often the text repeats it. A counted text that uses
    // only {1} gives two problems: {1} is not filled in, and {0} is lacking.
    for (int index : std::set<int>(used.begin(), used.end())) {
        if (index >= filled)
            problems.push_back({pointer, "{" + std::to_string(index) + "} is never filled in"});
    }
    for (int index = 0; index < filled; ++index) {
        if (std::find(used.begin(), used.end(), index) == used.end())
            problems.push_back({pointer, "lacks the placeholder {" + std::to_string(index) + "}"});
    }
    if (std::string fault = MarkupFault(text); !fault.empty()) problems.push_back({pointer, fault});
    // "hhh" could be a break before or after the h; the game takes the first.
    if (UsesLineMarkers(field) && text.find("hhh") != std::string::npos)
        problems.push_back({pointer, "\"hhh\" is ambiguous: keep line breaks apart from an h"});
}

// The texts of a field with their pointers: one for a text, one per entry of a list.
template <class Visit>
void EachText(const Json& table, const FieldInfo& field, Visit&& visit) {
    const auto found = table.find(field.name);
    // A missing field, a field of the wrong type and a list entry that is no text are passed over
    // silently, because CheckLanguageTable reports them.
    if (found == table.end()) return;
    if (!field.isList) {
        if (found->is_string()) visit("/" + field.name, found->get_ref<const std::string&>(), 0);
        return;
    }
    if (!found->is_array()) return;
    // Entries keep their own position even when an earlier one was skipped, so the index still
    // finds the partner in another table.
    for (std::size_t i = 0; i < found->size(); ++i) {
        const Json& entry = (*found)[i];
        if (entry.is_string())
            visit("/" + field.name + "/" + std::to_string(i), entry.get_ref<const std::string&>(),
                  i);
    }
}

}  // namespace

LanguageListCounts LanguageCountsFor(const GameData& gameData, std::size_t signInDays,
                                     std::size_t dailyTasks) {
    LanguageListCounts counts;
    // Ordinary and boss fish share one count, so the longer book decides: with 20 and 18 entries
    // it is 20.
    counts.seaPoints = std::max(gameData.bookData.ordinaryFishBookData.size(),
                                gameData.bookData.bossFishBookData.size());
    counts.members = gameData.membersData.memberData.size();
    counts.boatSkills = gameData.boatData.boatSkills.size();
    counts.vipLevels = gameData.vipData.vipLevelSkillsList.size();
    // One flat count over all rows: rows of 2, 3 and 3 skills need 8 names.
    counts.vipSkills = 0;
    for (const auto& row : gameData.vipData.vipSkillsDataContent)
        counts.vipSkills += row.vipSkillsData.size();
    // Highest picture index plus one, as the texts are indexed from 0: pictures 0, 4 and 4 need 5
    // texts although there are three goods. Starting at 0 keeps a negative value out of the cast
    // below.
    int pictures = 0;  // goods pick their texts by picture index, not by position
    for (const auto& good : gameData.goodsData.goodsList)
        pictures = std::max(pictures, good.picIndex + 1);
    counts.goods = static_cast<std::size_t>(pictures);
    counts.signInDays = signInDays;
    counts.dailyTasks = dailyTasks;
    return counts;
}

// A name in this list changes two checks: CheckText accepts bar-separated forms in the field, and
// LanguagePlaceholderCount expects one placeholder. Names are matched whole, including the final 2
// where there is one.
bool IsCountedText(std::string_view field) {
    static constexpr std::string_view kCounted[] = {"fish",
                                                    "taskUpgradeBoatSkill2",
                                                    "taskTurnTheLuckyWheel2",
                                                    "taskUpgradeShip2",
                                                    "taskHaveMember2",
                                                    "taskCollectStars2",
                                                    "taskHaveLv2",
                                                    "taskUpgradeBoatTo2",
                                                    "goods",
                                                    "dailyTaskTitles"};
    return std::find(std::begin(kCounted), std::end(kCounted), field) != std::end(kCounted);
}

// CheckText expects exactly the indexes below this count. A field without a case here counts as 0,
// so a new text with a value to fill in must be added, or its placeholder is reported.
int LanguagePlaceholderCount(std::string_view field) {
    if (IsCountedText(field)) return 1;  // the number counted
    if (field == "seaFishDoubleMessage" || field == "nextFragmentMessage" ||
        field == "wheelWinIncome" || field == "wheelHigherBoostRuns" ||
        field == "deepWaterUnlock" || field == "bookWeight" || field == "bracketed" ||
        field == "levelBadge" || field == "shoalWaitLine" || field == "multiple")
        // the boost's minutes; the next fragment's sea; a wheel multiple; the deep-water
        // level; a fish's weight; the aside; a level; how much sooner; a multiple's value
        return 1;
    if (field == "additionalThreeFisherMessage") return 2;  // minutes, then the number of anglers
    if (field == "bookMaxValue") return 2;                  // the value, then its unit
    return 0;
}

std::vector<LanguageProblem> CheckLanguageTable(const Json& table, const LanguageListCounts& counts,
                                                std::optional<LanguageType> language) {
    std::vector<LanguageProblem> problems;
    // Looking fields up by name needs an object, so other JSON ends the check with a single
    // problem.
    if (!table.is_object()) {
        problems.push_back({"", "a text table must be a JSON object"});
        return problems;
    }
    const auto rules = LanguageListRules(counts);
    for (const FieldInfo& field : TableFields()) {
        const std::string pointer = "/" + field.name;
        const auto found = table.find(field.name);
        if (found == table.end()) {
            problems.push_back({pointer, "is missing"});
            continue;
        }
        if (!field.isList) {
            if (!found->is_string()) {
                problems.push_back({pointer, "must be a text"});
                continue;
            }
            CheckText(found->get_ref<const std::string&>(), field.name, pointer, language,
                      problems);
            continue;
        }
        if (!found->is_array()) {
            problems.push_back({pointer, "must be a list of texts"});
            continue;
        }
        for (std::size_t i = 0; i < found->size(); ++i) {
            const Json& entry = (*found)[i];
            const std::string at = pointer + "/" + std::to_string(i);
            if (!entry.is_string()) {
                problems.push_back({at, "must be a text"});
                continue;
            }
            CheckText(entry.get_ref<const std::string&>(), field.name, at, language, problems);
        }
        const auto rule = std::find_if(rules.begin(), rules.end(), [&](const LanguageListRule& r) {
            return field.name == r.name;
        });
        // The size includes blank and non-text entries, which were reported on their own above.
        // upgradeTabs needs 3, so a list of two is reported as having 2. Longer lists pass, and so
        // do lists without a rule.
        if (rule != rules.end() && found->size() < rule->minimum) {
            problems.push_back({pointer, "needs at least " + std::to_string(rule->minimum) +
                                             " entries, has " + std::to_string(found->size())});
        }
    }
    if (language) {
        // A logo that is missing or no text was already reported by the loop above, so only a
        // readable one is compared.
        const auto logo = table.find("logo");
        if (logo != table.end() && logo->is_string() &&
            logo->get_ref<const std::string&>() != LanguageLogo(*language)) {
            problems.push_back({"/logo", "must be " + Quote(LanguageLogo(*language))});
        }
    }
    // The reverse of the field loop: members of the table that match no field. A misspelt key
    // therefore gives two problems, the right name as missing and the written one as unknown.
    for (const auto& member : table.items()) {
        const bool known = std::any_of(TableFields().begin(), TableFields().end(),
                                       [&](const FieldInfo& f) { return f.name == member.key(); });
        if (!known) problems.push_back({"/" + member.key(), "is not a field of the text table"});
    }
    return problems;
}

std::vector<LanguageProblem> CompareLanguageTables(const Json& reference, const Json& table) {
    std::vector<LanguageProblem> problems;
    if (!reference.is_object() || !table.is_object()) return problems;
    for (const FieldInfo& field : TableFields()) {
        const auto found = table.find(field.name);
        if (found == table.end()) continue;
        // The reference leads the walk, so entries that only table has are not compared.
        EachText(
            reference, field,
            [&](const std::string& pointer, const std::string& expected, std::size_t index) {
                // Null when table has no list here or a shorter one; the entry is then skipped.
                const Json* actualJson =
                    field.isList
                        ? (found->is_array() && index < found->size() ? &(*found)[index] : nullptr)
                        : &*found;
                if (!actualJson || !actualJson->is_string()) return;
                const auto& actual = actualJson->get_ref<const std::string&>();

                // A counted text repeats its number in each form, and may leave it out of one.
                const auto indexes = [](const std::string& text) {
                    const auto all = PlaceholderIndexes(text);
                    return std::set<int>(all.begin(), all.end());
                };
                // Compared as sets, so a translation may move {0} behind {1} or repeat either of
                // them.
                const std::set<int> wanted = indexes(expected);
                const std::set<int> given = indexes(actual);
                if (wanted != given)
                    problems.push_back({pointer, "has other placeholders than the reference"});
                // Only presence counts: a translation may have more or fewer line breaks than the
                // reference, but not none where the reference has some, or the reverse.
                if ((CountOf(expected, "hh") > 0) != (CountOf(actual, "hh") > 0))
                    problems.push_back(
                        {pointer, CountOf(expected, "hh") > 0
                                      ? "has no \"hh\" line break where the reference has"
                                      : "has a \"hh\" line break the reference has not"});
                // Counts opening tags only. The colours themselves may differ, and whether each
                // tag is closed is left to MarkupFault.
                if (CountOf(expected, kOpenTag) != CountOf(actual, kOpenTag))
                    problems.push_back({pointer, "has " +
                                                     std::to_string(CountOf(actual, kOpenTag)) +
                                                     " colour tags, the reference " +
                                                     std::to_string(CountOf(expected, kOpenTag))});
            });
    }
    return problems;
}

}  // namespace core
