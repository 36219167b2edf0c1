#include "converter.h"
namespace quorin::detail {
void Converter::writeStatement() {}
void Converter::writeUnindentedLayout() {}
}
