// SPDX-License-Identifier: GPL-3.0-or-later
#include "player_launch.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "i18n.h"

namespace miv::app {
namespace {

bool isFile(const std::string& path) {
    struct stat entry {};
    return ::stat(path.c_str(), &entry) == 0 && S_ISREG(entry.st_mode);
}

// In the build tree the player lies beside the program; installed, in the program's own folder
// of libexec (MIV_PLAYER_FOLDER, relative to the program's folder).
std::string playerPath() {
    std::string executable(4096, '\0');
    const ssize_t length = ::readlink("/proc/self/exe", executable.data(), executable.size());
    if (length <= 0 || static_cast<std::size_t>(length) >= executable.size()) {
        return std::string(MIV_PLAYER_ABSOLUTE);
    }
    executable.resize(static_cast<std::size_t>(length));
    const std::string folder = executable.substr(0, executable.rfind('/') + 1);
    const std::string beside = folder + MIV_PLAYER_FILE;
    if (isFile(beside)) {
        return beside;
    }
    return folder + MIV_PLAYER_FOLDER + "/" + MIV_PLAYER_FILE;
}

}  // namespace

int startPlayer(const char* programName, const std::string& test,
                const std::vector<std::string>& toolkitArguments) {
    std::vector<std::string> words;
    if (!test.empty()) {
        words.push_back("--test");
        words.push_back(test);
    }
    words.insert(words.end(), toolkitArguments.begin(), toolkitArguments.end());
    return runInPlayer(programName, words);
}

int runInPlayer(const char* programName, const std::vector<std::string>& playerWords) {
    const std::string player = playerPath();
    // The player keeps the name the program was started by: the toolkit names the application
    // after it.
    std::vector<std::string> words{programName};
    words.insert(words.end(), playerWords.begin(), playerWords.end());
    std::vector<char*> arguments;
    for (std::string& word : words) {
        arguments.push_back(word.data());
    }
    arguments.push_back(nullptr);
    ::execv(player.c_str(), arguments.data());
    const int error = errno;
    std::fputs(i18n::tr("miv: the program's windows cannot be started: \"{1}\": {2}; install the "
                        "program again\n",
                        {player, std::strerror(error)})
                   .c_str(),
               stderr);
    return 1;
}

}  // namespace miv::app
