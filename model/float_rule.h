#pragma once

// The program's floating-point rule: an invalid operation, a division by zero
// and an overflow are errors that end the running command; underflow and
// inexact results are silent. The rule is enforced by reading the processor's
// exception flags, never by traps, so the arithmetic itself stays plain IEEE
// double precision. WebAssembly has no such flags: there each operation's
// fault is told from its operands and result, and kept in flags of the
// program's own, read and cleared as the processor's are elsewhere.

#include <cmath>
#include <cstdint>
#include <stdexcept>

#if defined(__wasm__)
#define KELVOX_FP_VALUES 1
#elif defined(__x86_64__) && defined(__SSE2__)
#define KELVOX_FP_SSE 1
#else
#include <cfenv>
#endif

namespace kelvox {

class FloatingPointError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

enum class FloatFault { kNone, kInvalidOperation, kDivisionByZero, kOverflow };

[[noreturn]] void RaiseFloatFault(FloatFault fault);

namespace fp {

// The compiler treats arithmetic as free of side effects and may move it across
// a read of the flags. An empty asm that claims to modify a value pins every
// operation producing or consuming it to its side of the volatile flag accesses.
// SSE registers hold the doubles on x86-64; every other target of GCC and
// Clang has the general register constraint.
inline void Pin(double& value) {
#if defined(__GNUC__) && defined(__SSE2__)
  asm volatile("" : "+x"(value));
#elif defined(__GNUC__)
  asm volatile("" : "+r"(value));
#else
  (void)value;
#endif
}

template <typename... Values>
inline void Pin(Values&... values) {
  (Pin(static_cast<double&>(values)), ...);
}

#ifdef KELVOX_FP_VALUES
// The faults noted since the last ClearFlags(); per thread, as the processor's
// flags are.
inline constexpr unsigned kInvalidBit = 0x01u;
inline constexpr unsigned kDivisionByZeroBit = 0x02u;
inline constexpr unsigned kOverflowBit = 0x04u;
inline thread_local unsigned noted_faults = 0;

// The fault of one addition, subtraction, multiplication or division, told
// from its values: a not-a-number from operands that are none is invalid; an
// infinity from finite operands is a division by zero when the divisor is 0
// (no finite sum, difference or product with 0 is infinite), else an overflow.
inline unsigned FaultBitsOf(double x, double y, double result) {
  if (std::isfinite(result)) return 0;
  if (std::isnan(result)) return (std::isnan(x) || std::isnan(y)) ? 0 : kInvalidBit;
  if (!std::isfinite(x) || !std::isfinite(y)) return 0;
  return y == 0.0 ? kDivisionByZeroBit : kOverflowBit;
}
#endif

// Gives the result of an operation on x and y. Where the processor keeps no
// flags, the operation's fault is noted as it would have flagged it.
// A build of the tests defines KELVOX_FP_NOTE_NOTHING to show that without
// these notes WebAssembly would let every fault pass.
inline double Noted(double x, double y, double result) {
#if defined(KELVOX_FP_VALUES) && !defined(KELVOX_FP_NOTE_NOTHING)
  noted_faults |= FaultBitsOf(x, y, result);
#else
  (void)x;
  (void)y;
#endif
  return result;
}

// An ordered comparison; one with a not-a-number flags an invalid operation.
inline bool NotedComparison(double x, double y, bool result) {
#if defined(KELVOX_FP_VALUES) && !defined(KELVOX_FP_NOTE_NOTHING)
  if (std::isnan(x) || std::isnan(y)) noted_faults |= kInvalidBit;
#else
  (void)x;
  (void)y;
#endif
  return result;
}

inline void ClearFlags() {
#ifdef KELVOX_FP_VALUES
  noted_faults = 0;
#elif defined(KELVOX_FP_SSE)
  unsigned csr;
  asm volatile("stmxcsr %0" : "=m"(csr) : : "memory");
  csr &= ~0x3Fu;
  asm volatile("ldmxcsr %0" : : "m"(csr) : "memory");
#else
  std::feclearexcept(FE_ALL_EXCEPT);
#endif
}

// The memory clobbers keep stored results on their side of the flag accesses.
inline FloatFault PendingFault() {
#if defined(KELVOX_FP_SSE)
  unsigned csr;
  asm volatile("stmxcsr %0" : "=m"(csr) : : "memory");
  if (csr & 0x01u) return FloatFault::kInvalidOperation;
  if (csr & 0x04u) return FloatFault::kDivisionByZero;
  if (csr & 0x08u) return FloatFault::kOverflow;
#elif defined(KELVOX_FP_VALUES)
  if (noted_faults & kInvalidBit) return FloatFault::kInvalidOperation;
  if (noted_faults & kDivisionByZeroBit) return FloatFault::kDivisionByZero;
  if (noted_faults & kOverflowBit) return FloatFault::kOverflow;
#else
  if (std::fetestexcept(FE_INVALID)) return FloatFault::kInvalidOperation;
  if (std::fetestexcept(FE_DIVBYZERO)) return FloatFault::kDivisionByZero;
  if (std::fetestexcept(FE_OVERFLOW)) return FloatFault::kOverflow;
#endif
  return FloatFault::kNone;
}

// Raises the error of any fault flagged since the last ClearFlags().
inline void RaisePendingFault() {
  if (const FloatFault fault = PendingFault(); fault != FloatFault::kNone) {
    RaiseFloatFault(fault);
  }
}

// One operation, checked on its own: the flags are cleared before it and read
// right after it, so the error names exactly this operation's fault.
template <typename Operation>
inline double Checked(double x, double y, Operation operation) {
  ClearFlags();
  Pin(x, y);
  double result = Noted(x, y, operation(x, y));
  Pin(result);
  RaisePendingFault();
  return result;
}

inline double Add(double x, double y) {
  return Checked(x, y, [](double p, double q) { return p + q; });
}
inline double Subtract(double x, double y) {
  return Checked(x, y, [](double p, double q) { return p - q; });
}
inline double Multiply(double x, double y) {
  return Checked(x, y, [](double p, double q) { return p * q; });
}
inline double Divide(double x, double y) {
  return Checked(x, y, [](double p, double q) { return p / q; });
}

}  // namespace fp

// Ordered comparisons under the rule: one in which a not-a-number takes part
// is an invalid operation.
bool CheckedLess(double x, double y);
bool CheckedGreater(double x, double y);
bool CheckedGreaterOrEqual(double x, double y);

// The two sets of arithmetic the model is written over. Checked raises the error
// of each operation as it happens; Plain leaves the flags to be read once after
// many operations, then a checked repetition finds the one that failed. Both
// give the same bits.
struct CheckedArithmetic {
  static constexpr bool kChecked = true;
  static double Add(double x, double y) { return fp::Add(x, y); }
  static double Subtract(double x, double y) { return fp::Subtract(x, y); }
  static double Multiply(double x, double y) { return fp::Multiply(x, y); }
  static double Divide(double x, double y) { return fp::Divide(x, y); }
  static bool Less(double x, double y) { return CheckedLess(x, y); }
};

struct PlainArithmetic {
  static constexpr bool kChecked = false;
  static double Add(double x, double y) { return fp::Noted(x, y, x + y); }
  static double Subtract(double x, double y) { return fp::Noted(x, y, x - y); }
  static double Multiply(double x, double y) { return fp::Noted(x, y, x * y); }
  static double Divide(double x, double y) { return fp::Noted(x, y, x / y); }
  static bool Less(double x, double y) { return fp::NotedComparison(x, y, x < y); }
};

// Rounds to the nearest whole number, a half going to the even neighbour.
// Not-a-number, an infinity or a value beyond the 64-bit range is an invalid
// operation.
int64_t RoundHalfEven(double x);

// The same rounding for loops that check once after many values: false, with
// `rounded` unchanged, where RoundHalfEven raises its error. Inline, and
// without a call of floor, as a curve rounds thousands of values.
inline bool RoundedHalfEven(double x, int64_t& rounded) {
  // 2^63 is the first double beyond the range; -2^63 itself is in it.
  constexpr double kLimit = 9223372036854775808.0;
  if (!(x >= -kLimit && x < kLimit)) return false;
  // Within the range the conversion cuts the fraction off exactly; a double
  // of 2^52 or more has none, so `down` converts back exactly too.
  int64_t down = static_cast<int64_t>(x);
  if (static_cast<double>(down) > x) --down;
  // Exact: the fraction of a double below 2^52 has room in its significand.
  const double fraction = x - static_cast<double>(down);
  // Only values below 2^52 have a fraction, so rounding up stays in range.
  rounded = (fraction > 0.5 || (fraction == 0.5 && (down & 1) != 0)) ? down + 1 : down;
  return true;
}

}  // namespace kelvox
