// Interface-block selection: which statements of a unit make its interface
// body, and the names its declarations must mention.
#include "converter.h"

namespace quorin::detail {

void Converter::selectInterfaceStatement() {}
void Converter::collectInterfaceNames() {}

}  // namespace quorin::detail
