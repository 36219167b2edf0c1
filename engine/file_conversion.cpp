/*
 * Gives the log and conversion entry points fixed results: arguments go unread, no file is
 * touched, and path() returns the string impl_ was built with, empty throughout.
 */
#include "converter.h"
namespace quorin {
struct ErrorLog::Impl { std::string path; };
ErrorLog::ErrorLog() : impl_(std::make_unique<Impl>()) {}
// Defaulted here, below Impl, since destroying what impl_ owns needs the complete type.
ErrorLog::~ErrorLog() = default;
bool ErrorLog::use(std::string_view, std::string*) { return true; }
bool ErrorLog::append(std::string_view, std::string*) { return true; }
const std::string& ErrorLog::path() const { return impl_->path; }
void ErrorLog::close() {}
std::string outputPathFor(std::string_view, std::string_view, bool, std::string_view) { return {}; }
std::string logPathFor(std::string_view) { return {}; }
FileConversion convertFileToEntry(std::string_view, std::string_view, const ConversionOptions&, std::string_view) { return {}; }
ConversionStatus FileConverter::convert(std::string_view, std::string_view, const ConversionOptions&, std::string*) { return 0; }
ConversionStatus convertFile(const char*, std::int32_t, const char*, std::int32_t, ConversionOptions) { return 0; }
}
