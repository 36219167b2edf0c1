#include "converter.h"
namespace quorin::detail {
void Converter::startSource() {}
bool Converter::isEndStatement() const { return false; }
void Converter::endProgramUnit() {}
bool Converter::processStatement() { return true; }
int Converter::finishInput() { return 0; }
void Converter::writeEndLine(int) {}
int Converter::convertSource(LineSource&, LineSink&, LineSink&) { return 0; }
void Converter::applyOptions(const ConversionOptions&) {}
void Converter::writeRunReport(LineSink&) const {}
}
