// SPDX-License-Identifier: GPL-3.0-or-later
// The one mapping from a test as the reader gives it to what the forms take: the data window's
// lists and the picture window's picture set. The built-in test and a test file both pass here.
#pragma once

#include "content/miv_danni.h"
#include "content_reader/reader.h"
#include "forms/picture/miv_graphika.h"

namespace miv {

struct TestContent {
    MIV_danni content;
    PictureSet pictures;
};
TestContent testContent(const content_set::ContentSet& set);

}  // namespace miv
