// The reader's bounds on everything a test file can make large. The layout's own limits (item
// counts, picture pixel sizes, 16-bit numbers) are in layout_limits.h.
#pragma once

#include <cstddef>

namespace content_set {

inline constexpr std::size_t kMiB = 1024 * 1024;

// content.toml: the largest set the layout allows (10922 right texts) fits with room to spare.
inline constexpr std::size_t kMaxContentFileBytes = 2 * kMiB;
// A picture file: a 2177 x 2167 baseline JPEG of good quality stays well below it.
inline constexpr std::size_t kMaxPictureBytes = 4 * kMiB;
// A packed test, read into memory whole.
inline constexpr std::size_t kMaxPackedTestBytes = 64 * kMiB;
// Members of a packed test: mimetype, content.toml, two pictures a number and their folders.
inline constexpr std::size_t kMaxMembers = 256;
// A member that unpacks to more than this may do so only up to this ratio to its packed size.
inline constexpr std::size_t kRatioFreeBytes = 1 * kMiB;
inline constexpr std::size_t kMaxPackingRatio = 100;
// A member's path inside the test.
inline constexpr std::size_t kMaxPathBytes = 255;

// The TOML reader.
inline constexpr std::size_t kMaxKeyLength = 64;
inline constexpr std::size_t kMaxValues = 100000;
// Keys of one table: a set's tables have at most eight, and keys are found by looking at each.
inline constexpr std::size_t kMaxTableKeys = 64;
inline constexpr int kMaxListDepth = 8;

// Texts, in characters, and list lengths other than the item lists.
inline constexpr std::size_t kMaxTextLength = 1000;
inline constexpr std::size_t kMaxLines = 1000;  // instruction and explanation lines

}  // namespace content_set
