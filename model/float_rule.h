#pragma once

// The program's floating-point rule: an invalid operation, a division by zero
// and an overflow are errors that end the running command; underflow and
// inexact results are silent. The rule is enforced by reading the processor's
// exception flags, never by traps, so the arithmetic itself stays plain IEEE
// double precision.

#include <cstdint>
#include <stdexcept>

#if defined(__x86_64__) && defined(__SSE2__)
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
inline void Pin(double& value) {
#if defined(__GNUC__)
  asm volatile("" : "+x"(value));
#else
  (void)value;
#endif
}

template <typename... Values>
inline void Pin(Values&... values) {
  (Pin(static_cast<double&>(values)), ...);
}

inline void ClearFlags() {
#ifdef KELVOX_FP_SSE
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
#ifdef KELVOX_FP_SSE
  unsigned csr;
  asm volatile("stmxcsr %0" : "=m"(csr) : : "memory");
  if (csr & 0x01u) return FloatFault::kInvalidOperation;
  if (csr & 0x04u) return FloatFault::kDivisionByZero;
  if (csr & 0x08u) return FloatFault::kOverflow;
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
  double result = operation(x, y);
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
bool CheckedEqual(double x, double y);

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
  static double Add(double x, double y) { return x + y; }
  static double Subtract(double x, double y) { return x - y; }
  static double Multiply(double x, double y) { return x * y; }
  static double Divide(double x, double y) { return x / y; }
  static bool Less(double x, double y) { return x < y; }
};

// Rounds to the nearest whole number, a half going to the even neighbour.
// Not-a-number, an infinity or a value beyond the 64-bit range is an invalid
// operation.
int64_t RoundHalfEven(double x);

}  // namespace kelvox
