// Quorin: converts fixed-form FORTRAN 77 source into free-form Fortran 90.
//
// The engine's whole public contract. Everything else under engine/ is
// private to the library. Which entry each face uses:
//   window (quorin-gui)               convertFile: one file into its folder's ErrorLog
//   command (quorin)                  convertFileToEntry, appending to an ErrorLog
//   filter, fuzz target, benchmark    convertText: text to text, no file touched
#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace quorin {

/// How the keywords the conversion recognises or writes are spelt.
enum class KeywordCase : std::int32_t {
  Upper,  ///< IF, THEN, END DO, .AND.: the classic form
  Lower,  ///< if, then, end do, .and.
};

/// How the relational operators are written.
enum class RelationalStyle : std::int32_t {
  Letters,  ///< .EQ. .NE. .LT. .LE. .GT. .GE. as in the source
  Symbols,  ///< == /= < <= > >=
};

/// The four values handed in with every file, the layout options of source
/// and include files, and the modern style, which is off by default: then
/// every output byte is the classic one.
struct ConversionOptions {
  std::int32_t indentDepth = 3;    ///< columns per nesting level (limited to 0..10)
  std::int32_t maxNestLevel = 10;  ///< deepest level still indented further
  bool blankSeparation = true;     ///< separate keywords and operators by blanks
  bool interfaceOnly = false;      ///< write interface blocks only (forces blankSeparation)
  std::int32_t lineLength = 72;    ///< column where statement text ends: 72, 80 or 132
                                   ///< (limited to 72..132), as -ffixed-line-length-N
  /// Write every line so that fixed and free form both read it (text in
  /// columns 7-72, "&" in column 73 and in column 6 of every continuation
  /// line), as an include file needs that is included from both forms.
  bool intersectionLayout = false;
  KeywordCase keywordCase = KeywordCase::Upper;
  RelationalStyle relational = RelationalStyle::Letters;
  bool trimTrailingBlanks = false;  ///< no output line ends in blanks

  /// The modern style: lower-case keywords, relational symbols, no
  /// trailing blanks.
  void setModernStyle() {
    keywordCase = KeywordCase::Lower;
    relational = RelationalStyle::Symbols;
    trimTrailingBlanks = true;
  }
};

/// An include file that a source names: by `INCLUDE 'name'` (or "name"), or
/// by `#include "name"` or `#include <name>`.
struct IncludeName {
  std::string name;            ///< as written between the delimiters
  bool angleBrackets = false;  ///< `#include <name>`: not searched beside the includer
  bool operator==(const IncludeName&) const = default;
};

/// Result of one conversion.
using ConversionStatus = std::int32_t;
inline constexpr ConversionStatus kConverted = 0;        ///< syntax errors only in the log
inline constexpr ConversionStatus kInputNotOpened = -1;  ///< the input cannot be opened
inline constexpr ConversionStatus kOutputNotOpened = -2; ///< output or log cannot be written
inline constexpr ConversionStatus kIllegalLine = -3;     ///< an illegal line stopped the file

/// Where an illegal line stopped a conversion (status kIllegalLine).
struct IllegalLine {
  std::int32_t lineNumber = 0;  ///< 1-based, counting every line read
  std::int32_t column = 0;      ///< of the character to blame; 0 when none is
  unsigned char character = 0;  ///< that character
};

/// The illegal line in plain words:
/// "line 12: illegal FORTRAN 77 line (character 0x1A in column 1)"
/// (printable characters are shown in quotes, others by their code).
std::string describeIllegalLine(const IllegalLine& line);

/// What a conversion found that the log entry does not say.
struct ConversionNotes {
  IllegalLine illegalLine;           ///< where it stopped, for kIllegalLine
  std::int32_t linesPastColumn80 = 0;  ///< statement lines whose text past column 80 the
                                       ///< line length 72 left out (0 with longer lines)
};

/// The note for `notes.linesPastColumn80`, empty when there is none:
/// "text past column 72 ignored on N lines; see --line-length".
std::string ignoredTextNote(const ConversionNotes& notes);

/// The in-memory conversion of one source text.
struct TextConversion {
  std::string output;   ///< the converted lines, each ending in LF
  std::string report;   ///< the log entry after its heading (run report or error lines)
  ConversionStatus status = kConverted;
  ConversionNotes notes;
  std::vector<IncludeName> includes;  ///< the files included, each once, in order met
};

/// Converts source text to text; touches no file. `source` may use LF or
/// CRLF line ends, and its last line may lack one.
TextConversion convertText(std::string_view source, const ConversionOptions& options);

/// What a streamed conversion produced besides its output.
struct StreamConversion {
  ConversionStatus status = kConverted;
  std::string report;  ///< the log entry after its heading, as for convertText
  int readError = 0;   ///< errno of a failed read (the input ended there); 0 if none
  int writeError = 0;  ///< errno of a failed write (nothing more was written); 0 if none
  ConversionNotes notes;
};

/// Converts the source read from `input` and writes the output to `output`
/// as it goes, in large blocks, so that memory stays the same whatever the
/// input's size; the bytes are those of convertText. After a failed write
/// no more is read. `output` is flushed; neither stream is closed.
StreamConversion convertStream(std::FILE* input, std::FILE* output, const ConversionOptions& options);

/// The ErrorLog heading of one file: an empty line and the dashed path line.
std::string logHeading(std::string_view inputPath);

/// What converting one file produced, before anything reaches an ErrorLog.
struct FileConversion {
  ConversionStatus status = kConverted;
  std::string outputPath;  ///< where the output was (or would have been) written
  std::string logEntry;    ///< heading plus report or error lines, ready to append
  std::string problem;     ///< plain-words reason when status is not kConverted;
                           ///< it does not repeat the input path
  ConversionNotes notes;
  std::vector<IncludeName> includes;  ///< the files included, each once, in order met
};

/// The output path for an input: the input's name with ".f90" (".fi" in
/// interface-only mode), in `folder` or, when it is empty or blank, beside
/// the input. An input that compilers preprocess (see
/// `preprocessedByCompilers`) gets ".F90" in place of ".f90". A non-empty
/// `extension` (with its period) replaces them all.
std::string outputPathFor(std::string_view inputPath, std::string_view folder,
                          bool interfaceOnly, std::string_view extension = {});

/// True for a file name that compilers preprocess: one ending in ".F",
/// ".FOR", ".FTN" or ".FPP" in any case but all lower, or in ".fpp".
bool preprocessedByCompilers(std::string_view path);

/// The ErrorLog path for a destination folder ("$_ERROR_$.log" in the folder,
/// or in the current directory when there is none).
std::string logPathFor(std::string_view folder);

/// What a caller found at a source's path earlier in the same run, so that
/// the conversion need not look at the path again before opening it.
struct SourceSeen {
  bool regularFile = false;  ///< a regular file stood there, not a link
};

/// Converts one file and writes its output, without touching any ErrorLog.
/// The output is replaced only once it has been written whole. A file that
/// stops at an illegal line leaves its partial output only where no output
/// existed; an earlier output is kept, and the log entry ends with a line
/// saying so. `extension` as for `outputPathFor`. `seen` is what the caller
/// found at `inputPath`; when it found nothing, the conversion looks itself.
FileConversion convertFileToEntry(std::string_view inputPath, std::string_view folder,
                                  const ConversionOptions& options,
                                  std::string_view extension = {}, const SourceSeen& seen = {});

/// Converts one include file into `outputPath`, chosen by the caller, with
/// what convertFileToEntry does otherwise; the log entry says that the file
/// is an include file.
FileConversion convertIncludeFileToEntry(std::string_view inputPath, std::string_view outputPath,
                                         const ConversionOptions& options);

/// The ErrorLog: kept open while entries go to the same path, started afresh
/// when the path changes. Flushed after every entry.
class ErrorLog {
 public:
  ErrorLog();
  ~ErrorLog();
  ErrorLog(const ErrorLog&) = delete;
  ErrorLog& operator=(const ErrorLog&) = delete;

  /// Makes `path` the open log (keeping it when already open). False, with
  /// `problem` set, when it cannot be opened.
  bool use(std::string_view path, std::string* problem);
  /// As use, but a log not open is appended to, not started afresh: for a
  /// log that earlier entries of the same run went to.
  bool resume(std::string_view path, std::string* problem);
  /// Appends text to the open log and flushes it. False when that fails.
  bool append(std::string_view text, std::string* problem);
  const std::string& path() const;
  /// Lets the file go between batches: it is closed, so that it can be read,
  /// moved or removed meanwhile, yet the next `use` of the same path writes on
  /// after its entries, as if it had stayed open (made anew when removed).
  void release();
  void close();

 private:
  bool open(std::string_view path, bool append, std::string* problem);
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

/// One converter per thread: converts files one after another into the
/// ErrorLog of their destination folder, as `convertFile` does.
class FileConverter {
 public:
  ConversionStatus convert(std::string_view inputPath, std::string_view folder,
                           const ConversionOptions& options, std::string* problem = nullptr);
  ErrorLog& log() { return log_; }

 private:
  ErrorLog log_;
};

/// The engine's entry: path and folder as texts with explicit lengths. Runs on
/// the calling thread's own FileConverter, so the ErrorLog stays open from
/// one call to the next on that thread.
ConversionStatus convertFile(const char* path, std::int32_t pathLength, const char* folder,
                             std::int32_t folderLength, ConversionOptions options);

}  // namespace quorin
