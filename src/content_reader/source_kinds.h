// The kinds of test source: a folder and a packed test for openSource, and a test held in memory.
#pragma once

#include <memory>
#include <string>

#include "source.h"

namespace content_set {

// The folder at DIR (already opened as DIR_FD, which the source then owns); messages name its
// members SHOWN_DIR/NAME.
std::shared_ptr<const TestSource> folderSource(int dirFd, std::string shownDir);

// The packed test BYTES read from PATH; or null and the reason in PROBLEM.
std::shared_ptr<const TestSource> packedSource(const std::string& path, std::string bytes,
                                               std::string& problem);

// The members MEMBERS holds; messages name them SHOWN_PLACE/NAME.
std::shared_ptr<const TestSource> heldSource(std::string shownPlace, HeldMembers members);

// The test UNDER (or no test) with TEXT as its member CONTENT_MEMBER: a content.toml being mended.
std::shared_ptr<const TestSource> editedSource(std::shared_ptr<const TestSource> under,
                                               std::string contentMember, std::string text);

// Reads at most LIMIT + 1 bytes of the open file FD, whose size was EXPECTED when it was looked
// at, into BYTES; false on a read error.
bool readBounded(int fd, std::size_t limit, std::string& bytes, std::size_t expected);

}  // namespace content_set
