// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <utility>

#include "content_reader/reader.h"
#include "forms/main/miv.h"
#include "test_content.h"

namespace miv::testing {

// The test the core suites play, read through the program's reader and mapped as the program maps
// it: the built-in set content/plants, or the test that the environment's MIV_TEST_SET names (a
// folder, a content.toml or a packed test: the suites labelled any_set run on another set so).
// A test that cannot be opened ends the suite with the reader's lines.
const content_set::ContentSet& builtInSet();
const MIV_danni& builtInContent();
const PictureSet& builtInPictures();

// The main form over that test, or over other CONTENT with its pictures.
class SetForm : public MIV {
  public:
    SetForm() : MIV(builtInContent(), builtInPictures()) {}
    explicit SetForm(MIV_danni content) : MIV(std::move(content), builtInPictures()) {}
};

}  // namespace miv::testing
