// SPDX-License-Identifier: GPL-3.0-or-later
#include "built_in_set.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "content_reader/archive_module.h"
#include "content_reader/reader.h"

namespace miv::testing {
namespace {

struct ReadSet {
    content_set::ContentSet set;
    TestContent content;
};

const ReadSet& readSet() {
    static const ReadSet read = [] {
        const char* named = std::getenv("MIV_TEST_SET");
        const std::string path = named != nullptr && *named != '\0' ? named : MIV_BUILT_IN_SET_DIR;
        // The pictures as far as their headers, as the player reads them: each case is a process.
        content_set::OpenOptions options;
        options.picturesInFull = false;
        // A packed test is unpacked by the archive module, at the build tree's top.
        content_set::setArchiveModuleFolder(MIV_BUILD_TOP);
        content_set::OpenResult opened = content_set::openTest(path, options);
        if (!opened.test) {
            for (const content_set::Diagnostic& problem : opened.problems) {
                std::fprintf(stderr, "%s\n", content_set::format(problem).c_str());
            }
            std::abort();
        }
        return ReadSet{opened.test->set, testContent(opened.test->set)};
    }();
    return read;
}

}  // namespace

const content_set::ContentSet& builtInSet() {
    return readSet().set;
}

const MIV_danni& builtInContent() {
    return readSet().content.content;
}

const PictureSet& builtInPictures() {
    return readSet().content.pictures;
}

}  // namespace miv::testing
