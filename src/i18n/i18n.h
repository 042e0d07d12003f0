// SPDX-License-Identifier: GPL-3.0-or-later
// The words a teacher or a learner reads outside the test itself (the reader's messages, the
// command line, the refusal box), in the language of the locale: gettext's catalogue "miv",
// Bulgarian under a Bulgarian locale and the English of the source otherwise. No Qt, so that the
// reader and the command line use it too.
#pragma once

#include <initializer_list>
#include <string>

namespace miv::i18n {

// TEXT in the locale's language (LC_MESSAGES). The catalogue is bound on the first call, so a
// program that never asks reads nothing.
std::string tr(const char* text);

// TEXT translated, then "{1}", "{2}", ... replaced by ARGUMENTS in order. A translation may put
// them in another order; an argument is never read for marks itself.
std::string tr(const char* text, std::initializer_list<std::string> arguments);

// The same replacement without a translation: for texts that are not words (a path, a number).
std::string substitute(const std::string& pattern, std::initializer_list<std::string> arguments);

// Reads the catalogue from FOLDER (FOLDER/bg/LC_MESSAGES/miv.mo) instead of the one the program
// finds itself; for the tests, which run from the build tree. Call before the first tr.
void setCatalogueFolder(const std::string& folder);

}  // namespace miv::i18n
