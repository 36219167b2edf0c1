// Helpers for tests of the steps that rewrite one statement in place.
#pragma once

#include <string>
#include <string_view>

#include "converter.h"

namespace quorin::detail {

/// Puts `text` into the pending statement, followed by the two blanks that
/// operator spacing leaves at the end. `source` is the statement as it was
/// assembled before spacing (defaults to `text`).
inline void setStatement(Converter& converter, std::string_view text,
                         std::string_view source = {}) {
  converter.statement.text.fill();
  converter.statement.text.put(1, text);
  converter.statement.length = static_cast<int>(text.size()) + 2;
  converter.statement.unspacedText.fill();
  const std::string_view assembled = source.empty() ? text : source;
  converter.statement.unspacedText.put(1, assembled);
  // Assembled statements come in whole 66-column fields.
  const int fields = static_cast<int>(assembled.size()) / kTextColumns + 1;
  converter.statement.unspacedLength = fields * kTextColumns;
  converter.statement.blanksNormalised = true;
}

/// The pending statement, positions 1 to statementLength.
inline std::string statementOf(const Converter& converter) {
  return std::string(converter.statement.text.view(1, converter.statement.length));
}

/// `text` followed by the two blanks that end a spaced statement.
inline std::string spaced(std::string_view text) { return std::string(text) + "  "; }

}  // namespace quorin::detail
