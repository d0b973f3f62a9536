#pragma once
// C++ does not trap on floating-point faults, so the calculations check their
// values and end a run the way an arithmetic error would.

#include <cmath>

namespace velorim::detail {

struct ArithmeticFault {};

// The value itself, or a fault when it is not a finite number.
inline double finite(double value) {
    if (!std::isfinite(value))
        throw ArithmeticFault{};
    return value;
}

inline double divide(double numerator, double denominator) {
    if (denominator == 0.0)
        throw ArithmeticFault{};
    return finite(numerator / denominator);
}

inline double squareRoot(double value) {
    if (!(value >= 0.0))
        throw ArithmeticFault{};
    return std::sqrt(value);
}

// Stores a value in single precision; too large for a float is an overflow.
inline float single(double value) {
    const float stored = static_cast<float>(finite(value));
    if (!std::isfinite(stored))
        throw ArithmeticFault{};
    return stored;
}

} // namespace velorim::detail
