// The entries that convert text without naming files: from a source text
// to the output text in memory, and from an open stream to another as the
// lines come. Both run the same conversion of lines to lines.
#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

#include "converter.h"
#include "file_lines.h"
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
  void writeLines(std::string_view lines) override {
    const std::size_t needed = used_ + lines.size();
    if (needed > capacity_) grow(needed);
    lines.copy(data_.get() + used_, lines.size());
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

ConversionStatus convertLines(const ConversionOptions& options, LineSource& input, LineSink& output,
                              std::string& report, std::vector<IncludeName>& includes,
                              ConversionNotes& notes) {
  TextLineSink log(report);
  // Built by its members' initialisers alone, with no zero fill before.
  auto converter = std::make_unique_for_overwrite<Converter>();
  const ConversionStatus status = converter->convert(options, input, output, log);
  includes = std::move(converter->survey.includes);
  notes = converter->notes();
  return status;
}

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

ConversionNotes Converter::notes() const {
  ConversionNotes notes;
  notes.illegalLine.lineNumber = findings.illegalLineNumber;
  notes.illegalLine.column = findings.illegalColumn;
  notes.illegalLine.character = findings.illegalCharacter;
  notes.linesPastColumn80 = findings.linesPastColumn80;
  return notes;
}

}  // namespace detail

std::string describeIllegalLine(const IllegalLine& line) {
  // Built by appending: GCC 12 warns falsely about chains of string sums.
  std::string text = "line ";
  text.append(std::to_string(line.lineNumber));
  text.append(": illegal FORTRAN 77 ");
  if (line.column == 0) return text.append("statement");
  text.append("line (character ");
  // An invisible character must not look like a blank.
  const unsigned char c = line.character;
  if (c > ' ' && c < 0x7F) {
    text.push_back('"');
    text.push_back(static_cast<char>(c));
    text.push_back('"');
  } else {
    static constexpr char kHex[] = "0123456789ABCDEF";
    text.append("0x");
    text.push_back(kHex[c >> 4]);
    text.push_back(kHex[c & 0xF]);
  }
  text.append(" in column ");
  text.append(std::to_string(line.column));
  text.push_back(')');
  return text;
}

std::string ignoredTextNote(const ConversionNotes& notes) {
  if (notes.linesPastColumn80 == 0) return {};
  const std::int32_t lines = notes.linesPastColumn80;
  std::string note = "text past column 72 ignored on ";
  note.append(std::to_string(lines));
  note.append(lines == 1 ? " line" : " lines");
  note.append("; see --line-length");
  return note;
}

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
  result.status =
      detail::convertLines(options, input, output, result.report, result.includes, result.notes);
  result.output.assign(output.text());
  return result;
}

StreamConversion convertStream(std::FILE* input, std::FILE* output, const ConversionOptions& options) {
  StreamConversion result;
  detail::FileLineSource lines(input);
  detail::BlockStreamSink sink(output);
  // Once a write has failed, what would be read after it could reach no
  // one.
  sink.stopOnFailure(lines);
  std::vector<IncludeName> includes;
  result.status = detail::convertLines(options, lines, sink, result.report, includes, result.notes);
  sink.finish();
  result.readError = lines.error();
  result.writeError = sink.error();
  return result;
}

}  // namespace quorin
