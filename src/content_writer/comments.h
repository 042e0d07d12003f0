// SPDX-License-Identifier: GPL-3.0-or-later
// A changed test keeps the comment lines a teacher wrote in its content.toml: the writer writes
// the whole text anew, and the comments of the text it was read from are put back beside the same
// keys and tables. No Qt.
#pragma once

#include <string>
#include <vector>

namespace content_writer {

// WRITTEN (a content.toml as contentToml writes it) with the comment lines of ORIGINAL put back:
// the block at the top of ORIGINAL at the top, every other block before the key or table header
// it stood before (a top-level key, [layout] and its keys, the k-th [[item]] and its keys,
// [unpaired], the k-th [[spare]]), a comment inside a list before the list's key, and the block at
// the end at the end. ITEM_ORIGINS[i] is the number in ORIGINAL of the written item i + 1 (0 for
// an item ORIGINAL did not hold), so that an item's comments follow it when items move. A comment
// whose table is no longer written goes with it; one whose key is no longer written stays at the
// end of its table. Comments after a value on its line are not kept.
std::string withComments(const std::string& written, const std::string& original,
                         const std::vector<int>& itemOrigins);

}  // namespace content_writer
