// Small editing helpers shared by the rewriting steps.
#include <algorithm>
#include <array>

#include "converter.h"

namespace quorin::detail {

bool Converter::insertCharacters(int position, std::string_view text) {
  const int count = static_cast<int>(text.size());
  if (statement.length + count > options.statementCapacity()) return false;
  const int tail = statement.length - position + 1;
  statement.text.move(position + count, position, tail);
  statement.text.put(position, text);
  statement.length += count;
  return true;
}

void Converter::removeCharacters(int position, int count) {
  const int tail = statement.length - position - count + 1;
  if (count <= 0 || tail < 0) return;
  statement.text.move(position, position + count, tail);
  statement.text.blank(statement.length - count + 1, statement.length);
  statement.length -= count;
}

void putLabelField(std::span<char, 5> field, int label) {
  std::fill(field.begin(), field.end(), ' ');
  if (label == 0) return;
  std::array<char, 12> digits{};
  int count = 0;
  long long value = label < 0 ? -static_cast<long long>(label) : label;
  for (; value > 0; value /= 10) digits[static_cast<std::size_t>(count++)] = static_cast<char>('0' + value % 10);
  if (label < 0) digits[static_cast<std::size_t>(count++)] = '-';
  if (count > 5) {
    std::fill(field.begin(), field.end(), '*');
    return;
  }
  for (int i = 0; i < count; ++i) field[static_cast<std::size_t>(4 - i)] = digits[static_cast<std::size_t>(i)];
}

std::string_view continuedText(std::string_view text, bool insideConstant) {
  if (insideConstant) return text;
  const std::size_t last = text.find_last_not_of(' ');
  const std::size_t kept = last == std::string_view::npos ? 0 : last + 1;
  return text.substr(0, std::min(text.size(), kept + 1));
}

}  // namespace quorin::detail
