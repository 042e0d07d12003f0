// A packed test: a zip archive read into memory whole (after its size was bounded) and opened
// from there by the archive module (archive_module.h), loaded now if it was not. Its member list is
// checked once, when it is opened: a bounded number of members, each a plain path inside the
// test, none a symbolic link, none encrypted, each packed in a way the module unpacks, no name
// twice, and a mimetype member, where there is one, naming our type. A member is unpacked only
// when asked, and never beyond its limit, whatever the archive declares its size to be.
#include <algorithm>
#include <set>
#include <utility>

#include "content_reader/archive_module.h"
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

// What is wrong with a damaged archive, in our words.
std::string damage(ArchiveDamage kind) {
    switch (kind) {
        case ArchiveDamage::noTableOfContents:
            return tr("its table of contents is missing");
        case ArchiveDamage::inconsistent:
        case ArchiveDamage::nameTwice:
            return tr("its table of contents does not match its members");
        case ArchiveDamage::checksum:
            return tr("a checksum does not match its data");
        case ArchiveDamage::cutShort:
            return tr("it is cut short");
        case ArchiveDamage::multiDisk:
            return tr("it is split over several files");
        case ArchiveDamage::cannotUnpack:
            return tr("it is packed in a way this program cannot unpack");
        case ArchiveDamage::none:
        case ArchiveDamage::broken:
            break;
    }
    return tr("its structure is broken");
}

std::string damagedTest(ArchiveDamage kind) {
    return tr(
        "a damaged packed test: it starts as a zip archive but cannot be read as one ({1}); "
        "pack the test again from its folder",
        {damage(kind)});
}

// Why the member I cannot be part of a test, or an empty text.
std::string memberProblem(const ArchiveReader& archive, std::size_t i,
                          std::set<std::string>& names) {
    const ArchiveMember entry = archive.member(i);
    if (!entry.named) {
        return tr("member {1} has no name; pack the test again from its folder",
                  {std::to_string(i + 1)});
    }
    const std::string& name = entry.name;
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
    if (entry.symbolicLink) {
        return tr("{1} is a symbolic link; a test holds plain files only", {member});
    }
    if (!entry.described) {
        return tr("{1} cannot be read; pack the test again from its folder", {member});
    }
    if (entry.encrypted) {
        return tr("{1} is encrypted; a test is packed without a password", {member});
    }
    if (!entry.methodSupported) {
        return tr("{1} is packed in a way this program cannot unpack; pack it stored or deflated",
                  {member});
    }
    return "";
}

// Whether a member of UNPACKED bytes unpacks from fewer packed bytes than the ratio allows: a
// bomb's sign. Small members may pack as tightly as they like.
bool packedTooTightly(std::size_t unpacked, const ArchiveMember& entry) {
    return unpacked > kRatioFreeBytes && entry.packedSizeKnown &&
           unpacked / kMaxPackingRatio > entry.packedSize;
}

class PackedSource : public TestSource {
  public:
    PackedSource(std::string path, std::unique_ptr<ArchiveReader> archive)
        : path_(std::move(path)), archive_(std::move(archive)) {}

    // Checks the member list; an empty text, or why it cannot be a test. NAME_TWICE: the archive
    // names a member twice, which the list must show.
    std::string check(bool nameTwice) const {
        const std::size_t count = archive_->memberCount();
        if (count > kMaxMembers) {
            return tr("has {1} members; a test has at most {2}",
                      {std::to_string(count), std::to_string(kMaxMembers)});
        }
        std::set<std::string> names;
        for (std::size_t i = 0; i < count; ++i) {
            std::string problem = memberProblem(*archive_, i, names);
            if (!problem.empty()) {
                return problem;
            }
        }
        if (nameTwice) {
            return damagedTest(ArchiveDamage::inconsistent);
        }
        return checkMediaType();
    }

    MemberRead read(const std::string& name, std::size_t limit) const override {
        MemberRead result;
        ArchiveMember entry;
        const std::optional<std::size_t> index = locate(name, entry, result);
        if (!index) {
            return result;
        }
        // One byte past the limit tells a member too large.
        const ArchiveDamage fault = archive_->read(*index, limit + 1, result.bytes);
        if (fault != ArchiveDamage::none) {
            result.status = Status::broken;
            result.detail = damage(fault);
        } else if (result.bytes.size() > limit) {
            result.status = Status::tooLarge;
        } else if (entry.sizeKnown && entry.size != result.bytes.size()) {
            // Read to its end without trusting the declared size, which turns out false.
            result.status = Status::broken;
            result.detail = tr("it declares {1} bytes unpacked but holds {2}",
                               {std::to_string(entry.size), std::to_string(result.bytes.size())});
        } else if (packedTooTightly(result.bytes.size(), entry)) {
            result.status = Status::tooPacked;
        } else {
            result.status = Status::read;
        }
        return finished(std::move(result));
    }

    MemberRead readPrefix(const std::string& name, std::size_t limit,
                          std::size_t length) const override {
        MemberRead result;
        ArchiveMember entry;
        const std::optional<std::size_t> index = locate(name, entry, result);
        if (!index) {
            return result;
        }
        // Only the declared size can be judged before the end; read checks the true one.
        if (entry.sizeKnown && entry.size > limit) {
            result.status = Status::tooLarge;
        } else if (entry.sizeKnown && packedTooTightly(entry.size, entry)) {
            result.status = Status::tooPacked;
        } else {
            // The checksum is checked at the member's end only: a prefix unpacks without it.
            const std::size_t wanted = std::min(length, limit);
            const ArchiveDamage fault = archive_->read(*index, wanted, result.bytes);
            result.bytes.resize(std::min(result.bytes.size(), wanted));
            result.status = fault == ArchiveDamage::none ? Status::read : Status::broken;
            result.detail = fault == ArchiveDamage::none ? "" : damage(fault);
        }
        return finished(std::move(result));
    }

    std::string shownName(const std::string& name) const override { return path_ + ":" + name; }

  private:
    // A read that failed gives no bytes.
    static MemberRead finished(MemberRead result) {
        if (result.status != Status::read) {
            result.bytes.clear();
        }
        return result;
    }

    // The index of the member NAME and its ENTRY; or none and in RESULT why not.
    std::optional<std::size_t> locate(const std::string& name, ArchiveMember& entry,
                                      MemberRead& result) const {
        const std::optional<std::size_t> index = archive_->find(name);
        if (!index) {
            result.status = archive_->find(name + "/") ? Status::unreadable : Status::missing;
            return std::nullopt;
        }
        entry = archive_->member(*index);
        return index;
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
    std::unique_ptr<ArchiveReader> archive_;
};

}  // namespace

std::shared_ptr<const TestSource> packedSource(const std::string& path, std::string bytes,
                                               std::string& problem) {
    const ArchiveModule* module = archiveModule(problem);
    if (module == nullptr) {
        return nullptr;
    }
    ArchiveOpening opening = module->open(std::move(bytes));
    if (!opening.archive) {
        problem = damagedTest(opening.damage);
        return nullptr;
    }
    auto source = std::make_shared<PackedSource>(path, std::move(opening.archive));
    problem = source->check(opening.nameTwice);
    return problem.empty() ? source : nullptr;
}

}  // namespace content_set
