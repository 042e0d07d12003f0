#pragma once

#include <string>
#include <vector>

#include "forms/main/main_form_host.h"

namespace miv::testing {

// A host for a form without a view: it counts the requests to end the program and answers the
// question for the installed fonts with `fonts`.
struct RecordingHost : MainFormHost {
    int programEnds = 0;
    int fontQueries = 0;
    std::vector<std::string> fonts;

    void endProgram() override { ++programEnds; }
    std::vector<std::string> screenFonts() override {
        ++fontQueries;
        return fonts;
    }
};

}  // namespace miv::testing
