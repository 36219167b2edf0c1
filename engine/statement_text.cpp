// Small editing helpers shared by the rewriting steps.
#include <algorithm>
#include <array>
#include <charconv>

#include "converter.h"

namespace quorin::detail {

// Leaves the statement untouched when the result would pass the capacity; position length + 1
// appends.
bool Converter::insertCharacters(int position, std::string_view text) {
  const int count = static_cast<int>(text.size());
  if (statement.length + count > options.statementCapacity()) return false;
  const int tail = statement.length - position + 1;
  // The tail moves first, or the new text would overwrite it: two characters put at 4 of 10 send
  // 4..10 to 6..12.
  statement.text.move(position + count, position, tail);
  statement.text.put(position, text);
  statement.length += count;
  return true;
}

void Converter::removeCharacters(int position, int count) {
  const int tail = statement.length - position - count + 1;
  // A range reaching past the statement's end is ignored whole, not cut short.
  if (count <= 0 || tail < 0) return;
  statement.text.move(position, position + count, tail);
  // Needs the old length: taking 2 from 10 blanks positions 9 and 10.
  statement.text.blank(statement.length - count + 1, statement.length);
  statement.length -= count;
}

void putRightAligned(std::span<char> field, long long value) {
  // Holds any 64-bit value with its sign.
  std::array<char, 24> digits;
  char* end = std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr;
  const auto count = static_cast<std::size_t>(end - digits.data());
  if (count > field.size()) {
    std::fill(field.begin(), field.end(), '*');
    return;
  }
  std::fill(field.begin(), field.end() - static_cast<std::ptrdiff_t>(count), ' ');
  std::copy(digits.data(), end, field.begin() + static_cast<std::ptrdiff_t>(field.size() - count));
}

void putLabelField(std::span<char, 5> field, int label) {
  if (label == 0) {
    std::fill(field.begin(), field.end(), ' ');
    return;
  }
  putRightAligned(field, label);
}

std::string_view continuedText(std::string_view text, bool insideConstant) {
  // Blanks inside a character constant are part of its value.
  if (insideConstant) return text;
  const std::size_t last = text.find_last_not_of(' ');
  // One trailing blank survives: "AB   " gives "AB ", and blanks alone give one blank.
  const std::size_t kept = last == std::string_view::npos ? 0 : last + 1;
  return text.substr(0, std::min(text.size(), kept + 1));
}

}  // namespace quorin::detail
