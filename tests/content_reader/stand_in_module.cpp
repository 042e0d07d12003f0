// SPDX-License-Identifier: GPL-3.0-or-later
// Stand-ins for a wrong archive module, for the loader's tests: one built for another interface
// version (its factory gives nothing for ours), one that is some other library (no factory).
#include "content_reader/archive.h"

#ifdef MIV_WITH_FACTORY
extern "C" const content_set::ArchiveModule* miv_archive_module(int) {
    return nullptr;
}
#else
extern "C" int miv_something_else() {
    return 0;
}
#endif
