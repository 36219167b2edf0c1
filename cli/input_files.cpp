#include "input_files.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

#include "path_parts.h"
#include "quorin/path_text.h"

namespace quorin::cli {
namespace fs = std::filesystem;
namespace {

bool endsWithIgnoringCase(std::string_view text, std::string_view end) {
  if (text.size() < end.size()) return false;
  return std::equal(end.begin(), end.end(), text.end() - static_cast<std::ptrdiff_t>(end.size()),
                    [](char a, char b) {
                      return std::tolower(static_cast<unsigned char>(a)) ==
                             std::tolower(static_cast<unsigned char>(b));
                    });
}

// Walks one folder: its source files first, then its sub-folders, each in
// byte order of their names, so that every run sees the same order.
void collectFolder(const fs::path& folder, const std::string& outputFolder, bool recursive,
                   CollectedInputs& inputs) {
  std::error_code error;
  std::vector<std::pair<std::string, bool>> files;  // name, a plain file (no link)
  std::vector<std::string> subFolders;
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    const std::string name = textFromPath(it->path().filename());
    std::error_code statError;
    // A linked folder is not descended into, so a link back up cannot loop.
    if (it->is_directory(statError) && !it->is_symlink(statError)) {
      if (recursive) subFolders.push_back(name);
    } else if (it->is_regular_file(statError) && isFortranSourceName(name)) {
      // The folder's listing tells most entries' kind, so this costs no call.
      files.emplace_back(name, !it->is_symlink(statError) && !statError);
    }
  }
  if (error) {
    inputs.problems.push_back(textFromPath(folder) + ": cannot read folder (" + error.message() + ")");
    return;
  }
  std::sort(files.begin(), files.end());
  std::sort(subFolders.begin(), subFolders.end());
  // Each file is named below the folder's text, with no path built for it.
  const std::string folderText = textFromPath(folder);
  for (const auto& [name, plainFile] : files)
    inputs.jobs.push_back({joinedPath(folderText, name), outputFolder, plainFile});
  for (const auto& name : subFolders) {
    const std::string subOutput = outputFolder.empty() ? "" : joinedPath(outputFolder, name);
    collectFolder(folder / pathFromText(name), subOutput, recursive, inputs);
  }
}

}  // namespace

bool isFortranSourceName(std::string_view fileName) {
  for (std::string_view extension : {".f", ".for", ".ftn", ".f77", ".fpp"})
    if (fileName.size() > extension.size() && endsWithIgnoringCase(fileName, extension)) return true;
  return false;
}

CollectedInputs collectInputs(const std::vector<std::string>& arguments,
                              const std::string& destination, bool recursive) {
  CollectedInputs inputs;
  for (const auto& argument : arguments) {
    std::error_code error;
    if (fs::is_directory(pathFromText(argument), error)) {
      inputs.trees.push_back({argument, destination, recursive});
      const std::size_t before = inputs.jobs.size();
      collectFolder(pathFromText(argument), destination, recursive, inputs);
      if (inputs.jobs.size() == before)
        inputs.notes.push_back(argument + ": holds no *.f, *.for, *.ftn, *.f77 or *.fpp file" +
                               (recursive ? "" : " (-r descends into sub-folders)"));
    } else {
      const std::string folder = textFromPath(pathFromText(argument).parent_path());
      inputs.trees.push_back({folder.empty() ? "." : folder, destination, false});
      inputs.jobs.push_back({argument, destination});
    }
  }
  return inputs;
}

}  // namespace quorin::cli
