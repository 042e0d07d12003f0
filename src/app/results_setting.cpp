// SPDX-License-Identifier: GPL-3.0-or-later
#include "results_setting.h"

#include <cstdlib>
#include <fstream>
#include <vector>

namespace miv::app {
namespace {

std::string trimmed(const std::string& text) {
    const std::size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

// The value of "results = FOLDER" in FILE; empty when the file or the line is missing. A
// configuration file is short: the first lines are read, no more.
std::string resultsLine(const std::string& file) {
    std::ifstream input(file);
    std::string line;
    for (int read = 0; read < 100 && std::getline(input, line); ++read) {
        line = trimmed(line);
        if (line.empty() || line[0] == '#') {
            continue;
        }
        const std::size_t equals = line.find('=');
        if (equals != std::string::npos && trimmed(line.substr(0, equals)) == "results") {
            return trimmed(line.substr(equals + 1));
        }
    }
    return {};
}

std::vector<std::string> splitFolders(const std::string& list) {
    std::vector<std::string> folders;
    std::size_t start = 0;
    while (start <= list.size()) {
        const std::size_t colon = list.find(':', start);
        const std::string folder =
            list.substr(start, colon == std::string::npos ? std::string::npos : colon - start);
        // A relative folder in XDG_CONFIG_DIRS is no place to look: only absolute ones count.
        if (!folder.empty() && folder[0] == '/') {
            folders.push_back(folder);
        }
        if (colon == std::string::npos) {
            break;
        }
        start = colon + 1;
    }
    return folders;
}

}  // namespace

std::string configuredResultsFolder() {
    std::vector<std::string> folders;
    const char* home = std::getenv("XDG_CONFIG_HOME");
    if (home != nullptr && home[0] == '/') {
        folders.emplace_back(home);
    } else if (const char* user = std::getenv("HOME"); user != nullptr && user[0] == '/') {
        folders.push_back(std::string(user) + "/.config");
    }
    const char* dirs = std::getenv("XDG_CONFIG_DIRS");
    for (const std::string& folder :
         splitFolders(dirs != nullptr && dirs[0] != '\0' ? dirs : "/etc/xdg")) {
        folders.push_back(folder);
    }
    for (const std::string& folder : folders) {
        const std::string value = resultsLine(folder + "/miv/miv.conf");
        if (!value.empty()) {
            return value;
        }
    }
    return {};
}

}  // namespace miv::app
