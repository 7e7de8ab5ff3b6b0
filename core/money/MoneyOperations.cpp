#include "core/money/MoneyOperations.h"

#include <string>

#include "core/money/GoldNum.h"
#include "core/money/MoneyScriptValue.h"
#include "core/money/MoneyUnit.h"

namespace core {

void RegisterMoneyOperations(engine::script::OperationRegistry& registry) {
    // Takes the amount as money, so a text that is not a whole number is a clear
    // script error rather than a quiet "0".
    registry.Add("GoldNum.GoldCountText",
                 [](const Money& amount) { return GoldNum(amount).GoldCountText(); });
    registry.Add("BaseUtils.GetMoneyUnitZeroNum",
                 [](MoneyUnit unit) { return GetMoneyUnitZeroNum(unit); });
    registry.Add("BaseUtils.GetMoneyUnit", [](MoneyUnit unit, const std::string& prefix) {
        return GetMoneyUnit(unit, prefix);
    });
}

}  // namespace core
