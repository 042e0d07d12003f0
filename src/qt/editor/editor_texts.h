// SPDX-License-Identifier: GPL-3.0-or-later
// The editor window's words come from miv::i18n::tr (never QObject::tr, which a widget's member
// would find first), as std::string; this turns them into Qt's strings.
#pragma once

#include <QString>
#include <string>

namespace miv::qt {

inline QString q(const std::string& text) {
    return QString::fromStdString(text);
}

}  // namespace miv::qt
