// SPDX-License-Identifier: GPL-3.0-or-later
// The module that reads and writes packed tests with libzip (archive.h says what it offers). It
// holds no judgement and no words of its own: the reader decides what a member may be and says
// what is wrong.
#include <sys/stat.h>
#include <zip.h>

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "content_reader/archive.h"

namespace content_set {
namespace {

// Maps a libzip error code to the reader's kinds of damage. Several codes share one kind: a failed
// read, a failed seek and an early end of data all give cutShort. Any code not listed, including
// codes a later libzip may add, falls to broken. ZIP_ER_OK gives none, so a caller can pass a
// success code through unchanged.
ArchiveDamage damage(int code) {
    switch (code) {
        case ZIP_ER_OK:
            return ArchiveDamage::none;
        case ZIP_ER_NOZIP:
            return ArchiveDamage::noTableOfContents;
        case ZIP_ER_INCONS:
            return ArchiveDamage::inconsistent;
        case ZIP_ER_CRC:
            return ArchiveDamage::checksum;
        case ZIP_ER_READ:
        case ZIP_ER_EOF:
        case ZIP_ER_SEEK:
            return ArchiveDamage::cutShort;
        case ZIP_ER_MULTIDISK:
            return ArchiveDamage::multiDisk;
        case ZIP_ER_COMPNOTSUPP:
        case ZIP_ER_ENCRNOTSUPP:
            return ArchiveDamage::cannotUnpack;
        case ZIP_ER_EXISTS:
            return ArchiveDamage::nameTwice;
        default:
            return ArchiveDamage::broken;
    }
}

// Deleter for the reader's archive handle. zip_discard frees the handle without writing anything
// back, which fits an archive opened read-only.
struct ZipDiscarder {
    void operator()(zip_t* archive) const { zip_discard(archive); }
};

// Reads one archive held wholly in memory. open must succeed before any override is called, since
// each override passes the held handle straight to libzip.
class ZipReader : public ArchiveReader {
  public:
    explicit ZipReader(std::string bytes) : bytes_(std::move(bytes)) {}

    // Opens the archive from the bytes with FLAGS; libzip's error code.
    int open(int flags) {
        // The error lives on the stack: it is initialised before libzip fills it and released with
        // zip_error_fini once its code is read.
        zip_error_t error;
        zip_error_init(&error);
        // With freep 0, libzip neither owns nor frees bytes_. So bytes_ must stay alive and
        // unchanged as long as the archive is open, and nothing here changes it after
        // construction.
        zip_source_t* source = zip_source_buffer_create(bytes_.data(), bytes_.size(), 0, &error);
        zip_t* archive =
            source ? zip_open_from_source(source, ZIP_RDONLY | flags, &error) : nullptr;
        // When opening fails, the source still belongs to the caller and is freed here. When
        // opening succeeds, the archive owns the source and frees it along with the handle.
        if (archive == nullptr && source != nullptr) {
            zip_source_free(source);
        }
        const int code = zip_error_code_zip(&error);
        zip_error_fini(&error);
        // reset discards any archive left by an earlier call, which is what lets ZipModule::open
        // call this twice on one reader. On failure the handle becomes null.
        archive_.reset(archive);
        return archive ? ZIP_ER_OK : code;
    }

    // libzip reports an error as a negative count; that is given as zero members.
    std::size_t memberCount() const override {
        const zip_int64_t count = zip_get_num_entries(archive_.get(), 0);
        return count < 0 ? 0 : static_cast<std::size_t>(count);
    }

    ArchiveMember member(std::size_t index) const override {
        ArchiveMember member;
        // ZIP_FL_ENC_RAW returns the name bytes as stored, without converting their encoding.
        // named keeps a missing name apart from an empty one.
        const char* name = zip_get_name(archive_.get(), index, ZIP_FL_ENC_RAW);
        member.named = name != nullptr;
        member.name = name ? name : "";
        zip_uint8_t system = 0;
        zip_uint32_t attributes = 0;
        // For an entry made on Unix, the upper 16 bits of the external attributes hold the file
        // mode, and that mode masked with S_IFMT equals S_IFLNK only for a symbolic link. For
        // example, attributes 0xA1FF0000 give mode 0120777, which is a link. A failed call or
        // another system leaves the flag false.
        member.symbolicLink =
            zip_file_get_external_attributes(archive_.get(), index, 0, &system, &attributes) == 0 &&
            system == ZIP_OPSYS_UNIX && ((attributes >> 16) & S_IFMT) == S_IFLNK;
        zip_stat_t stat;
        zip_stat_init(&stat);
        // If the entry cannot be described, the early return leaves every later field at its
        // default.
        member.described = zip_stat_index(archive_.get(), index, 0, &stat) == 0;
        if (!member.described) {
            return member;
        }
        member.encrypted =
            (stat.valid & ZIP_STAT_ENCRYPTION_METHOD) && stat.encryption_method != ZIP_EM_NONE;
        // A method that libzip does not report counts as supported; only a reported method is
        // checked against what this libzip can unpack.
        member.methodSupported =
            !(stat.valid & ZIP_STAT_COMP_METHOD) ||
            zip_compression_method_supported(static_cast<zip_int32_t>(stat.comp_method), 0);
        // The sizes are copied even when they are not valid; the Known flags tell the caller
        // whether to believe them.
        member.sizeKnown = (stat.valid & ZIP_STAT_SIZE) != 0;
        member.size = stat.size;
        member.packedSizeKnown = (stat.valid & ZIP_STAT_COMP_SIZE) != 0;
        member.packedSize = stat.comp_size;
        return member;
    }

    std::optional<std::size_t> find(const std::string& name) const override {
        // A negative index means there is no member of that name, or that an error occurred; both
        // give nullopt.
        const zip_int64_t index = zip_name_locate(archive_.get(), name.c_str(), ZIP_FL_ENC_RAW);
        return index < 0 ? std::nullopt : std::optional<std::size_t>(index);
    }

    // Replaces bytes with at most maxBytes of member INDEX. Reaching the limit ends the read
    // quietly with none, so a caller tells a cut-off member by comparing the length it got with
    // its limit.
    ArchiveDamage read(std::size_t index, std::size_t maxBytes, std::string& bytes) const override {
        bytes.clear();
        zip_file_t* file = zip_fopen_index(archive_.get(), index, 0);
        if (file == nullptr) {
            return damage(zip_error_code_zip(zip_get_error(archive_.get())));
        }
        // Unpacked into a buffer of its own and appended as it comes: a member's declared size
        // is not trusted for a string sized ahead, and a string sized ahead is filled twice.
        char piece[65536];
        zip_int64_t got = 0;
        // Each request is capped at what is left of the limit, so bytes never grows past maxBytes.
        // With maxBytes 100000, the first read asks for 65536, the second for 34464, and then the
        // loop stops. A read that returns zero marks the member's end.
        while (bytes.size() < maxBytes &&
               (got = zip_fread(file, piece, std::min(sizeof piece, maxBytes - bytes.size()))) >
                   0) {
            bytes.append(piece, static_cast<std::size_t>(got));
        }
        // got holds the last read's result. It is negative only when that read failed; otherwise
        // the loop stopped at the limit or at the end of the member.
        const ArchiveDamage result =
            got < 0 ? damage(zip_error_code_zip(zip_file_get_error(file))) : ArchiveDamage::none;
        // The file is closed on every path, after its error has been read, since that error
        // belongs to the file.
        zip_fclose(file);
        return result;
    }

  private:
    // Declared before archive_, so it is destroyed after it: the archive never outlives the memory
    // its source points into.
    std::string bytes_;
    std::unique_ptr<zip_t, ZipDiscarder> archive_;
};

// Adds NAME holding BYTES; the archive copies them when it is closed, from memory it owns.
bool addMember(zip_t* archive, const PackedMember& member) {
    const std::string& bytes = *member.bytes;
    // At least one byte is allocated, since malloc(0) may return null and an empty member would
    // then read as a failure.
    void* copy = std::malloc(bytes.empty() ? 1 : bytes.size());
    if (copy == nullptr) {
        return false;
    }
    std::copy(bytes.begin(), bytes.end(), static_cast<char*>(copy));
    // With freep 1, libzip takes the copy and frees it along with the source; only when the source
    // cannot be made is the copy freed here.
    zip_source_t* source = zip_source_buffer(archive, copy, bytes.size(), 1);
    if (source == nullptr) {
        std::free(copy);
        return false;
    }
    // When zip_file_add fails, the archive has not taken the source, so the source is freed here.
    const zip_int64_t index = zip_file_add(archive, member.name.c_str(), source, ZIP_FL_ENC_UTF_8);
    if (index < 0) {
        zip_source_free(source);
        return false;
    }
    const auto at = static_cast<zip_uint64_t>(index);
    // Every member gets the time 0 rather than the time of packing, so packing the same members
    // twice writes the same times.
    zip_file_set_mtime(archive, at, 0, 0);
    // The method takes effect when zip_close writes the archive: stored members are kept as they
    // are, and all others are deflated.
    return zip_set_file_compression(archive, at, member.stored ? ZIP_CM_STORE : ZIP_CM_DEFLATE,
                                    0) == 0;
}

// The archive's bytes from the buffer source it was written to.
std::optional<std::string> writtenBytes(zip_source_t* buffer) {
    // Reopens the buffer source for reading, after zip_close has written the archive into it.
    if (zip_source_open(buffer) != 0) {
        return std::nullopt;
    }
    std::optional<std::string> bytes(std::in_place);
    char chunk[65536];
    zip_int64_t read = 0;
    while ((read = zip_source_read(buffer, chunk, sizeof chunk)) > 0) {
        bytes->append(chunk, static_cast<std::size_t>(read));
    }
    // A failed read drops everything gathered, so a caller never gets part of an archive.
    if (read < 0) {
        bytes.reset();
    }
    zip_source_close(buffer);
    return bytes;
}

class ZipModule : public ArchiveModule {
  public:
    // First opens with the consistency check. Its failure code, mapped by damage, becomes the
    // opening's damage, and the reader is handed over only on success.
    ArchiveOpening open(std::string bytes) const override {
        ArchiveOpening opening;
        auto reader = std::make_unique<ZipReader>(std::move(bytes));
        int code = reader->open(ZIP_CHECKCONS);
        if (code == ZIP_ER_EXISTS) {
            // Two members of one name: opened again without the consistency check, the reader
            // can name the one given twice.
            opening.nameTwice = true;
            // nameTwice stays set even if this second open fails; the damage then comes from the
            // second code.
            code = reader->open(0);
        }
        opening.damage = damage(code);
        if (code == ZIP_ER_OK) {
            opening.archive = std::move(reader);
        }
        return opening;
    }

    // Packs MEMBERS, in their order, into an archive built in memory. Returns nullopt if any step
    // fails.
    std::optional<std::string> pack(const std::vector<PackedMember>& members) const override {
        zip_error_t error;
        zip_error_init(&error);
        zip_source_t* buffer = zip_source_buffer_create(nullptr, 0, 0, &error);
        // ZIP_TRUNCATE starts the archive empty, whatever the buffer held.
        zip_t* archive =
            buffer == nullptr ? nullptr : zip_open_from_source(buffer, ZIP_TRUNCATE, &error);
        zip_error_fini(&error);
        if (archive == nullptr) {
            if (buffer != nullptr) {
                zip_source_free(buffer);
            }
            return std::nullopt;
        }
        // zip_close and zip_discard both release the source. This extra hold keeps the buffer
        // readable after the archive is gone, and the buffer is therefore freed once more here on
        // every path.
        zip_source_keep(buffer);  // the bytes outlive the archive
        // all_of stops at the first member that cannot be added, and the later members are not
        // tried.
        const bool added = std::all_of(members.begin(), members.end(), [&](const PackedMember& m) {
            return addMember(archive, m);
        });
        // A failed close leaves the archive open, so it is discarded, and then the buffer's
        // remaining hold is released.
        if (!added || zip_close(archive) != 0) {
            zip_discard(archive);
            zip_source_free(buffer);
            return std::nullopt;
        }
        std::optional<std::string> bytes = writtenBytes(buffer);
        zip_source_free(buffer);
        return bytes;
    }
};

}  // namespace
}  // namespace content_set

// extern "C" keeps the name unmangled, and default visibility exports it, so the module can be
// looked up by name. The single module is returned only for the interface version it was built
// with; any other version gets null.
extern "C" __attribute__((visibility("default"))) const content_set::ArchiveModule*
miv_archive_module(int version) {
    // A function-local static is built on the first call and lives until the program ends, so the
    // returned pointer stays valid.
    static const content_set::ZipModule module{};
    return version == content_set::kArchiveInterfaceVersion ? &module : nullptr;
}
