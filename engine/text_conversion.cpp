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

/// Collects the output lines in one block that grows by doubling and is
/// never cleared: a line costs one copy and no call into the string library.
class OutputBlock : public LineSink {
 public:
  explicit OutputBlock(std::size_t expected) { grow(expected); }
  void writeLine(std::string_view line) override {
    const std::size_t needed = used_ + line.size() + 1;
    if (needed > capacity_) grow(needed);
    line.copy(data_.get() + used_, line.size());
    data_[used_ + line.size()] = '\n';
    used_ = needed;
  }
  std::string_view text() const { return {data_.get(), used_}; }

 private:
  void grow(std::size_t needed) {
    const std::size_t capacity = std::max(needed, 2 * capacity_);
    std::unique_ptr<char[]> data(new char[capacity]);
    std::string_view(data_.get(), used_).copy(data.get(), used_);
    data_ = std::move(data);
    capacity_ = capacity;
  }

  std::unique_ptr<char[]> data_;
  std::size_t capacity_ = 0;
  std::size_t used_ = 0;
};

}  // namespace

ConversionStatus Converter::convert(const ConversionOptions& options, LineSource& input,
                                    LineSink& output, LineSink& log) {
  applyOptions(options);
  if (!convertSource(input, output, log)) {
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
  // Comment lines come out padded to 72 columns and statements spaced, so
  // the output tends to be larger than the source.
  detail::OutputBlock output(2 * source.size() + 4096);
  detail::TextLineSink log(result.report);
  auto converter = std::make_unique<detail::Converter>();
  result.status = converter->convert(options, input, output, log);
  result.output.assign(output.text());
  return result;
}

}  // namespace quorin
