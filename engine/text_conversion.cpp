// The in-memory entry: converts a source text to the output text and the
// log entry, touching no file.
#include <memory>

#include "converter.h"
#include "line_io.h"

namespace quorin {
namespace detail {

ConversionStatus Converter::convert(const ConversionOptions& options, LineSource& input,
                                    LineSink& output, LineSink& log) {
  applyOptions(options);
  if (convertSource(input, output, log) == kIllegalLineStatus) {
    log.writeLine("");
    log.writeLine("includes illegal FORTRAN77 character or statement. ****");
    return kIllegalLine;
  }
  writeRunReport(log);
  return kConverted;
}

}  // namespace detail

std::string logHeading(std::string_view inputPath) {
  std::string heading = "\n------------- ";
  heading.append(inputPath);
  heading.append(" -------------\n");
  return heading;
}

TextConversion convertText(std::string_view source, const ConversionOptions& options) {
  TextConversion result;
  detail::TextLineSource input(source);
  detail::TextLineSink output(result.output);
  detail::TextLineSink log(result.report);
  auto converter = std::make_unique<detail::Converter>();
  result.status = converter->convert(options, input, output, log);
  return result;
}

}  // namespace quorin
