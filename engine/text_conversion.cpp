#include "converter.h"
namespace quorin {
TextConversion convertText(std::string_view, const ConversionOptions&) { return {}; }
std::string logHeading(std::string_view inputPath) { return "\n------------- " + std::string(inputPath) + " -------------\n"; }
}
