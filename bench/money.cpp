// Money hot paths: the money text, redrawn after every change of money, and the
// add-then-store of every catch (the amount is kept as decimal text).
#include <benchmark/benchmark.h>

#include <string>

#include "core/money/GoldNum.h"
#include "core/money/Money.h"

namespace {

const std::string kSixtyDigits = "123456789012345678901234567890123456789012345678901234567890";
const std::string kFortyDigits = "9876543210987654321098765432109876543210";

// From the stored decimal text, as the top bar does.
void GoldCountTextFromText(benchmark::State& state) {
    for (auto _ : state) {
        core::GoldNum number(kSixtyDigits);
        benchmark::DoNotOptimize(number.GoldCountText());
    }
}
BENCHMARK(GoldCountTextFromText);

// From a live amount: its decimal text first, then the money text.
void GoldCountTextFromMoney(benchmark::State& state) {
    const core::Money amount = *core::Money::Parse(kSixtyDigits);
    for (auto _ : state) {
        benchmark::DoNotOptimize(core::MoneyText(amount));
    }
}
BENCHMARK(GoldCountTextFromMoney);

// A catch: add the fish's value to the balance and write the decimal text to store.
void AddMoneyAndStore(benchmark::State& state) {
    core::Money balance = *core::Money::Parse(kFortyDigits);
    const core::Money income = *core::Money::Parse("2500000000000");
    for (auto _ : state) {
        balance += income;
        std::string stored = balance.ToString();
        benchmark::DoNotOptimize(stored);
    }
}
BENCHMARK(AddMoneyAndStore);

// Reading the stored balance back.
void ParseFortyDigits(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(core::Money::Parse(kFortyDigits));
    }
}
BENCHMARK(ParseFortyDigits);

// One float factor, as every bonus step applies.
void ScaleByFactor(benchmark::State& state) {
    const core::Money amount = *core::Money::Parse(kFortyDigits);
    for (auto _ : state) {
        benchmark::DoNotOptimize(amount.ScaledBy(1.15f));
    }
}
BENCHMARK(ScaleByFactor);

}  // namespace
