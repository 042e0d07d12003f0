// Where a test's files come from: a folder (a set folder, or the folder of a bare content.toml), a
// packed test (a zip archive held in memory) or the program's own members held in memory. Every
// read is bounded, follows no symbolic link, opens nothing but a regular file and cannot leave the
// test.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "content_reader/reader.h"

namespace content_set {

struct MemberRead {
    enum class Status {
        read,
        missing,
        unreadable,    // a folder, or no permission
        notRegular,    // a FIFO, a device, a socket
        symbolicLink,  // never followed
        tooLarge,      // more bytes than the limit
        tooPacked,     // unpacks to more than the packing ratio allows
        broken,        // the archive's member cannot be unpacked
    };
    Status status = Status::missing;
    std::string bytes;
    std::string detail;  // for broken: the archive library's words
};

// The message about a member, named FILE ("item 1: the picture file \"p.jpg\""), that could not
// be read: "... does not exist; ...".
std::string readFailure(const MemberRead& read, std::size_t limit, const std::string& file);

// The member path NAME as the test stores it ("pictures/1.jpg": '/' between folders, no "." part),
// or an empty text and in PROBLEM the message why not, naming it as FILE.
std::string memberPath(std::string_view name, const std::string& file, std::string& problem);

class TestSource {
  public:
    virtual ~TestSource();
    // Reads the member NAME (a path memberPath gave) of at most LIMIT bytes.
    virtual MemberRead read(const std::string& name, std::size_t limit) const = 0;
    // Reads the member's first LENGTH bytes (all of it when it is shorter), refusing what read
    // refuses before its end: a member whose size is more than LIMIT is tooLarge. What only the
    // whole member can show (a packed member's checksum, its true size) waits for read.
    virtual MemberRead readPrefix(const std::string& name, std::size_t limit,
                                  std::size_t length) const = 0;
    // How a message names the member: "trees/content.toml", "trees.miv:content.toml".
    virtual std::string shownName(const std::string& name) const = 0;
};

// The source of a test at PATH, and the member that holds its content.toml; or no source and a
// message about PATH itself.
struct SourceOpening {
    std::shared_ptr<const TestSource> source;
    std::string contentMember;
    std::string problem;
};
SourceOpening openSource(const std::string& path);

}  // namespace content_set
