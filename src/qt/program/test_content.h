// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "content/miv_danni.h"
#include "content_reader/reader.h"
#include "forms/picture/miv_graphika.h"

namespace miv::qt {

// A content set read at run time, in the shape the build compiles the built-in set into: the data
// window's lists and the picture window's picture set (see the content set tool's generated data).
struct TestContent {
    MIV_danni content;
    PictureSet pictures;
};
TestContent testContent(const content_set::ContentSet& set);

}  // namespace miv::qt
