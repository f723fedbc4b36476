#pragma once
// Int32: the whole-number kind of the game state. A value stored into it loses its fraction toward
// zero and wraps at 32 bits, and arithmetic on it wraps too, so a large coin total or a millisecond
// time written into an int field never becomes undefined behaviour. GameObj and the record types use
// it for every int field; game code reads it like an int32_t (it converts implicitly).
#include <cmath>
#include <concepts>
#include <cstdint>
#include <ostream>

class Int32 {
  public:
    constexpr Int32() = default;
    constexpr Int32(int32_t v) : v_(v) {}
    template <std::integral T>
    requires(!std::same_as<T, bool> && !std::same_as<T, int32_t>) constexpr Int32(T v)
        : v_(wrap(static_cast<uint64_t>(v))) {}
    template <std::floating_point T>
    Int32(T v) : v_(fromReal(static_cast<double>(v))) {}

    constexpr operator int32_t() const { return v_; }
    constexpr int32_t value() const { return v_; }

    // Truncation toward zero, then modulo 2^32; NaN and the infinities give 0.
    static int32_t fromReal(double d) {
        if (!std::isfinite(d)) return 0;
        double t = std::trunc(d);
        double m = std::fmod(t, 4294967296.0);
        if (m < 0) m += 4294967296.0;
        return wrap(static_cast<uint64_t>(m));
    }

    Int32& operator+=(Int32 o) { return *this = add(v_, o.v_); }
    Int32& operator-=(Int32 o) { return *this = sub(v_, o.v_); }
    Int32& operator*=(Int32 o) { return *this = mul(v_, o.v_); }
    Int32& operator/=(Int32 o) { return *this = div(v_, o.v_); }
    Int32& operator%=(Int32 o) { return *this = mod(v_, o.v_); }
    template <std::floating_point T>
    Int32& operator+=(T o) {
        return *this = Int32(double(v_) + double(o));
    }
    template <std::floating_point T>
    Int32& operator-=(T o) {
        return *this = Int32(double(v_) - double(o));
    }
    template <std::floating_point T>
    Int32& operator*=(T o) {
        return *this = Int32(double(v_) * double(o));
    }
    Int32& operator++() { return *this = add(v_, 1); }
    Int32& operator--() { return *this = sub(v_, 1); }
    Int32 operator++(int) {
        Int32 old = *this;
        ++*this;
        return old;
    }
    Int32 operator--(int) {
        Int32 old = *this;
        --*this;
        return old;
    }
    constexpr Int32 operator-() const { return sub(0, v_); }

    // Whole-number arithmetic wraps; mixed with a real it is real arithmetic (stored back it truncates).
    template <typename T>
    requires std::integral<T> || std::same_as<T, Int32>
    friend constexpr Int32 operator+(Int32 a, T b) { return add(a.v_, Int32(b).v_); }
    template <std::integral T>
    friend constexpr Int32 operator+(T a, Int32 b) {
        return add(Int32(a).v_, b.v_);
    }
    template <typename T>
    requires std::integral<T> || std::same_as<T, Int32>
    friend constexpr Int32 operator-(Int32 a, T b) { return sub(a.v_, Int32(b).v_); }
    template <std::integral T>
    friend constexpr Int32 operator-(T a, Int32 b) {
        return sub(Int32(a).v_, b.v_);
    }
    template <typename T>
    requires std::integral<T> || std::same_as<T, Int32>
    friend constexpr Int32 operator*(Int32 a, T b) { return mul(a.v_, Int32(b).v_); }
    template <std::integral T>
    friend constexpr Int32 operator*(T a, Int32 b) {
        return mul(Int32(a).v_, b.v_);
    }
    // Division truncates toward zero; a division by zero gives 0, as storing the infinite quotient would.
    template <typename T>
    requires std::integral<T> || std::same_as<T, Int32>
    friend constexpr Int32 operator/(Int32 a, T b) { return div(a.v_, Int32(b).v_); }
    template <std::integral T>
    friend constexpr Int32 operator/(T a, Int32 b) {
        return div(Int32(a).v_, b.v_);
    }
    template <typename T>
    requires std::integral<T> || std::same_as<T, Int32>
    friend constexpr Int32 operator%(Int32 a, T b) { return mod(a.v_, Int32(b).v_); }

    template <std::floating_point T>
    friend constexpr double operator+(Int32 a, T b) {
        return double(a.v_) + double(b);
    }
    template <std::floating_point T>
    friend constexpr double operator+(T a, Int32 b) {
        return double(a) + double(b.v_);
    }
    template <std::floating_point T>
    friend constexpr double operator-(Int32 a, T b) {
        return double(a.v_) - double(b);
    }
    template <std::floating_point T>
    friend constexpr double operator-(T a, Int32 b) {
        return double(a) - double(b.v_);
    }
    template <std::floating_point T>
    friend constexpr double operator*(Int32 a, T b) {
        return double(a.v_) * double(b);
    }
    template <std::floating_point T>
    friend constexpr double operator*(T a, Int32 b) {
        return double(a) * double(b.v_);
    }
    template <std::floating_point T>
    friend constexpr double operator/(Int32 a, T b) {
        return double(a.v_) / double(b);
    }
    template <std::floating_point T>
    friend constexpr double operator/(T a, Int32 b) {
        return double(a) / double(b.v_);
    }

    // Comparisons use the built-in ones through the conversion to int32_t.
    friend std::ostream& operator<<(std::ostream& out, Int32 v) { return out << v.v_; }

  private:
    static constexpr int32_t wrap(uint64_t bits) { return static_cast<int32_t>(static_cast<uint32_t>(bits)); }
    static constexpr Int32 add(int32_t a, int32_t b) {
        return Int32::raw(wrap(uint64_t(uint32_t(a)) + uint64_t(uint32_t(b))));
    }
    static constexpr Int32 sub(int32_t a, int32_t b) {
        return Int32::raw(wrap(uint64_t(uint32_t(a)) - uint64_t(uint32_t(b))));
    }
    static constexpr Int32 mul(int32_t a, int32_t b) {
        return Int32::raw(wrap(static_cast<uint64_t>(int64_t(a) * int64_t(b))));
    }
    static constexpr Int32 div(int32_t a, int32_t b) {
        if (b == 0) return Int32::raw(0);
        return Int32::raw(wrap(static_cast<uint64_t>(int64_t(a) / int64_t(b))));
    }
    static constexpr Int32 mod(int32_t a, int32_t b) {
        if (b == 0) return Int32::raw(0);
        return Int32::raw(static_cast<int32_t>(int64_t(a) % int64_t(b)));
    }
    static constexpr Int32 raw(int32_t v) {
        Int32 r;
        r.v_ = v;
        return r;
    }

    int32_t v_ = 0;
};
