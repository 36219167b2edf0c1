#include "converter.h"
namespace quorin::detail {
bool Converter::readSourceLine() { return false; }
void Converter::holdComment() {}
void Converter::splitInlineComment() {}
void Converter::flushHeldComments() {}
bool Converter::readLabelField() { return true; }
bool Converter::dispatchLine(int&) { return true; }
void Converter::writeFixedLayout() {}
void Converter::writeIntersectionLayout() {}
void Converter::writeIllegalLine() {}
void Converter::writeCommentLine(std::string_view) {}
}
