// A packed test: a zip archive read into memory whole (after its size was bounded) and opened
// from there with libzip. Its member list is checked once, when it is opened: a bounded number of
// members, each a plain path inside the test, none a symbolic link, none encrypted, each packed
// in a way libzip unpacks, no name twice, and a mimetype member, where there is one, naming our
// type. A member is unpacked only when asked, and never beyond its limit, whatever the archive
// declares its size to be.
#include <sys/stat.h>
#include <zip.h>

#include <set>

#include "reader_limits.h"
#include "source_kinds.h"
#include "test_reader.h"
#include "utf8.h"

namespace content_set {
namespace {

using Status = MemberRead::Status;

struct ZipCloser {
    void operator()(zip_t* archive) const { zip_discard(archive); }
};
using Archive = std::unique_ptr<zip_t, ZipCloser>;

std::string libzipWords(zip_error_t* error) {
    const std::string words = zip_error_strerror(error);
    zip_error_fini(error);
    return words;
}

// Why the member I cannot be part of a test, or an empty text.
std::string memberProblem(zip_t* archive, zip_uint64_t i, std::set<std::string>& names) {
    const char* raw = zip_get_name(archive, i, ZIP_FL_ENC_RAW);
    if (raw == nullptr) {
        return "member " + std::to_string(i + 1) + " has no name";
    }
    const std::string name = raw;
    try {
        checkFileText(name);
    } catch (const SetError&) {
        return "the name of member " + std::to_string(i + 1) +
               " is not UTF-8 text or holds a control character";
    }
    std::string problem;
    const bool folder = !name.empty() && name.back() == '/';
    const std::string path = memberPath(folder ? name.substr(0, name.size() - 1) : name, problem);
    if (path.empty()) {
        return "the member \"" + name + "\" " + problem;
    }
    if (!names.insert(path).second) {
        return "the member \"" + name + "\" is in the archive twice";
    }
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    if (zip_file_get_external_attributes(archive, i, 0, &system, &attributes) == 0 &&
        system == ZIP_OPSYS_UNIX && ((attributes >> 16) & S_IFMT) == S_IFLNK) {
        return "the member \"" + name + "\" is a symbolic link; a test holds plain files only";
    }
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat_index(archive, i, 0, &stat) != 0) {
        return "the member \"" + name + "\" cannot be read";
    }
    if ((stat.valid & ZIP_STAT_ENCRYPTION_METHOD) && stat.encryption_method != ZIP_EM_NONE) {
        return "the member \"" + name + "\" is encrypted; a test is packed without a password";
    }
    if ((stat.valid & ZIP_STAT_COMP_METHOD) &&
        !zip_compression_method_supported(static_cast<zip_int32_t>(stat.comp_method), 0)) {
        return "the member \"" + name +
               "\" is packed in a way this program cannot unpack; "
               "pack it stored or deflated";
    }
    return "";
}

class PackedSource : public TestSource {
  public:
    PackedSource(std::string path, std::string bytes)
        : path_(std::move(path)), bytes_(std::move(bytes)) {}

    // Opens the archive from the bytes; an empty text, or why it cannot be a test.
    std::string open() {
        zip_error_t error;
        zip_error_init(&error);
        zip_source_t* source = zip_source_buffer_create(bytes_.data(), bytes_.size(), 0, &error);
        if (source == nullptr) {
            return "cannot be opened (" + libzipWords(&error) + ")";
        }
        archive_.reset(zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error));
        if (!archive_) {
            zip_source_free(source);
            return "is not a zip archive that can be read (" + libzipWords(&error) + ")";
        }
        zip_error_fini(&error);
        const zip_int64_t count = zip_get_num_entries(archive_.get(), 0);
        if (count < 0 || static_cast<zip_uint64_t>(count) > kMaxMembers) {
            return "has " + std::to_string(count) + " members; a test has at most " +
                   std::to_string(kMaxMembers);
        }
        std::set<std::string> names;
        for (zip_uint64_t i = 0; i < static_cast<zip_uint64_t>(count); ++i) {
            std::string problem = memberProblem(archive_.get(), i, names);
            if (!problem.empty()) {
                return problem;
            }
        }
        return checkMediaType();
    }

    MemberRead read(const std::string& name, std::size_t limit) const override {
        MemberRead result;
        const zip_int64_t index = zip_name_locate(archive_.get(), name.c_str(), ZIP_FL_ENC_RAW);
        if (index < 0) {
            result.status =
                zip_name_locate(archive_.get(), (name + "/").c_str(), ZIP_FL_ENC_RAW) >= 0
                    ? Status::unreadable
                    : Status::missing;
            return result;
        }
        zip_stat_t stat;
        zip_stat_init(&stat);
        zip_stat_index(archive_.get(), static_cast<zip_uint64_t>(index), 0, &stat);
        zip_file_t* file = zip_fopen_index(archive_.get(), static_cast<zip_uint64_t>(index), 0);
        if (file == nullptr) {
            result.status = Status::broken;
            result.detail = zip_strerror(archive_.get());
            return result;
        }
        char buffer[65536];
        zip_int64_t got = 0;
        while (result.bytes.size() <= limit && (got = zip_fread(file, buffer, sizeof buffer)) > 0) {
            result.bytes.append(buffer, static_cast<std::size_t>(got));
        }
        if (got < 0) {
            result.status = Status::broken;
            result.detail = zip_file_strerror(file);
        } else if (result.bytes.size() > limit) {
            result.status = Status::tooLarge;
        } else if ((stat.valid & ZIP_STAT_SIZE) && stat.size != result.bytes.size()) {
            // Read to its end without trusting the declared size, which turns out false.
            result.status = Status::broken;
            result.detail = "it declares " + std::to_string(stat.size) +
                            " bytes unpacked but holds " + std::to_string(result.bytes.size());
        } else if (result.bytes.size() > kRatioFreeBytes && (stat.valid & ZIP_STAT_COMP_SIZE) &&
                   result.bytes.size() / kMaxPackingRatio > stat.comp_size) {
            result.status = Status::tooPacked;
        } else {
            result.status = Status::read;
        }
        zip_fclose(file);
        if (result.status != Status::read) {
            result.bytes.clear();
        }
        return result;
    }

    std::string shownName(const std::string& name) const override { return path_ + ":" + name; }

  private:
    std::string checkMediaType() const {
        const MemberRead type = read("mimetype", kMediaType.size());
        if (type.status == Status::missing ||
            (type.status == Status::read && type.bytes == kMediaType)) {
            return "";
        }
        if (type.status == Status::read) {
            return "holds another kind of document (its mimetype member says \"" + type.bytes +
                   "\", not \"" + std::string(kMediaType) + "\")";
        }
        return "has a mimetype member that " + readFailure(type, kMediaType.size());
    }

    std::string path_;
    std::string bytes_;
    Archive archive_;
};

}  // namespace

std::shared_ptr<const TestSource> packedSource(const std::string& path, std::string bytes,
                                               std::string& problem) {
    auto source = std::make_shared<PackedSource>(path, std::move(bytes));
    problem = source->open();
    return problem.empty() ? source : nullptr;
}

}  // namespace content_set
