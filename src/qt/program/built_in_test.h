// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>

#include "content_reader/reader.h"

namespace miv::qt {

// The program's built-in test: content/plants/content.toml and its pictures, compiled in as
// resources (:/content.toml, :/pictures/N.jpg), read and checked by the reader as any test is,
// its pictures as far as their headers. The build checks the same set whole (tools/start_picture),
// so a problem here is the build's fault: it is printed and the program aborts.
std::shared_ptr<const content_set::OpenedTest> builtInTest();

}  // namespace miv::qt
