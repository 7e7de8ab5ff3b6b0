// Money in scripts travels as decimal text ("1000000"); a JSON integer is taken too.
// Include this where operations that take or return Money are registered.
#pragma once

#include "core/money/Money.h"
#include "engine/script/OperationRegistry.h"

namespace engine::script {

template <>
struct ScriptValue<core::Money> {
    static core::Money From(const Value& value) {
        if (value.is_number_integer()) {
            return value.is_number_unsigned() ? core::Money(value.get<std::uint64_t>())
                                              : core::Money(value.get<std::int64_t>());
        }
        if (value.is_string()) {
            if (auto money = core::Money::Parse(value.get_ref<const std::string&>())) return *money;
        }
        throw OperationError("expected money as decimal text, got " + value.dump());
    }
    static Value To(const core::Money& value) { return Value(value.ToString()); }
};

}  // namespace engine::script
