// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>
#include <string>

#include "record_keeper.h"

class QWidget;

namespace miv {
class MIV;
}

namespace miv::results {

// The start of an attempt whose result the teacher asked for in FOLDER: the learner's name asked
// in a window like WINDOW, the record begun and the form's gradings kept in it. A folder that
// cannot be written is told to the learner once and the test goes on without a record (null).
struct Attempt {
    std::unique_ptr<RecordKeeper> keeper;  // null: nothing is recorded
    bool closed = false;                   // the learner closed the name window: no test
};
Attempt beginAttempt(MIV& form, QWidget& window, const std::string& test,
                     const std::string& folder);

}  // namespace miv::results
