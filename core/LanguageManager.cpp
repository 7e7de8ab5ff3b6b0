#include "core/LanguageManager.h"

namespace core {

LanguageManager* LanguageManager::instance = nullptr;

LanguageManager::LanguageManager() {
    instance = this;
}

LanguageManager::~LanguageManager() {
    if (instance == this) instance = nullptr;
}

}  // namespace core
