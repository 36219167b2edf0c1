// Keyword recognition: tells assignments from keyword statements, puts the
// leading keyword in upper case and separates it from what follows.
#include "converter.h"

namespace quorin::detail {

void Converter::recogniseKeyword() {}

FixedText<32> Converter::extractUnitName(std::string_view) { return {}; }

}  // namespace quorin::detail
