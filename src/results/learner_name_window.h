// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>

class QWidget;

namespace miv::results {

// Asks the learner's name once, before the test, in a small window in the main window's font and
// colours (LOOK). A screen reader hears the prompt as the window's description and as the name
// field's name. Returns the name, trimmed, or nothing when the learner closed the window.
std::optional<std::string> askLearnerName(const QWidget& look);

}  // namespace miv::results
