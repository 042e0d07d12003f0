// SPDX-License-Identifier: GPL-3.0-or-later
// Linked into the tests and benchmarks, which the build places below its top: the reader finds
// the archive module there, where the build places it beside the programs.
#include "content_reader/archive_module.h"

namespace {

const bool named = [] {
    content_set::setArchiveModuleFolder(MIV_BUILD_TOP);
    return true;
}();

}  // namespace
