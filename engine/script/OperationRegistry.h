// The named operations a script can call ("BaseUtils.GetTime", "GameManager.AddMoney").
//
// Arguments and results are plain JSON values: numbers, bools, text, money as
// decimal text, enumerations as integers. Modules register their operations once
// at start; the scenario runner calls them by name. Main thread only.
//
//   registry.Add("BaseUtils.GetTime", [](std::int64_t seconds, int format) {
//       return BaseUtils::GetTime(seconds, format);
//   });
//
// A type that is not a plain number, bool or string converts through a
// specialisation of ScriptValue<T> (see the money type for an example).
#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <stdexcept>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine::script {

using Value = nlohmann::json;
using Arguments = std::vector<Value>;
using Operation = std::function<Value(const Arguments&)>;

// Thrown for an unknown operation or an argument of the wrong kind; the message
// says what was expected.
class OperationError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Conversion between script values and C++ types. Specialise for game types.
template <class T, class Enable = void>
struct ScriptValue {
    static T From(const Value& value) { return value.get<T>(); }
    static Value To(const T& value) { return Value(value); }
    static const char* Expected() { return "a value"; }
};

// A number beyond the type's range saturates at its nearest end: 1e20 diamonds is the
// most diamonds an int holds, never a wrapped negative count.
template <class T>
struct ScriptValue<T, std::enable_if_t<std::is_arithmetic_v<T> && !std::is_same_v<T, bool>>> {
    static T From(const Value& value) {
        if (!value.is_number()) throw OperationError("expected a number");
        using Limits = std::numeric_limits<T>;
        if (value.is_number_float()) {
            const double number = value.get<double>();
            if (number <= static_cast<double>(Limits::lowest())) return Limits::lowest();
            if (number >= static_cast<double>(Limits::max())) return Limits::max();
            return static_cast<T>(number);
        }
        if constexpr (std::is_integral_v<T>) {
            if (value.is_number_unsigned()) {
                const std::uint64_t number = value.get<std::uint64_t>();
                if (number > static_cast<std::uint64_t>(Limits::max())) return Limits::max();
                return static_cast<T>(number);
            }
            const std::int64_t number = value.get<std::int64_t>();
            if (std::cmp_less(number, Limits::lowest())) return Limits::lowest();
            if (std::cmp_greater(number, Limits::max())) return Limits::max();
            return static_cast<T>(number);
        }
        return value.get<T>();
    }
    static Value To(T value) { return Value(value); }
};

template <>
struct ScriptValue<bool> {
    static bool From(const Value& value) {
        if (value.is_boolean()) return value.get<bool>();
        if (value.is_number_integer()) return value.get<std::int64_t>() != 0;
        throw OperationError("expected a bool");
    }
    static Value To(bool value) { return Value(value); }
};

template <>
struct ScriptValue<std::string> {
    static std::string From(const Value& value) {
        if (value.is_string()) return value.get<std::string>();
        if (value.is_number()) return value.dump();  // "1000" and 1000 both work as text
        throw OperationError("expected a text");
    }
    static Value To(const std::string& value) { return Value(value); }
};

// Enumerations travel as their integer value.
template <class T>
struct ScriptValue<T, std::enable_if_t<std::is_enum_v<T>>> {
    static T From(const Value& value) {
        if (!value.is_number_integer()) throw OperationError("expected an integer (enumeration)");
        return static_cast<T>(value.get<std::int64_t>());
    }
    static Value To(T value) { return Value(static_cast<std::int64_t>(value)); }
};

namespace detail {

template <class F>
struct CallableTraits : CallableTraits<decltype(&F::operator())> {};
template <class C, class R, class... A>
struct CallableTraits<R (C::*)(A...) const> {
    using Result = R;
    using Args = std::tuple<std::decay_t<A>...>;
};
template <class C, class R, class... A>
struct CallableTraits<R (C::*)(A...)> {
    using Result = R;
    using Args = std::tuple<std::decay_t<A>...>;
};
template <class R, class... A>
struct CallableTraits<R (*)(A...)> {
    using Result = R;
    using Args = std::tuple<std::decay_t<A>...>;
};

template <class Tuple, std::size_t... I>
Tuple ConvertArguments(const Arguments& args, std::index_sequence<I...>) {
    return Tuple{ScriptValue<std::tuple_element_t<I, Tuple>>::From(args[I])...};
}

}  // namespace detail

class OperationRegistry {
  public:
    // Registers (or replaces) an operation taking raw JSON arguments. `owner` marks
    // who may remove it again (see ScopedOperations); nullptr: it stays.
    void Register(std::string name, Operation operation, const void* owner = nullptr) {
        operations_[std::move(name)] = Entry{std::move(operation), owner};
    }

    // Removes every operation `owner` registered and nobody has replaced since.
    void RemoveOwnedBy(const void* owner) {
        if (!owner) return;
        std::erase_if(operations_,
                      [owner](const auto& entry) { return entry.second.owner == owner; });
    }

    // Registers a typed callable; arguments are converted and counted for it.
    template <class F>
    void Add(std::string name, F callable, const void* owner = nullptr) {
        using Traits = detail::CallableTraits<std::decay_t<F>>;
        using Tuple = typename Traits::Args;
        using Result = typename Traits::Result;
        constexpr std::size_t arity = std::tuple_size_v<Tuple>;
        Register(
            name,
            [name, callable = std::move(callable)](const Arguments& args) -> Value {
                if (args.size() != arity) {
                    throw OperationError(name + " takes " + std::to_string(arity) +
                                         " argument(s), got " + std::to_string(args.size()));
                }
                Tuple converted;
                try {
                    converted =
                        detail::ConvertArguments<Tuple>(args, std::make_index_sequence<arity>{});
                } catch (const nlohmann::json::exception& error) {
                    throw OperationError(name + ": " + error.what());
                } catch (const OperationError& error) {
                    throw OperationError(name + ": " + error.what());
                }
                if constexpr (std::is_void_v<Result>) {
                    std::apply(callable, std::move(converted));
                    return Value();
                } else {
                    return ScriptValue<std::decay_t<Result>>::To(
                        std::apply(callable, std::move(converted)));
                }
            },
            owner);
    }

    bool Has(const std::string& name) const { return operations_.count(name) != 0; }

    // Calls an operation; throws OperationError if it is unknown or its arguments are wrong.
    Value Call(const std::string& name, const Arguments& args) const {
        auto it = operations_.find(name);
        if (it == operations_.end()) throw OperationError("unknown operation " + name);
        return it->second.operation(args);
    }

    // Every registered name, sorted.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        names.reserve(operations_.size());
        for (const auto& entry : operations_) names.push_back(entry.first);
        return names;
    }

  private:
    struct Entry {
        Operation operation;
        const void* owner = nullptr;
    };
    std::map<std::string, Entry> operations_;
};

// The operations of one owner with a lifetime (a scene and its managers): they may
// capture what they act on, because they are removed when this goes. A later owner
// that registers the same name takes it over and keeps it.
class ScopedOperations {
  public:
    explicit ScopedOperations(OperationRegistry* registry) : registry_(registry) {}
    ~ScopedOperations() { RemoveAll(); }
    void RemoveAll() {
        if (registry_) registry_->RemoveOwnedBy(this);
    }
    ScopedOperations(const ScopedOperations&) = delete;
    ScopedOperations& operator=(const ScopedOperations&) = delete;

    // False when there is no registry (bare test scenes): Add does nothing then.
    bool Available() const { return registry_ != nullptr; }
    // Whether anyone (this owner or another) registered `name`; false without a registry.
    bool Has(const std::string& name) const { return registry_ && registry_->Has(name); }

    template <class F>
    void Add(std::string name, F callable) {
        if (registry_) registry_->Add(std::move(name), std::move(callable), this);
    }
    void Register(std::string name, Operation operation) {
        if (registry_) registry_->Register(std::move(name), std::move(operation), this);
    }

  private:
    OperationRegistry* registry_;
};

}  // namespace engine::script
