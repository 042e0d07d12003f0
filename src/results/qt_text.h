// SPDX-License-Identifier: GPL-3.0-or-later
// The results keep their texts as UTF-8 std::string; Qt's JSON, painter and widgets take QString.
#pragma once

#include <QString>
#include <string>

namespace miv::results {

inline QString q(const std::string& text) {
    return QString::fromStdString(text);
}

}  // namespace miv::results
