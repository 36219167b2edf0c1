// The in-memory entry: converts a source text to the output text and the
// log entry, touching no file.
#include <algorithm>
#include <cstring>
#include <memory>

#include "converter.h"
#include "line_io.h"

namespace quorin {
namespace detail {
namespace {

/// Collects the output lines in a string that grows by doubling: a line
/// costs one copy and no call into the string library.
class OutputBlock : public LineSink {
 public:
  explicit OutputBlock(std::size_t expected) { text_.resize(expected); }
  void writeLine(std::string_view line) override {
    const std::size_t needed = used_ + line.size() + 1;
    if (needed > text_.size()) text_.resize(std::max(needed, 2 * text_.size()));
    char* end = text_.data() + used_;
    if (!line.empty()) std::memcpy(end, line.data(), line.size());
    end[line.size()] = '\n';
    used_ = needed;
  }
  /// The text written, handed over whole.
  std::string take() {
    text_.resize(used_);
    return std::move(text_);
  }

 private:
  std::string text_;
  std::size_t used_ = 0;
};

}  // namespace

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
  // Comment lines come out padded to 72 columns, so the output tends to be
  // larger than the source.
  detail::OutputBlock output(source.size() + source.size() / 2 + 4096);
  detail::TextLineSink log(result.report);
  auto converter = std::make_unique<detail::Converter>();
  result.status = converter->convert(options, input, output, log);
  result.output = output.take();
  return result;
}

}  // namespace quorin
