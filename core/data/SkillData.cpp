/*
 * Finds a bonus field's name by counting through Fields(), whose order must therefore match the
 * SkillType values.
 */
#include "core/data/SkillData.h"

namespace core {

const char* Addition::FieldName(SkillType type) {
    const int kind = static_cast<int>(type);
    const char* found = "";
    int index = 0;
    const Addition names{};
    Fields(names, [&](const char* name, const float&) {
        if (index++ == kind) found = name;
    });
    return found;
}

}  // namespace core
