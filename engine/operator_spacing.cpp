#include "converter.h"
namespace quorin::detail {
void Converter::spaceOperators() {}
}
