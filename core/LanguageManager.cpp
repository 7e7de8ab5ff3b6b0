/*
 * Settles the interface language and loads its texts. The constructor reads the stored config, and
 * InitLanguage then takes the stored language if isInit is set or else matches the name the device
 * reports. The result goes to Config::language, the right-to-left switch and languageData, which
 * CurrentTexts hands out. A change to languageConfig does nothing by itself: SaveLanguageConfig
 * stores it and runs InitLanguage again.
 */
#include "core/LanguageManager.h"

#include <optional>

#include <nlohmann/json.hpp>

#include "core/AppServices.h"
#include "core/prefs/Config.h"
#include "core/prefs/Key.h"
#include "core/prefs/PlayerPrefsUtils.h"
#include "engine/core/Log.h"
#include "engine/platform/ScriptRuns.h"
#include "engine/script/OperationRegistry.h"
#include "engine/storage/BoundedJson.h"
#include "engine/time/Time.h"

namespace core {
namespace {

// Bounds the stored number to 0 to 4. It has to grow with LanguageType, or a newly added language
// would be saved and then refused at the next start.
constexpr int kLanguageCount = 5;
constexpr int kTargetFrameRate = 60;

}  // namespace

LanguageManager* LanguageManager::instance = nullptr;

// The language is stored as its enum number, so the order of LanguageType must not change. The
// ordered type keeps "language" ahead of "isInit"; the plain one would sort the keys.
std::string LanguageConfigJson(const LanguageConfig& config) {
    nlohmann::ordered_json json;
    json["language"] = static_cast<int>(config.language);
    json["isInit"] = config.isInit;
    return json.dump();
}

// Takes the text whole or not at all: a missing key, a wrong type or a number out of range gives
// the default config. {"language":7,"isInit":true} thus loses its isInit as well.
LanguageConfig ParseLanguageConfig(std::string_view text) {
    const std::optional<nlohmann::json> parsed = engine::ParseBoundedJson(text);
    LanguageConfig config;
    if (!parsed || !parsed->is_object()) return config;
    const nlohmann::json& json = *parsed;
    const auto language = json.find("language");
    const auto isInit = json.find("isInit");
    if (language == json.end() || !language->is_number_integer() || isInit == json.end() ||
        !isInit->is_boolean()) {
        return config;
    }
    // Read as 64 bits so that the range test sees the real number: 4294967296 cut to 32 bits would
    // pass as 0.
    const auto index = language->get<std::int64_t>();
    if (index < 0 || index >= kLanguageCount) return config;
    config.language = static_cast<LanguageType>(index);
    config.isInit = isInit->get<bool>();
    return config;
}

// Looks for a part of the name, with case counting, so "ChineseSimplified" is Chinese and "Portug"
// fits both Portuguese and Português. An empty or unknown name gives English.
LanguageType DetectLanguage(std::string_view name) {
    const auto has = [name](std::string_view part) {
        return name.find(part) != std::string_view::npos;
    };
    if (has("Chinese")) return LanguageType::Chinese;
    if (has("Arabic")) return LanguageType::Arabic;
    if (has("English")) return LanguageType::English;
    if (has("Portug")) return LanguageType::Português;
    if (has("Indonesia")) return LanguageType::Indonesia;
    return LanguageType::English;
}

LanguageManager::LanguageManager(DeviceLanguage deviceLanguage)
    : deviceLanguage_(std::move(deviceLanguage)) {
    instance = this;
    if (engine::Clock* clock = Services().clock) clock->SetTargetFrameRate(kTargetFrameRate);
    // The fallback is the default config as text, so a first start takes the same way through the
    // parser as a later one.
    const std::string stored =
        PlayerPrefsUtils::GetString(Key::languageConfig, LanguageConfigJson(LanguageConfig{}));
    languageConfig = ParseLanguageConfig(stored);
    InitLanguage();
}

LanguageManager::~LanguageManager() {
    // Another manager may have taken over instance by now; its pointer must stay.
    if (instance == this) instance = nullptr;
}

void LanguageManager::InitLanguage() {
    LanguageType language = languageConfig.language;
    if (!languageConfig.isInit) {
        // Not stored: the device may have changed language by the next start.
        const std::string device = deviceLanguage_ ? deviceLanguage_() : std::string("English");
        language = DetectLanguage(device);
    }
    Config::language = language;
    engine::SetRightToLeftInterface(language == LanguageType::Arabic);
    LanguageLoad load = LoadLanguageData(language);
    // A failed load is logged, but languageData is still replaced by what the load brought, so the
    // texts of the previous language don't stay.
    if (!load.Loaded()) engine::LogWarning("text table: " + load.error);
    languageData = std::move(load.data);
}

// Doesn't set isInit itself. The caller has to set it along with the language, or InitLanguage
// goes by the device again.
void LanguageManager::SaveLanguageConfig() {
    PlayerPrefsUtils::SetString(Key::languageConfig, LanguageConfigJson(languageConfig));
    InitLanguage();
}

void RegisterLanguageOperations(engine::script::OperationRegistry& operations) {
    operations.Add("LanguageManager.InitLanguage", [] {
        if (LanguageManager::instance) LanguageManager::instance->InitLanguage();
    });
    operations.Add("LanguageManager.SaveLanguageConfig", [] {
        if (LanguageManager::instance) LanguageManager::instance->SaveLanguageConfig();
    });
    operations.Add("LanguageManager.language", [] { return static_cast<int>(Config::language); });
    operations.Add("LanguageManager.DetectLanguage", [](const std::string& deviceLanguage) {
        return static_cast<int>(DetectLanguage(deviceLanguage));
    });
}

// Points into the manager, so it is null without one and must not be kept past its end. A language
// change replaces the contents behind the same pointer.
const LanguageData* CurrentTexts() {
    return LanguageManager::instance ? &LanguageManager::instance->languageData : nullptr;
}

}  // namespace core
