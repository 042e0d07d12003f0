// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "command_line.h"

namespace miv::app {

// The program's own words on the command line, in Bulgarian under a Bulgarian locale and in
// English otherwise; the problems of a test (FILE:LINE:COLUMN: message) are the reader's own.
class Texts {
  public:
    // The language as gettext would choose it from LANGUAGE, LC_ALL, LC_MESSAGES and LANG.
    static Texts fromEnvironment(const std::string& program);
    Texts(const std::string& program, bool bulgarian) : program_(program), bulgarian_(bulgarian) {}

    bool bulgarian() const { return bulgarian_; }

    std::string help() const;
    std::string version() const;
    // A wrong command line: what is wrong, the usage lines and where help is (for stderr).
    std::string usageError(const CommandLine& line) const;

    // --check: one line for a sound test; --pack: one line for the written file.
    std::string sound(const std::string& test, int pairs, int pictures) const;
    std::string written(const std::string& file, int pairs, int pictures) const;

  private:
    // "SUBJECT: what (N pairs, M pictures)".
    std::string counted(const std::string& subject, const char* english, const char* bulgarian,
                        int pairs, int pictures) const;

    std::string program_;
    bool bulgarian_;
};

// Whether the language gettext would pick from these environment values is Bulgarian: LANGUAGE
// (a list, read unless the locale is C or POSIX) before LC_ALL, LC_MESSAGES and LANG.
bool bulgarianLocale(const char* language, const char* all, const char* messages, const char* lang);

}  // namespace miv::app
