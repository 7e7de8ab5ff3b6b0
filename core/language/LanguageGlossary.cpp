/*
 * Checks a language's text table against its glossary and collects every mismatch instead of
 * stopping at the first. CheckGlossary reads each concept, then makes two passes over the table:
 * the listed texts must contain an accepted form, and no text outside the exceptions may contain
 * an avoided word. Both sides of each comparison go through Folded, and table texts through the
 * rich text Strip before that. Pointers such as "menuNames/1" name texts in the glossary lists and
 * in the lookups; findings put a "/" in front. Faults in the glossary itself are kept apart from
 * faults in the table.
 */
#include "core/language/LanguageGlossary.h"

#include <algorithm>
#include <cstddef>
#include <string_view>

#include "engine/scene/RichText.h"

namespace core {
namespace {

// Lower case for ASCII and the Latin-1 letters (À-Þ), which is all the Latin-written
// tables use; other scripts have no case.
std::string Folded(std::string_view text) {
    std::string out(text);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const auto c = static_cast<unsigned char>(out[i]);
        if (c >= 'A' && c <= 'Z') {
            out[i] = static_cast<char>(c - 'A' + 'a');
        } else if (c == 0xC3 && i + 1 < out.size()) {
            // In UTF-8 these capitals are 0xC3 plus a second byte, and the small letter lies 0x20
            // higher: Ã is C3 83 and becomes C3 A3. The text keeps its length.
            const auto next = static_cast<unsigned char>(out[i + 1]);
            if (next >= 0x80 && next <= 0x9E && next != 0x97)  // not ×
                out[i + 1] = static_cast<char>(next + 0x20);
            // Steps over the second byte, which has been dealt with as part of this pair.
            ++i;
        }
    }
    return out;
}

// Decides whether an avoided word must start a word. For any other language a match anywhere in
// the text counts.
bool WritesInLatin(LanguageType language) {
    return language == LanguageType::English || language == LanguageType::Português ||
           language == LanguageType::Indonesia;
}

// Whether the byte before `at` ends a letter: an ASCII letter or digit, or the last byte
// of a multi-byte character (accented Latin letters in these tables).
bool AfterLetter(std::string_view text, std::size_t at) {
    if (at == 0) return false;
    const auto c = static_cast<unsigned char>(text[at - 1]);
    // Tests small letters only, so the text must already be folded.
    return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c >= 0x80;
}

// A match inside a word doesn't end the search: for "kru" in "rekrut kru" the hit at 2 follows a
// letter and is passed over, and the one at 7 follows a space and counts. Both arguments must be
// folded, and word must not be empty, since an empty one is found everywhere.
bool Holds(std::string_view text, std::string_view word, bool atWordStart) {
    for (std::size_t at = text.find(word); at != std::string_view::npos;
         at = text.find(word, at + 1)) {
        if (!atWordStart || !AfterLetter(text, at)) return true;
    }
    return false;
}

// Reads an optional list. An absent member gives an empty list and leaves fault alone, so callers
// must look at fault to tell absent from malformed.
std::vector<std::string> Strings(const Json& entry, const char* member, std::string& fault) {
    std::vector<std::string> out;
    const auto found = entry.find(member);
    if (found == entry.end()) return out;
    if (!found->is_array()) {
        fault = std::string("\"") + member + "\" must be a list of texts";
        return out;
    }
    for (const Json& item : *found) {
        // Empty texts are refused because an empty form would be found in every text and make the
        // check meaningless.
        if (!item.is_string() || item.get_ref<const std::string&>().empty()) {
            fault = std::string("\"") + member + "\" must hold only texts that are not empty";
            return {};
        }
        out.push_back(item.get<std::string>());
    }
    return out;
}

// The text a pointer ("menuNames/1", "reward") names in the table, or null.
const std::string* TextAt(const Json& table, const std::string& pointer) {
    // Without a slash the whole pointer is the field name; "menuNames/1" splits into the field
    // "menuNames" and entry 1, counted from 0.
    const std::size_t slash = pointer.find('/');
    const auto found = table.find(pointer.substr(0, slash));
    if (found == table.end()) return nullptr;
    const Json* value = &*found;
    if (slash != std::string::npos) {
        if (!value->is_array()) return nullptr;
        const std::string index = pointer.substr(slash + 1);
        if (index.empty() ||
            !std::all_of(index.begin(), index.end(), [](char c) { return c >= '0' && c <= '9'; }))
            return nullptr;
        const std::size_t i = std::stoul(index);
        if (i >= value->size()) return nullptr;
        value = &(*value)[i];
    }
    // Points into table itself, so it is valid only while the table lives unchanged. A list named
    // without an index gives null.
    return value->is_string() ? &value->get_ref<const std::string&>() : nullptr;
}

// Every text of the table with its pointer.
template <class Visit>
void EachTableText(const Json& table, Visit&& visit) {
    for (auto member = table.begin(); member != table.end(); ++member) {
        const std::string& field = member.key();
        const Json& value = member.value();
        // Avoided words are not looked for in this field, though an "in" pointer can still name
        // it.
        if (field == "logo") continue;
        if (value.is_string()) {
            visit(field, value.get_ref<const std::string&>());
        } else if (value.is_array()) {
            for (std::size_t i = 0; i < value.size(); ++i) {
                if (value[i].is_string())
                    visit(field + "/" + std::to_string(i), value[i].get_ref<const std::string&>());
            }
        }
    }
}

std::string Quote(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

}  // namespace

std::string GlossaryResource(std::string_view languageResource) {
    constexpr std::string_view kPrefix = "Language_";
    // substr shortens its count to what is there, so a name shorter than the prefix simply fails
    // the comparison and is appended whole.
    if (languageResource.substr(0, kPrefix.size()) == kPrefix)
        return "Glossary_" + std::string(languageResource.substr(kPrefix.size()));
    return "Glossary_" + std::string(languageResource);
}

GlossaryFindings CheckGlossary(const Json& table, const Json& glossary, LanguageType language) {
    GlossaryFindings findings;
    if (!glossary.is_object()) {
        findings.glossary.push_back({"", "a glossary must be a JSON object of concepts"});
        return findings;
    }
    // With no table to look into, only the glossary's own shape has been judged.
    if (!table.is_object()) return findings;
    const bool latin = WritesInLatin(language);
    for (const auto& item : glossary.items()) {
        // Named, not bound: the checks below capture them in lambdas.
        const std::string& name = item.key();
        const auto& entry = item.value();
        const std::string at = "/" + name;
        if (!entry.is_object()) {
            findings.glossary.push_back({at, "a entry must be an object"});
            continue;
        }
        const auto term = entry.find("term");
        // A concept without a usable term is reported and skipped; the remaining concepts are
        // still checked.
        if (term == entry.end() || !term->is_string() ||
            term->get_ref<const std::string&>().empty()) {
            findings.glossary.push_back({at, "names no \"term\""});
            continue;
        }
        std::string fault;
        // The four reads share one fault. A later fault replaces an earlier one, so a concept
        // reports at most one and is then skipped whole.
        std::vector<std::string> forms = Strings(entry, "forms", fault);
        const std::vector<std::string> in = Strings(entry, "in", fault);
        const std::vector<std::string> avoid = Strings(entry, "avoid", fault);
        const std::vector<std::string> except = Strings(entry, "except", fault);
        if (!fault.empty()) {
            findings.glossary.push_back({at, fault});
            continue;
        }
        // The term stands in only when no forms are given. If forms are listed without the term, a
        // text holding just the term does not pass.
        if (forms.empty()) forms.push_back(term->get<std::string>());
        for (std::string& form : forms) form = Folded(form);

        for (const std::string& pointer : in) {
            const std::string* text = TextAt(table, pointer);
            if (!text) {
                findings.glossary.push_back(
                    {at + "/in", Quote(pointer) + " is no text of the table"});
                continue;
            }
            const std::string folded = Folded(engine::richtext::Strip(*text));
            const bool named = std::any_of(forms.begin(), forms.end(), [&](const auto& form) {
                // A form may stand anywhere, even inside a longer word, in every language; the
                // word-start rule applies to avoided words only.
                return folded.find(form) != std::string::npos;
            });
            if (!named)
                findings.table.push_back({"/" + pointer, "must name " + name + " by the term " +
                                                             Quote(term->get<std::string>())});
        }
        for (const std::string& word : avoid) {
            const std::string avoided = Folded(word);
            // Runs over the whole table once per avoided word, so a text holding two of them gets
            // two findings, while repeats of one word in a text give one.
            EachTableText(table, [&](const std::string& pointer, const std::string& text) {
                // Compared as exact strings, so an exception must be written as EachTableText
                // builds it, "field" or "field/index", without a leading slash. Naming a list
                // alone exempts none of its entries.
                if (std::find(except.begin(), except.end(), pointer) != except.end()) return;
                if (!Holds(Folded(engine::richtext::Strip(text)), avoided, latin)) return;
                findings.table.push_back({"/" + pointer, "says " + Quote(word) + " for " + name +
                                                             ": the term is " +
                                                             Quote(term->get<std::string>())});
            });
        }
    }
    return findings;
}

}  // namespace core
