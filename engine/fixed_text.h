// Fixed-capacity buffers addressed by 1-based positions, as FORTRAN counts
// columns. The conversion from a position to an array index happens here and
// nowhere else.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "characters.h"
#include "word_bytes.h"

namespace quorin::detail {

/// N items addressed as 1..N.
template <typename T, int N>
struct OneBased {
  std::array<T, N> items{};

  static constexpr int capacity = N;
  T& operator[](int position) { return items[static_cast<std::size_t>(position - 1)]; }
  const T& operator[](int position) const {
    return items[static_cast<std::size_t>(position - 1)];
  }
};

/// A blank-padded character buffer of N columns.
template <int N>
struct FixedText : OneBased<char, N> {
  using OneBased<char, N>::operator[];

  FixedText() { fill(); }

  void fill(char c = ' ') { this->items.fill(c); }
  /// Blanks positions from..to (inclusive); an empty range does nothing.
  void blank(int from, int to) {
    from = std::max(from, 1);
    to = std::min(to, N);
    if (from <= to) std::fill(&(*this)[from], &(*this)[to] + 1, ' ');
  }
  /// The `length` characters from position `from` on (cut at the capacity).
  std::string_view view(int from, int length) const {
    if (from < 1 || from > N || length <= 0) return {};
    return {&(*this)[from], static_cast<std::size_t>(std::min(length, N - from + 1))};
  }
  /// Writes `text` from position `from` on, as far as the capacity allows.
  void put(int from, std::string_view text) {
    if (from < 1 || from > N) return;
    const std::size_t count = std::min(text.size(), static_cast<std::size_t>(N - from + 1));
    // Most texts put are a few characters long: a plain loop, no call.
    char* to = &(*this)[from];
    for (std::size_t i = 0; i < count; ++i) to[i] = text[i];
  }
  /// Copies `length` characters starting at `from` of another buffer to `to`.
  template <int M>
  void copyFrom(int to, const FixedText<M>& source, int from, int length) {
    if (length <= 0) return;
    const char* in = &source[from];
    char* out = &(*this)[to];
    // The words of a statement are short: a loop, no call, for them.
    if (length <= 16) {
      for (int i = 0; i < length; ++i) out[i] = in[i];
    } else {
      std::copy_n(in, length, out);
    }
  }
  /// Moves the `length` characters from position `from` on to position
  /// `to` on; the two ranges may overlap and must lie within the capacity.
  void move(int to, int from, int length) {
    if (length > 0) std::memmove(&(*this)[to], &(*this)[from], static_cast<std::size_t>(length));
  }
  /// True when positions from..from+7 all hold blanks (they must lie
  /// within the capacity). One comparison of a word, no call.
  bool holdsEightBlanks(int from) const {
    std::uint64_t word = 0;
    std::memcpy(&word, &(*this)[from], sizeof word);
    return word == 0x2020202020202020;
  }
  /// The first position of 1..length that holds no blank (length + 1 when
  /// there is none); indented text begins with runs of blanks, passed eight
  /// at a time.
  int firstNonBlank(int length) const {
    // The first word that is not all blanks tells where its first
    // non-blank character stands.
    using namespace word_bytes;
    // Spaced statements begin with their text.
    if (length > 0 && (*this)[1] != ' ') return 1;
    int position = 1;
    for (; position + 7 <= length; position += 8) {
      const std::uint64_t text = wordAt(&(*this)[position]) ^ repeated(' ');
      if (text != 0) return position + zeroBytesAtStart(text);
    }
    while (position <= length && (*this)[position] == ' ') ++position;
    return position;
  }
  /// firstNonBlank for text as it stands in its source lines, where the
  /// indentation varies from statement to statement: a first non-blank
  /// among the first sixteen positions is found without a branch on where.
  int firstNonBlankIndented(int length) const {
    using namespace word_bytes;
    if (length < 16) return firstNonBlank(length);
    const Word head = eightAt(1) ^ repeated(' ');
    const Word tail = eightAt(9) ^ repeated(' ');
    if ((head | tail) == 0) return firstNonBlank(length);
    // A mark in the last byte of each word keeps the count from testing
    // for a zero word; the select takes the word that has the text.
    const Word lastByte = kLowByteFirst ? Word{1} << 63 : Word{1};
    const int inHead = 1 + zeroBytesAtStart(head | lastByte);
    const int inTail = 9 + zeroBytesAtStart(tail | lastByte);
    return head != 0 ? inHead : inTail;
  }
  /// Positions from..from+7 as one word, position `from` in its lowest
  /// byte on a little-endian machine (they must lie within the capacity).
  std::uint64_t eightAt(int from) const {
    std::uint64_t word = 0;
    std::memcpy(&word, &(*this)[from], sizeof word);
    return word;
  }
  /// Writes the eight characters of `word`, as eightAt reads them, from
  /// position `from` on (they must lie within the capacity).
  void putEight(int from, std::uint64_t word) { std::memcpy(&(*this)[from], &word, sizeof word); }
  /// Length of positions 1..length without trailing blanks.
  int trimmedLength(int length) const {
    // Statements end in long runs of padding; eight blanks at a time, and
    // in the last word that holds text the blanks after it are counted at
    // once.
    using namespace word_bytes;
    for (; length >= 8; length -= 8) {
      const std::uint64_t text = wordAt(&(*this)[length - 7]) ^ repeated(' ');
      if (text != 0) return length - zeroBytesAtEnd(text);
    }
    while (length > 0 && (*this)[length] == ' ') --length;
    return length;
  }
  /// True when positions from..to hold exactly `text`.
  bool holds(int from, std::string_view text) const {
    if (from < 1 || from + static_cast<int>(text.size()) - 1 > N) return false;
    return view(from, static_cast<int>(text.size())) == text;
  }
  /// True when positions from.. hold `upper` in any mixture of cases.
  bool holdsIgnoringCase(int from, std::string_view upper) const {
    if (from < 1 || from + static_cast<int>(upper.size()) - 1 > N) return false;
    return equalsIgnoringCase(view(from, static_cast<int>(upper.size())), upper);
  }
};

}  // namespace quorin::detail
