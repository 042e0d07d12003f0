// SPDX-License-Identifier: GPL-3.0-or-later
#include "archive_folder.h"

#include <unistd.h>

#include <string>

#include "content_reader/archive_module.h"

namespace miv::app {

// readlink adds no terminating null and truncates silently, so a length that fills all 4096 bytes
// may be a cut path and counts as failure.
void nameArchiveModuleFolder() {
    std::string executable(4096, '\0');
    const ssize_t length = ::readlink("/proc/self/exe", executable.data(), executable.size());
    if (length <= 0 || static_cast<std::size_t>(length) >= executable.size()) {
        return;  // the reader then says the module is missing
    }
    executable.resize(static_cast<std::size_t>(length));
    // Keeps the path up to its last slash: /usr/bin/miv gives /usr/bin/ followed by
    // MIV_MODULE_FOLDER.
    content_set::setArchiveModuleFolder(executable.substr(0, executable.rfind('/') + 1) +
                                        MIV_MODULE_FOLDER);
}

}  // namespace miv::app
