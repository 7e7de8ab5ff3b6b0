// The money operations scripts can call: the money text and the unit helpers.
#pragma once

namespace engine::script {
class OperationRegistry;
}

namespace core {

// "GoldNum.GoldCountText" (decimal text → text without "$"),
// "BaseUtils.GetMoneyUnitZeroNum" (unit → decimal text), "BaseUtils.GetMoneyUnit"
// (unit, prefix → text).
void RegisterMoneyOperations(engine::script::OperationRegistry& registry);

}  // namespace core
