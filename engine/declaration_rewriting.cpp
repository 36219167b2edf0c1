// Declaration rewriting: type lengths, IMPLICIT lengths, ASSIGN, DO WHILE,
// the statement after a logical IF, and typed FUNCTION headers.
#include "converter.h"

namespace quorin::detail {

void Converter::rewriteByKeyword() {}

}  // namespace quorin::detail
