#include "params/rules/decimal_conversion.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "params/rules/double_bits.h"

namespace kelvox {

namespace {

// ---- Whole numbers of any size ----------------------------------------------

// A non-negative whole number in 32-bit limbs, the lowest first, without
// leading zero limbs. Only what the conversions need.
class BigNumber {
 public:
  explicit BigNumber(uint64_t value) {
    while (value != 0) {
      limbs_.push_back(static_cast<uint32_t>(value));
      value >>= 32;
    }
  }

  bool IsZero() const { return limbs_.empty(); }

  int BitLength() const {
    if (limbs_.empty()) return 0;
    return static_cast<int>(32 * (limbs_.size() - 1)) + std::bit_width(limbs_.back());
  }

  void MultiplyAdd(uint32_t factor, uint32_t addend) {
    uint64_t carry = addend;
    for (uint32_t& limb : limbs_) {
      const uint64_t product = static_cast<uint64_t>(limb) * factor + carry;
      limb = static_cast<uint32_t>(product);
      carry = product >> 32;
    }
    if (carry != 0) limbs_.push_back(static_cast<uint32_t>(carry));
    Trim();
  }

  // Multiplies by base^exponent, in as few steps as 32-bit factors allow.
  void MultiplyByPower(uint32_t base, int exponent) {
    uint32_t largest = base;
    int largestExponent = 1;
    while (largest <= UINT32_MAX / base) {
      largest *= base;
      ++largestExponent;
    }
    for (; exponent >= largestExponent; exponent -= largestExponent) MultiplyAdd(largest, 0);
    for (; exponent > 0; --exponent) MultiplyAdd(base, 0);
  }

  void ShiftLeft(int bits) {
    if (limbs_.empty() || bits == 0) return;
    const auto whole = static_cast<std::size_t>(bits / 32);
    const int part = bits % 32;
    if (part != 0) {
      uint32_t carry = 0;
      for (uint32_t& limb : limbs_) {
        const uint32_t next = limb >> (32 - part);
        limb = (limb << part) | carry;
        carry = next;
      }
      if (carry != 0) limbs_.push_back(carry);
    }
    limbs_.insert(limbs_.begin(), whole, 0);
  }

  // Divides by divisor and gives the remainder.
  uint32_t DivideBy(uint32_t divisor) {
    uint64_t remainder = 0;
    for (auto limb = limbs_.rbegin(); limb != limbs_.rend(); ++limb) {
      const uint64_t current = (remainder << 32) | *limb;
      *limb = static_cast<uint32_t>(current / divisor);
      remainder = current % divisor;
    }
    Trim();
    return static_cast<uint32_t>(remainder);
  }

  // Subtracts a number not larger than this one.
  void Subtract(const BigNumber& other) {
    int64_t borrow = 0;
    for (std::size_t i = 0; i < limbs_.size(); ++i) {
      int64_t difference = static_cast<int64_t>(limbs_[i]) - borrow -
                           (i < other.limbs_.size() ? other.limbs_[i] : 0);
      borrow = difference < 0 ? 1 : 0;
      limbs_[i] = static_cast<uint32_t>(difference + (borrow << 32));
    }
    Trim();
  }

  friend int Compare(const BigNumber& x, const BigNumber& y) {
    if (x.limbs_.size() != y.limbs_.size()) return x.limbs_.size() < y.limbs_.size() ? -1 : 1;
    for (std::size_t i = x.limbs_.size(); i-- > 0;) {
      if (x.limbs_[i] != y.limbs_[i]) return x.limbs_[i] < y.limbs_[i] ? -1 : 1;
    }
    return 0;
  }

  std::string DecimalText() const {
    if (limbs_.empty()) return "0";
    BigNumber rest = *this;
    std::string reversed;
    while (!rest.IsZero()) {
      uint32_t group = rest.DivideBy(1000000000);
      for (int i = 0; i < 9; ++i) {
        reversed.push_back(static_cast<char>('0' + group % 10));
        group /= 10;
      }
    }
    reversed.erase(reversed.find_last_not_of('0') + 1);
    return {reversed.rbegin(), reversed.rend()};
  }

 private:
  void Trim() {
    while (!limbs_.empty() && limbs_.back() == 0) limbs_.pop_back();
  }

  std::vector<uint32_t> limbs_;
};

// ---- Doubles as whole numbers -------------------------------------------------

constexpr int kMantissaBits = 52;
constexpr uint64_t kHiddenBit = uint64_t{1} << kMantissaBits;
constexpr int kExponentBias = 1075;  // of the whole-number mantissa
constexpr int kSmallestExponent = 1 - kExponentBias;

// A finite positive double as mantissa × 2^exponent.
struct BinaryValue {
  uint64_t mantissa;
  int exponent;
};

BinaryValue Decompose(double value) {
  const auto bits = BitsOf(value);
  const auto biased = static_cast<int>((bits >> kMantissaBits) & 0x7FF);
  const uint64_t fraction = bits & (kHiddenBit - 1);
  if (biased == 0) return {fraction, kSmallestExponent};
  return {fraction | kHiddenBit, biased - kExponentBias};
}

// scaled × 2^binaryExponent as a whole number times 10^decimalExponent; a
// negative binary exponent is 5^-e / 10^-e.
struct ScaledDecimal {
  BigNumber number;
  int decimalExponent;
};

ScaledDecimal ToDecimal(uint64_t scaled, int binaryExponent) {
  ScaledDecimal result{BigNumber(scaled), 0};
  if (binaryExponent >= 0) {
    result.number.ShiftLeft(binaryExponent);
  } else {
    result.number.MultiplyByPower(5, -binaryExponent);
    result.decimalExponent = binaryExponent;
  }
  return result;
}

// All significant digits of a finite positive value, exactly.
DecimalDigits ExactDigits(double value) {
  const BinaryValue binary = Decompose(value);
  const ScaledDecimal scaled = ToDecimal(binary.mantissa, binary.exponent);
  DecimalDigits result{scaled.number.DecimalText(), 0};
  result.exponent = static_cast<int>(result.digits.size()) - 1 + scaled.decimalExponent;
  result.digits.erase(result.digits.find_last_not_of('0') + 1);
  return result;
}

bool AllZeros(std::string_view digits) {
  return digits.find_first_not_of('0') == std::string_view::npos;
}

// Adds one unit of the last digit; a carry out of the first adds a digit in front.
void Increment(std::string& digits) {
  auto digit = digits.rbegin();
  while (digit != digits.rend() && *digit == '9') *digit++ = '0';
  if (digit == digits.rend()) {
    digits.insert(digits.begin(), '1');
  } else {
    ++*digit;
  }
}

// ---- The shortest text ---------------------------------------------------------

// Compares two runs of digits as the numbers they stand for.
int CompareDigits(std::string_view x, std::string_view y) {
  const auto significant = [](std::string_view digits) {
    const std::size_t first = digits.find_first_not_of('0');
    return first == std::string_view::npos ? std::string_view() : digits.substr(first);
  };
  x = significant(x);
  y = significant(y);
  if (x.size() != y.size()) return x.size() < y.size() ? -1 : 1;
  const int order = x.compare(y);
  return (order > 0) - (order < 0);
}

// The shortest digits that read back as the value, and the decimal exponent of
// the first. The doubles that read back as it are those nearer to it than to
// its neighbours, the halfway points included when its mantissa is even (a half
// reads as the even neighbour). Among the numbers of the fewest digits between
// the halfway points the one nearest to the value is taken, a tie going to the
// even one.
DecimalDigits ShortestDigits(double value) {
  const BinaryValue binary = Decompose(value);
  // The halfway points in quarters of the last bit: the one below the value
  // lies closer where the mantissa is the lowest of a larger exponent.
  const bool closerBelow = binary.mantissa == kHiddenBit && binary.exponent > kSmallestExponent;
  const uint64_t quarters = binary.mantissa * 4;
  const int exponent = binary.exponent - 2;
  ScaledDecimal exact = ToDecimal(quarters, exponent);
  const std::string upper = ToDecimal(quarters + 2, exponent).number.DecimalText();
  const std::size_t length = upper.size();
  const auto padded = [length](std::string digits) {
    return std::string(length - digits.size(), '0') + digits;
  };
  const std::string lower = padded(ToDecimal(quarters - (closerBelow ? 1 : 2), exponent)
                                       .number.DecimalText());
  const std::string digits = padded(exact.number.DecimalText());
  const bool boundsIncluded = binary.mantissa % 2 == 0;
  const auto inside = [&](const std::string& candidate, std::size_t dropped) {
    const std::string number = candidate + std::string(dropped, '0');
    const int belowUpper = CompareDigits(number, upper);
    const int aboveLower = CompareDigits(number, lower);
    return (belowUpper < 0 || (boundsIncluded && belowUpper == 0)) &&
           (aboveLower > 0 || (boundsIncluded && aboveLower == 0));
  };

  for (std::size_t kept = 1; kept <= length; ++kept) {
    const std::size_t dropped = length - kept;
    std::string down = digits.substr(0, kept);
    const std::string_view rest = std::string_view(digits).substr(kept);
    std::string chosen;
    if (AllZeros(rest)) {
      chosen = down;
    } else {
      std::string up = down;
      Increment(up);
      const bool downInside = inside(down, dropped);
      const bool upInside = inside(up, dropped);
      if (!downInside && !upInside) continue;
      if (downInside && upInside) {
        const int order = CompareDigits(rest, "5" + std::string(dropped - 1, '0'));
        const bool evenDown = (down.back() - '0') % 2 == 0;
        chosen = (order < 0 || (order == 0 && evenDown)) ? down : up;
      } else {
        chosen = downInside ? down : up;
      }
    }
    DecimalDigits result;
    const std::size_t first = chosen.find_first_not_of('0');
    result.digits = chosen.substr(first, chosen.find_last_not_of('0') + 1 - first);
    result.exponent = static_cast<int>(chosen.size() - first) - 1 +
                      static_cast<int>(dropped) + exact.decimalExponent;
    return result;
  }
  // Not reached: all the digits of the value itself lie between the points.
  std::abort();
}

std::string ExponentText(int exponent) {
  std::string text = exponent < 0 ? "e-" : "e+";
  const std::string digits = std::to_string(std::abs(exponent));
  if (digits.size() < 2) text += '0';
  return text + digits;
}

}  // namespace

DecimalDigits ExactRoundedDigits(double value, int precision) {
  DecimalDigits exact = ExactDigits(value);
  std::string& digits = exact.digits;
  const auto keep = static_cast<std::size_t>(precision);
  if (digits.size() <= keep) {
    digits.resize(keep, '0');
    return exact;
  }
  const std::string_view rest = std::string_view(digits).substr(keep + 1);
  const bool up = digits[keep] > '5' || (digits[keep] == '5' && !AllZeros(rest)) ||
                  (digits[keep] == '5' && (digits[keep - 1] - '0') % 2 == 1);
  digits.resize(keep);
  if (up) {
    Increment(digits);
    if (digits.size() > keep) {
      digits.pop_back();
      ++exact.exponent;
    }
  }
  return exact;
}

std::string ExactShortestText(double x) {
  const std::string sign = std::signbit(x) ? "-" : "";
  if (std::isnan(x)) return sign + "nan";
  if (std::isinf(x)) return sign + "inf";
  if (x == 0) return sign + "0";

  const DecimalDigits shortest = ShortestDigits(std::fabs(x));
  const std::string& digits = shortest.digits;
  const int count = static_cast<int>(digits.size());
  const int exponent = shortest.exponent;
  const std::string exponentText = ExponentText(exponent);
  const int scientificLength = count + (count > 1 ? 1 : 0) + static_cast<int>(exponentText.size());
  int plainLength = 0;
  if (exponent < 0) {
    plainLength = count - exponent + 1;
  } else {
    plainLength = count <= exponent + 1 ? exponent + 1 : count + 1;
  }

  if (plainLength > scientificLength) {
    std::string text = sign + digits.substr(0, 1);
    if (count > 1) text += "." + digits.substr(1);
    return text + exponentText;
  }
  if (exponent < 0) return sign + "0." + std::string(-exponent - 1, '0') + digits;
  // A whole number is written with all its digits, not the shortest ones
  // followed by zeros.
  if (count <= exponent + 1) {
    const DecimalDigits whole = ExactDigits(std::fabs(x));
    return sign + whole.digits + std::string(whole.exponent + 1 - whole.digits.size(), '0');
  }
  return sign + digits.substr(0, exponent + 1) + "." + digits.substr(exponent + 1);
}

double ExactNearestDouble(std::string_view significand, long exponent) {
  if (significand.empty()) return 0.0;
  // The value lies in [10^(magnitude - 1), 10^magnitude): far outside the
  // range of the doubles it is infinity or 0 at once.
  const long magnitude = static_cast<long>(significand.size()) + exponent;
  if (magnitude > 310) return HUGE_VAL;
  if (magnitude < -324) return 0.0;

  BigNumber numerator(0);
  for (const char digit : significand) numerator.MultiplyAdd(10, static_cast<uint32_t>(digit - '0'));
  BigNumber denominator(1);
  if (exponent >= 0) {
    numerator.MultiplyByPower(10, static_cast<int>(exponent));
  } else {
    denominator.MultiplyByPower(10, static_cast<int>(-exponent));
  }

  // The value is numerator / denominator; its leading bit is 2^lead.
  const auto shiftedCompare = [](BigNumber x, BigNumber y, int shift) {
    if (shift >= 0) {
      y.ShiftLeft(shift);
    } else {
      x.ShiftLeft(-shift);
    }
    return Compare(x, y);
  };
  int lead = numerator.BitLength() - denominator.BitLength();
  if (shiftedCompare(numerator, denominator, lead) < 0) --lead;
  if (lead > 1023) return HUGE_VAL;

  // The mantissa counts units of 2^unit, the last bit of the double, with one
  // bit more to round by; the remainder tells whether anything lies beyond it.
  const int unit = std::max(lead - kMantissaBits, kSmallestExponent);
  BigNumber remainder = numerator;
  BigNumber divisor = denominator;
  if (1 - unit >= 0) {
    remainder.ShiftLeft(1 - unit);
  } else {
    divisor.ShiftLeft(unit - 1);
  }
  uint64_t quotient = 0;
  for (int bit = kMantissaBits + 2; bit >= 0; --bit) {
    BigNumber part = divisor;
    part.ShiftLeft(bit);
    if (Compare(remainder, part) >= 0) {
      remainder.Subtract(part);
      quotient |= uint64_t{1} << bit;
    }
  }
  uint64_t mantissa = quotient >> 1;
  const bool half = (quotient & 1) != 0;
  if (half && (!remainder.IsZero() || (mantissa & 1) != 0)) ++mantissa;
  int last = unit;
  if (mantissa == 2 * kHiddenBit) {
    mantissa = kHiddenBit;
    ++last;
  }
  const int biased = mantissa >= kHiddenBit ? last + kExponentBias : 0;
  if (biased >= 0x7FF) return HUGE_VAL;
  return DoubleOfBits((static_cast<uint64_t>(biased) << kMantissaBits) |
                               (mantissa & (kHiddenBit - 1)));
}

}  // namespace kelvox
