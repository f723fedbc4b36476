#pragma once
// SqlValue: one value bound to a placeholder of a statement (NULL, a whole number, a real or a text).
// Callers list them in placeholder order, e.g. sqlConn->selectTable(q, {custID, "ord1", 2}); values
// are always bound, never pasted into the statement text. dataClass keeps its seed rows in this form.
#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "state/Int32.h"

class SqlValue {
  public:
    using Storage = std::variant<std::monostate, int64_t, double, std::string>;

    SqlValue() = default;  // NULL
    SqlValue(std::nullptr_t) {}
    template <std::integral T>
    requires(!std::same_as<T, bool>) SqlValue(T v) : v_(static_cast<int64_t>(v)) {}
    SqlValue(Int32 v) : v_(static_cast<int64_t>(v.value())) {}
    template <std::floating_point T>
    SqlValue(T v) : v_(static_cast<double>(v)) {}
    SqlValue(const char* s) : v_(std::string(s)) {}
    SqlValue(std::string s) : v_(std::move(s)) {}
    SqlValue(std::string_view s) : v_(std::string(s)) {}

    bool isNull() const { return std::holds_alternative<std::monostate>(v_); }
    bool isInteger() const { return std::holds_alternative<int64_t>(v_); }
    bool isReal() const { return std::holds_alternative<double>(v_); }
    bool isText() const { return std::holds_alternative<std::string>(v_); }
    int64_t integer() const { return std::get<int64_t>(v_); }
    double real() const { return std::get<double>(v_); }
    const std::string& text() const { return std::get<std::string>(v_); }
    const Storage& storage() const { return v_; }

    bool operator==(const SqlValue&) const = default;

  private:
    Storage v_;
};
