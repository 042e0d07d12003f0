// SPDX-License-Identifier: GPL-3.0-or-later
// Where a message about the test belongs, said in the teacher's words ("Item 3, left"), for the
// messages list and the labels beside the fields.
#pragma once

#include <string>

#include "field.h"

namespace miv::qt {

std::string fieldName(const editor::Field& field);

// "Item 3, left: the text is empty", a warning marked as one.
std::string placedMessage(const editor::FieldMessage& message);

}  // namespace miv::qt
