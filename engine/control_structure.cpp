#include "converter.h"
namespace quorin::detail {
ControlClass Converter::classifyControl() { return ControlClass::Plain; }
void Converter::controlBeforeWrite(ControlClass) {}
void Converter::controlAfterWrite() {}
}
