// The zip archive as the reader sees it: what it asks of the module that reads and writes packed
// tests (src/zip_archive, linked to libzip), which the reader loads only when a file starts like a
// zip archive or a test is packed (archive_module.h). The module only unpacks and packs: every
// judgement of a member and every message stays in the reader. The reader and the module are
// built together; kArchiveInterfaceVersion says when this header no longer matches a module
// built from an older one.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace content_set {

// Raised whenever a declaration below changes in a way a module built before cannot follow.
inline constexpr int kArchiveInterfaceVersion = 1;

// What went wrong in the archive, in the reader's terms (the module translates its library's
// error codes into these).
enum class ArchiveDamage {
    none,
    noTableOfContents,
    inconsistent,  // the table of contents does not match the members
    checksum,
    cutShort,
    multiDisk,
    cannotUnpack,  // a compression or encryption method the library lacks
    nameTwice,     // two members of one name
    broken,        // any other fault of the structure
};

// A member as the archive's table of contents describes it.
struct ArchiveMember {
    bool named = false;
    std::string name;  // raw bytes, as stored
    bool symbolicLink = false;
    bool described = false;  // false when the library cannot describe it: nothing below is known
    bool encrypted = false;
    bool methodSupported = true;
    bool sizeKnown = false;
    std::uint64_t size = 0;  // unpacked, as declared
    bool packedSizeKnown = false;
    std::uint64_t packedSize = 0;
};

// An archive opened from bytes it holds.
class ArchiveReader {
  public:
    virtual ~ArchiveReader() = default;
    virtual std::size_t memberCount() const = 0;
    virtual ArchiveMember member(std::size_t index) const = 0;
    // The index of the member named NAME exactly (raw bytes), if there is one.
    virtual std::optional<std::size_t> find(const std::string& name) const = 0;
    // Unpacks member INDEX into BYTES, from its start until its end or until BYTES holds
    // MAX_BYTES; the damage met, or none. The checksum is checked only when the member is read to
    // its end.
    virtual ArchiveDamage read(std::size_t index, std::size_t maxBytes,
                               std::string& bytes) const = 0;
};

struct ArchiveOpening {
    std::unique_ptr<ArchiveReader> archive;  // null when it cannot be opened
    ArchiveDamage damage = ArchiveDamage::none;
    // The table of contents names a member twice: opened without the consistency check, so that
    // the reader can name the member.
    bool nameTwice = false;
};

// A member to pack: stored as it is, or deflated.
struct PackedMember {
    std::string name;
    const std::string* bytes = nullptr;
    bool stored = false;
};

class ArchiveModule {
  public:
    // The archive held in BYTES (the archive keeps them), its table of contents checked.
    virtual ArchiveOpening open(std::string bytes) const = 0;
    // The bytes of a zip archive of MEMBERS in order, UTF-8 names, every time stamp 0; none when
    // the library fails.
    virtual std::optional<std::string> pack(const std::vector<PackedMember>& members) const = 0;

  protected:
    ~ArchiveModule() = default;
};

}  // namespace content_set

// The module's one exported function: its archives when VERSION is the kArchiveInterfaceVersion
// it was built with, or null.
extern "C" const content_set::ArchiveModule* miv_archive_module(int version);
