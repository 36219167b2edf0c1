// Child processes on Windows: CreateProcessW with the standard streams on
// inherited file handles. Handles are inherited by every child started while
// they are open, so children are started one at a time.
#include <windows.h>

#include <atomic>
#include <mutex>
#include <system_error>

#include "child_process.h"
#include "quorin/path_text.h"

namespace quorin::cli {
namespace {

// One argument quoted so that the child's C run-time reads it back as it
// was: backslashes count only before a quote.
void appendQuoted(std::wstring& line, const std::wstring& argument) {
  // An empty argument must take the quoted path and become "", or it would vanish from the command
  // line.
  if (!argument.empty() && argument.find_first_of(L" \t\n\v\"") == std::wstring::npos) {
    line += argument;
    return;
  }
  line += L'"';
  std::size_t backslashes = 0;
  for (const wchar_t c : argument) {
    if (c == L'\\') {
      ++backslashes;
      continue;
    }
    // Before a quote the pending backslashes are doubled and one more escapes the quote: a\"b has
    // one, so 2 * 1 + 1 = 3 are written. Before any other character they are written as they were.
    line.append(c == L'"' ? 2 * backslashes + 1 : backslashes, L'\\');
    backslashes = 0;
    line += c;
  }
  // The closing quote follows, so trailing backslashes are doubled: an argument ending in one ends
  // in two and then the quote.
  line.append(2 * backslashes, L'\\');
  line += L'"';
}

std::wstring wide(const std::string& text) { return pathFromText(text).wstring(); }

// Owns a Windows handle and closes it once; copying is deleted because two owners would close it
// twice. Both null and INVALID_HANDLE_VALUE count as no handle, since the system uses either one
// depending on the call.
class Handle {
 public:
  explicit Handle(HANDLE handle = INVALID_HANDLE_VALUE) : handle_(handle) {}
  ~Handle() {
    if (valid()) ::CloseHandle(handle_);
  }
  Handle(const Handle&) = delete;
  Handle& operator=(const Handle&) = delete;
  bool valid() const { return handle_ != INVALID_HANDLE_VALUE && handle_ != nullptr; }
  HANDLE get() const { return handle_; }

 private:
  HANDLE handle_;
};

HANDLE openInherited(const std::wstring& path, bool forWriting) {
  SECURITY_ATTRIBUTES inherited{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
  return ::CreateFileW(path.c_str(), forWriting ? GENERIC_WRITE : GENERIC_READ,
                       FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, &inherited,
                       forWriting ? CREATE_ALWAYS : OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
}

std::string lastErrorText() { return std::system_category().message(static_cast<int>(::GetLastError())); }

// Held from the opening of the stream handles until they are closed again. Otherwise a child
// started by another thread in between would inherit them and keep these files open.
std::mutex startingChild;

}  // namespace

ChildRun runChild(const std::string& program, const std::vector<std::string>& arguments,
                  const std::filesystem::path& folder, const ChildStreams& streams) {
  ChildRun run;
  const std::wstring programPath = wide(program);
  std::wstring commandLine;
  appendQuoted(commandLine, programPath);
  for (const std::string& argument : arguments) {
    commandLine += L' ';
    appendQuoted(commandLine, wide(argument));
  }

  // Declared outside the block so that it outlives it. At the block's end the stream handles close
  // first and the lock is released last, before the wait, so children can run side by side
  // although their starts are serialised.
  PROCESS_INFORMATION process{};
  {
    const std::lock_guard<std::mutex> lock(startingChild);
    const Handle input(openInherited(streams.input.empty() ? L"NUL" : streams.input.wstring(), false));
    const Handle output(openInherited(streams.output.wstring(), true));
    const Handle error(streams.error.empty() ? INVALID_HANDLE_VALUE : openInherited(streams.error.wstring(), true));
    if (!input.valid() || !output.valid() || (!streams.error.empty() && !error.valid())) {
      run.problem = "cannot open the streams of " + program + ": " + lastErrorText();
      return run;
    }
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = input.get();
    startup.hStdOutput = output.get();
    startup.hStdError = error.valid() ? error.get() : output.get();
    // CreateProcessW may write into the command line, so it gets the string's own buffer. The TRUE
    // lets the child inherit the handles named in `startup`.
    if (!::CreateProcessW(programPath.c_str(), commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr,
                          folder.empty() ? nullptr : folder.c_str(), &startup, &process)) {
      run.problem = "cannot run " + program + ": " + lastErrorText();
      return run;
    }
  }
  // The caller of CreateProcessW owns both handles, so the unused thread handle needs an owner
  // too.
  const Handle processHandle(process.hProcess);
  const Handle threadHandle(process.hThread);
  ::WaitForSingleObject(process.hProcess, INFINITE);
  DWORD exitCode = 0;
  ::GetExitCodeProcess(process.hProcess, &exitCode);
  run.started = true;
  run.exitCode = static_cast<int>(exitCode);
  return run;
}

std::filesystem::path makeTemporaryFolder(const std::string& prefix) {
  static std::atomic<unsigned> counter{0};
  std::error_code error;
  const std::filesystem::path parent = std::filesystem::temp_directory_path(error);
  if (error) return {};
  for (int attempt = 0; attempt < 100; ++attempt) {
    // The process id separates processes and the counter separates calls. As the multiplier is
    // odd, different counter values give different products, so two calls within one clock tick
    // still get different names.
    const std::filesystem::path folder =
        parent / pathFromText(prefix + std::to_string(::GetCurrentProcessId()) + "-" +
                              std::to_string(::GetTickCount() ^ (counter++ * 2654435761u)));
    // False without an error means that the folder exists already; the next attempt then tries
    // another name. A real error ends the search, as a new name would hardly help.
    if (std::filesystem::create_directory(folder, error)) return folder;
    if (error) return {};
  }
  return {};
}

bool isRunnableFile(const std::string& path) {
  std::error_code error;
  return std::filesystem::is_regular_file(pathFromText(path), error);
}

char searchPathSeparator() { return ';'; }

const char* executableSuffix() { return ".exe"; }

}  // namespace quorin::cli
