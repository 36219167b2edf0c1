// Limits shared by the window and its help reader process.
#pragma once

namespace quorin::window {

/// Largest help object the reader hands over, in bytes.
inline constexpr long long kLargestHelpObject = 16LL * 1024 * 1024;

}  // namespace quorin::window
