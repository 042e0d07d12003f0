// SPDX-License-Identifier: GPL-3.0-or-later
// The reader's checks run on the test being edited: the state written as the test it would save
// and read by the same reader as any test, each message placed at the field it is about. No Qt.
#pragma once

#include <memory>
#include <vector>

#include "field.h"
#include "test_state.h"

namespace editor {

struct CheckResult {
    std::vector<FieldMessage> messages;  // in the order the fields show
    bool hasErrors() const;              // errors block saving and packing; warnings do not
};

CheckResult checkState(const TestState& state);

// The test being edited, opened by the reader as a test held in memory, for "Try": what a learner
// would get from the saved test. Null when it has errors.
std::shared_ptr<const content_set::OpenedTest> openForTrying(const TestState& state);

}  // namespace editor
