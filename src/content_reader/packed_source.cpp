// A packed test: a zip archive read into memory whole (after its size was bounded) and opened
// from there with libzip. Its member list is checked once, when it is opened: a bounded number of
// members, each a plain path inside the test, none a symbolic link, none encrypted, each packed
// in a way libzip unpacks, no name twice, and a mimetype member, where there is one, naming our
// type. A member is unpacked only when asked, and never beyond its limit, whatever the archive
// declares its size to be.
#include <sys/stat.h>
#include <zip.h>

#include <algorithm>
#include <set>
#include <utility>

#include "content_reader/reader.h"
#include "i18n.h"
#include "problem_list.h"
#include "reader_limits.h"
#include "source_kinds.h"
#include "utf8.h"

namespace content_set {
namespace {

using miv::i18n::tr;

using Status = MemberRead::Status;

struct ZipCloser {
    void operator()(zip_t* archive) const { zip_discard(archive); }
};
using Archive = std::unique_ptr<zip_t, ZipCloser>;

// What is wrong with a damaged archive, in our words, from libzip's error code.
std::string damage(int code) {
    switch (code) {
        case ZIP_ER_NOZIP:
            return tr("its table of contents is missing");
        case ZIP_ER_INCONS:
            return tr("its table of contents does not match its members");
        case ZIP_ER_CRC:
            return tr("a checksum does not match its data");
        case ZIP_ER_READ:
        case ZIP_ER_EOF:
        case ZIP_ER_SEEK:
            return tr("it is cut short");
        case ZIP_ER_MULTIDISK:
            return tr("it is split over several files");
        case ZIP_ER_COMPNOTSUPP:
        case ZIP_ER_ENCRNOTSUPP:
            return tr("it is packed in a way this program cannot unpack");
        default:
            return tr("its structure is broken");
    }
}

std::string damagedTest(int code) {
    return tr(
        "a damaged packed test: it starts as a zip archive but cannot be read as one ({1}); "
        "pack the test again from its folder",
        {damage(code)});
}

// Why the member I cannot be part of a test, or an empty text.
std::string memberProblem(zip_t* archive, zip_uint64_t i, std::set<std::string>& names) {
    const char* raw = zip_get_name(archive, i, ZIP_FL_ENC_RAW);
    if (raw == nullptr) {
        return tr("member {1} has no name; pack the test again from its folder",
                  {std::to_string(i + 1)});
    }
    const std::string name = raw;
    ProblemList unused;
    if (!checkFileText(name, unused) || name.find_first_of("\t\n") != std::string::npos) {
        return tr(
            "the name of member {1} is not UTF-8 text or holds a control character; pack "
            "the test again from its folder",
            {std::to_string(i + 1)});
    }
    const std::string member = tr("the member \"{1}\"", {name});
    std::string problem;
    const bool folder = !name.empty() && name.back() == '/';
    const std::string path =
        memberPath(folder ? name.substr(0, name.size() - 1) : name, member, problem);
    if (path.empty()) {
        return problem;
    }
    if (!names.insert(path).second) {
        return tr(
            "{1} is in the packed test twice; a test holds each file once: pack it again "
            "from its folder",
            {member});
    }
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    if (zip_file_get_external_attributes(archive, i, 0, &system, &attributes) == 0 &&
        system == ZIP_OPSYS_UNIX && ((attributes >> 16) & S_IFMT) == S_IFLNK) {
        return tr("{1} is a symbolic link; a test holds plain files only", {member});
    }
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat_index(archive, i, 0, &stat) != 0) {
        return tr("{1} cannot be read; pack the test again from its folder", {member});
    }
    if ((stat.valid & ZIP_STAT_ENCRYPTION_METHOD) && stat.encryption_method != ZIP_EM_NONE) {
        return tr("{1} is encrypted; a test is packed without a password", {member});
    }
    if ((stat.valid & ZIP_STAT_COMP_METHOD) &&
        !zip_compression_method_supported(static_cast<zip_int32_t>(stat.comp_method), 0)) {
        return tr("{1} is packed in a way this program cannot unpack; pack it stored or deflated",
                  {member});
    }
    return "";
}

// Whether a member of UNPACKED bytes unpacks from fewer packed bytes than the ratio allows: a
// bomb's sign. Small members may pack as tightly as they like.
bool packedTooTightly(std::size_t unpacked, const zip_stat_t& stat) {
    return unpacked > kRatioFreeBytes && (stat.valid & ZIP_STAT_COMP_SIZE) &&
           unpacked / kMaxPackingRatio > stat.comp_size;
}

// Closes the member; a read that failed gives no bytes.
MemberRead finished(zip_file_t* file, MemberRead result) {
    zip_fclose(file);
    if (result.status != Status::read) {
        result.bytes.clear();
    }
    return result;
}

class PackedSource : public TestSource {
  public:
    PackedSource(std::string path, std::string bytes)
        : path_(std::move(path)), bytes_(std::move(bytes)) {}

    // Opens the archive from the bytes; an empty text, or why it cannot be a test.
    std::string open() {
        int code = 0;
        archive_.reset(openArchive(ZIP_CHECKCONS, code));
        const bool twice = !archive_ && code == ZIP_ER_EXISTS;
        if (twice) {
            // Two members of one name: opened again without the consistency check, the list of
            // members below names the one given twice.
            archive_.reset(openArchive(0, code));
        }
        if (!archive_) {
            return damagedTest(code);
        }
        const zip_int64_t count = zip_get_num_entries(archive_.get(), 0);
        if (count < 0 || static_cast<zip_uint64_t>(count) > kMaxMembers) {
            return tr("has {1} members; a test has at most {2}",
                      {std::to_string(count), std::to_string(kMaxMembers)});
        }
        std::set<std::string> names;
        for (zip_uint64_t i = 0; i < static_cast<zip_uint64_t>(count); ++i) {
            std::string problem = memberProblem(archive_.get(), i, names);
            if (!problem.empty()) {
                return problem;
            }
        }
        if (twice) {
            return damagedTest(ZIP_ER_INCONS);
        }
        return checkMediaType();
    }

    MemberRead read(const std::string& name, std::size_t limit) const override {
        MemberRead result;
        zip_stat_t stat;
        zip_file_t* file = openMember(name, stat, result);
        if (file == nullptr) {
            return result;
        }
        char buffer[65536];
        zip_int64_t got = 0;
        while (result.bytes.size() <= limit && (got = zip_fread(file, buffer, sizeof buffer)) > 0) {
            result.bytes.append(buffer, static_cast<std::size_t>(got));
        }
        if (got < 0) {
            result.status = Status::broken;
            result.detail = damage(zip_error_code_zip(zip_file_get_error(file)));
        } else if (result.bytes.size() > limit) {
            result.status = Status::tooLarge;
        } else if ((stat.valid & ZIP_STAT_SIZE) && stat.size != result.bytes.size()) {
            // Read to its end without trusting the declared size, which turns out false.
            result.status = Status::broken;
            result.detail = tr("it declares {1} bytes unpacked but holds {2}",
                               {std::to_string(stat.size), std::to_string(result.bytes.size())});
        } else if (packedTooTightly(result.bytes.size(), stat)) {
            result.status = Status::tooPacked;
        } else {
            result.status = Status::read;
        }
        return finished(file, std::move(result));
    }

    MemberRead readPrefix(const std::string& name, std::size_t limit,
                          std::size_t length) const override {
        MemberRead result;
        zip_stat_t stat;
        zip_file_t* file = openMember(name, stat, result);
        if (file == nullptr) {
            return result;
        }
        // Only the declared size can be judged before the end; read checks the true one.
        const bool declared = (stat.valid & ZIP_STAT_SIZE) != 0;
        if (declared && stat.size > limit) {
            result.status = Status::tooLarge;
        } else if (declared && packedTooTightly(stat.size, stat)) {
            result.status = Status::tooPacked;
        } else {
            // libzip checks the checksum at the member's end only: a prefix unpacks without it.
            result.bytes.resize(std::min(length, limit));
            zip_int64_t got = 0;
            std::size_t filled = 0;
            while (filled < result.bytes.size() &&
                   (got = zip_fread(file, &result.bytes[filled], result.bytes.size() - filled)) >
                       0) {
                filled += static_cast<std::size_t>(got);
            }
            result.bytes.resize(filled);
            if (got < 0) {
                result.status = Status::broken;
                result.detail = damage(zip_error_code_zip(zip_file_get_error(file)));
            } else {
                result.status = Status::read;
            }
        }
        return finished(file, std::move(result));
    }

    std::string shownName(const std::string& name) const override { return path_ + ":" + name; }

  private:
    // The member NAME opened for reading, and its STAT; or null and in RESULT why not.
    zip_file_t* openMember(const std::string& name, zip_stat_t& stat, MemberRead& result) const {
        const zip_int64_t index = zip_name_locate(archive_.get(), name.c_str(), ZIP_FL_ENC_RAW);
        if (index < 0) {
            result.status =
                zip_name_locate(archive_.get(), (name + "/").c_str(), ZIP_FL_ENC_RAW) >= 0
                    ? Status::unreadable
                    : Status::missing;
            return nullptr;
        }
        zip_stat_init(&stat);
        zip_stat_index(archive_.get(), static_cast<zip_uint64_t>(index), 0, &stat);
        zip_file_t* file = zip_fopen_index(archive_.get(), static_cast<zip_uint64_t>(index), 0);
        if (file == nullptr) {
            result.status = Status::broken;
            result.detail = damage(zip_error_code_zip(zip_get_error(archive_.get())));
        }
        return file;
    }

    // The archive from the bytes, or null and libzip's error code in CODE.
    zip_t* openArchive(int flags, int& code) {
        zip_error_t error;
        zip_error_init(&error);
        zip_source_t* source = zip_source_buffer_create(bytes_.data(), bytes_.size(), 0, &error);
        zip_t* archive =
            source ? zip_open_from_source(source, ZIP_RDONLY | flags, &error) : nullptr;
        if (archive == nullptr && source != nullptr) {
            zip_source_free(source);
        }
        code = zip_error_code_zip(&error);
        zip_error_fini(&error);
        return archive;
    }

    std::string checkMediaType() const {
        const MemberRead type = read("mimetype", kMediaType.size());
        if (type.status == Status::missing ||
            (type.status == Status::read && type.bytes == kMediaType)) {
            return "";
        }
        if (type.status == Status::read) {
            return tr(
                "holds another kind of document (its mimetype member says \"{1}\", not "
                "\"{2}\"); it is no test",
                {type.bytes, std::string(kMediaType)});
        }
        return readFailure(type, kMediaType.size(), tr("its member \"mimetype\""));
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
