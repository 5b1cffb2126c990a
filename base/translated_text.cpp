#include "base/translated_text.h"

#include <cstddef>
#include <vector>

namespace kelvox {

namespace {
TextTranslator currentTranslator = nullptr;
}  // namespace

void SetTextTranslator(TextTranslator translator) { currentTranslator = translator; }

std::string Translated(const char* context, const char* source) {
  return currentTranslator != nullptr ? currentTranslator(context, source) : std::string(source);
}

std::string WithArguments(std::string_view text,
                          std::initializer_list<std::string_view> arguments) {
  const std::vector<std::string_view> values(arguments);
  std::string result;
  result.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    // One digit, %1 to %9: the program's texts have no more arguments. An
    // argument's own text is never searched again for markers.
    if (text[i] == '%' && i + 1 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '9') {
      const std::size_t index = static_cast<std::size_t>(text[i + 1] - '1');
      if (index < values.size()) {
        result += values[index];
        ++i;
        continue;
      }
    }
    result += text[i];
  }
  return result;
}

std::string Isolated(std::string_view userText) {
  return "\u2068" + std::string(userText) + "\u2069";
}

}  // namespace kelvox
