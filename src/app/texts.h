// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "command_line.h"

namespace miv::app {

// The program's own words on the command line, in the locale's language (miv::i18n: Bulgarian
// under a Bulgarian locale, English otherwise); the problems of a test (FILE:LINE:COLUMN:
// message) are the reader's own. PROGRAM is the name the program was started by.
class Texts {
  public:
    explicit Texts(const std::string& program) : program_(program) {}

    std::string help() const;
    std::string version() const;
    // A wrong command line: what is wrong, the usage lines and where help is (for stderr).
    std::string usageError(const CommandLine& line) const;

    // --check: one line for a sound test; --pack: one line for the written file.
    std::string sound(const std::string& test, int pairs, int pictures) const;
    std::string written(const std::string& file, int pairs, int pictures) const;
    // --unpack: one line for the written folder; a test given that is no packed test; a packed
    // test whose content.toml could no longer be read.
    std::string unpacked(const std::string& folder, int pairs, int pictures) const;
    std::string notPacked() const;
    std::string unreadable() const;

  private:
    std::string program_;
};

}  // namespace miv::app
