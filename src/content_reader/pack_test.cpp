// Writing a set folder as one packed test: checked first, then written to a temporary file beside
// the target and renamed over it, so that the target is the old file or the new one, whole.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zip.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "picture_check.h"
#include "reader_limits.h"
#include "test_reader.h"

namespace content_set {
namespace {

// Adds NAME holding BYTES; the archive copies them when it is closed, from memory it owns.
bool addMember(zip_t* archive, const std::string& name, const std::string& bytes, bool stored) {
    void* copy = std::malloc(bytes.empty() ? 1 : bytes.size());
    if (copy == nullptr) {
        return false;
    }
    std::copy(bytes.begin(), bytes.end(), static_cast<char*>(copy));
    zip_source_t* source = zip_source_buffer(archive, copy, bytes.size(), 1);
    if (source == nullptr) {
        std::free(copy);
        return false;
    }
    const zip_int64_t index = zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8);
    if (index < 0) {
        zip_source_free(source);
        return false;
    }
    zip_file_set_mtime(archive, static_cast<zip_uint64_t>(index), 0, 0);
    return zip_set_file_compression(archive, static_cast<zip_uint64_t>(index),
                                    stored ? ZIP_CM_STORE : ZIP_CM_DEFLATE, 0) == 0;
}

// The members after mimetype: content.toml and every picture with its 2x picture, as read now.
bool addSet(zip_t* archive, const OpenedTest& test) {
    const MemberRead content = test.source->read("content.toml", kMaxContentFileBytes);
    if (content.status != MemberRead::Status::read ||
        !addMember(archive, "content.toml", content.bytes, false)) {
        return false;
    }
    for (const Slot& slot : test.set.itemSlots) {
        for (const std::string& name : {slot.picture, doubleName(slot.picture)}) {
            if (name.empty()) {
                continue;
            }
            const MemberRead picture = test.source->read(name, kMaxPictureBytes);
            if (picture.status == MemberRead::Status::missing && name != slot.picture) {
                continue;
            }
            if (picture.status != MemberRead::Status::read ||
                !addMember(archive, name, picture.bytes, true)) {
                return false;
            }
        }
    }
    return true;
}

}  // namespace

std::vector<Diagnostic> packTest(const std::string& folder, const std::string& out) {
    struct stat entry {};
    if (::stat(folder.c_str(), &entry) != 0 || !S_ISDIR(entry.st_mode)) {
        return {
            {folder, 1, 1, "is not a set folder; give the folder that holds content.toml", false}};
    }
    OpenResult opened = openTest(folder);
    std::vector<Diagnostic> errors;
    for (const Diagnostic& problem : opened.problems) {
        if (!problem.warning) {
            errors.push_back(problem);
        }
    }
    if (!opened.test) {
        return errors;
    }
    const std::filesystem::path target(out);
    std::string temporary =
        (target.parent_path() / ("." + target.filename().string() + ".XXXXXX")).string();
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0) {
        return {{out, 1, 1, "cannot be written (its folder cannot take a new file)", false}};
    }
    ::close(fd);
    int error = 0;
    zip_t* archive = zip_open(temporary.c_str(), ZIP_TRUNCATE, &error);
    bool written = archive != nullptr &&
                   addMember(archive, "mimetype", std::string(kMediaType), true) &&
                   addSet(archive, *opened.test);
    if (archive != nullptr) {
        written = written ? zip_close(archive) == 0 : (zip_discard(archive), false);
    }
    // A test is shared like a document: readable by everyone, as a new file would be.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    written = written && ::chmod(temporary.c_str(), 0666 & ~mask) == 0 &&
              std::rename(temporary.c_str(), out.c_str()) == 0;
    if (!written) {
        std::remove(temporary.c_str());
        return {{out, 1, 1, "cannot be written", false}};
    }
    return {};
}

}  // namespace content_set
