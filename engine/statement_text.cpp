// Small editing helpers shared by the rewriting steps.
#include <string>

#include "converter.h"

namespace quorin::detail {

bool Converter::insertCharacters(int position, std::string_view text) {
  const int count = static_cast<int>(text.size());
  if (statementLength + count > kStatementCapacity) return false;
  const int tail = statementLength - position + 1;
  if (tail > 0) {
    shiftBuffer.copyFrom(position, statementText, position, tail);
    statementText.copyFrom(position + count, shiftBuffer, position, tail);
  }
  statementText.put(position, text);
  statementLength += count;
  return true;
}

std::string rightAligned(long long value, int width) {
  std::string digits = std::to_string(value);
  if (static_cast<int>(digits.size()) > width) return std::string(static_cast<std::size_t>(width), '*');
  return std::string(static_cast<std::size_t>(width) - digits.size(), ' ') + digits;
}

}  // namespace quorin::detail
