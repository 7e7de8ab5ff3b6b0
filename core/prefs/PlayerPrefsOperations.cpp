/*
 * Makes the preference functions callable from scripts by name. Setters, array reads and raw store
 * calls are registered directly, while scalar reads go through AddGetForms, which picks one of two
 * callables by argument count. The lambdas hold no store; each call reaches PlayerPrefsUtils or
 * its Store() when it runs, so registering does not touch the store.
 */
#include "core/prefs/PlayerPrefsOperations.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/prefs/PlayerPrefsUtils.h"
#include "engine/script/OperationRegistry.h"
#include "engine/storage/PreferenceStore.h"

namespace core {
namespace {

using engine::script::Arguments;
using engine::script::OperationError;
using engine::script::OperationRegistry;
using P = PlayerPrefsUtils;

// One script name for the one- and two-argument forms of a Get operation. Each
// form lives in its own small registry under the same name, so argument errors
// read exactly as for any other operation.
template <class One, class Two>
void AddGetForms(OperationRegistry& registry, const std::string& name, One one, Two two) {
    // The registered lambda shares ownership of this pair, so both inner registries outlive this
    // function. Sharing also lets the lambda be copied without copying the registries.
    auto forms = std::make_shared<std::pair<OperationRegistry, OperationRegistry>>();
    forms->first.Add(name, std::move(one));
    forms->second.Add(name, std::move(two));
    // GetInt with "diamond" alone goes to the first registry, and with "diamond" and 5 to the
    // second, where 5 is the fallback. Three arguments throw "PlayerPrefsUtils.GetInt takes 1 or 2
    // argument(s), got 3".
    registry.Register(name, [forms, name](const Arguments& args) {
        if (args.size() == 1) return forms->first.Call(name, args);
        if (args.size() == 2) return forms->second.Call(name, args);
        throw OperationError(name + " takes 1 or 2 argument(s), got " +
                             std::to_string(args.size()));
    });
}

}  // namespace

void RegisterPlayerPrefsOperations(OperationRegistry& registry) {
    const std::string prefix = "PlayerPrefsUtils.";
    registry.Add(prefix + "SetBool", [](std::string key, bool value) { P::SetBool(key, value); });
    // Two lambdas spell out the forms because a template cannot deduce an overloaded name, and a
    // function pointer carries no default arguments.
    AddGetForms(
        registry, prefix + "GetBool", [](std::string key) { return P::GetBool(key); },
        [](std::string key, bool fallback) { return P::GetBool(key, fallback); });
    registry.Add(prefix + "SetString",
                 [](std::string key, std::string value) { P::SetString(key, value); });
    AddGetForms(
        registry, prefix + "GetString", [](std::string key) { return P::GetString(key); },
        [](std::string key, std::string fallback) { return P::GetString(key, fallback); });
    registry.Add(prefix + "SetFloat",
                 [](std::string key, float value) { P::SetFloat(key, value); });
    AddGetForms(
        registry, prefix + "GetFloat", [](std::string key) { return P::GetFloat(key); },
        [](std::string key, float fallback) { return P::GetFloat(key, fallback); });
    registry.Add(prefix + "SetInt", [](std::string key, int value) { P::SetInt(key, value); });
    AddGetForms(
        registry, prefix + "GetInt", [](std::string key) { return P::GetInt(key); },
        [](std::string key, int fallback) { return P::GetInt(key, fallback); });
    registry.Add(prefix + "SetLong",
                 [](std::string key, std::int64_t value) { P::SetLong(key, value); });
    // The fallback is 64 bits wide, like the value SetLong takes, so a Unix time above 2147483647
    // is not cut down to an int.
    AddGetForms(
        registry, prefix + "GetLong", [](std::string key) { return P::GetLong(key); },
        [](std::string key, std::int64_t fallback) { return P::GetLong(key, fallback); });

    registry.Add(prefix + "SetIntArray",
                 [](std::string key, std::vector<int> values) { P::SetIntArray(key, values); });
    registry.Add(prefix + "SetFloatArray",
                 [](std::string key, std::vector<float> values) { P::SetFloatArray(key, values); });
    registry.Add(prefix + "SetStringArray", [](std::string key, std::vector<std::string> values) {
        P::SetStringArray(key, values);
    });
    registry.Add(prefix + "GetIntArray", [](std::string key) { return P::GetIntArray(key); });
    registry.Add(prefix + "GetFloatArray", [](std::string key) { return P::GetFloatArray(key); });
    registry.Add(prefix + "GetStringArray", [](std::string key) { return P::GetStringArray(key); });

    // From here on the key goes to the store exactly as given, without passing through the typed
    // helpers, so a script must use the stored name, including any suffix a helper adds.
    registry.Add("PlayerPrefs.HasKey", [](std::string key) { return P::Store().HasKey(key); });
    registry.Add("PlayerPrefs.DeleteKey", [](std::string key) { P::Store().DeleteKey(key); });
    registry.Add("PlayerPrefs.DeleteAll", []() { P::Store().DeleteAll(); });
    // Hands the store's result back to the script, while the two deletes above return nothing.
    registry.Add("PlayerPrefs.Flush", []() { return P::Store().Flush(); });
}

}  // namespace core
