// SPDX-License-Identifier: GPL-3.0-or-later
#include "i18n.h"

#include <libintl.h>
#include <unistd.h>
#include <clocale>
#include <cstring>

#include <sys/stat.h>
#include <mutex>
#include <string>

namespace miv::i18n {
namespace {

constexpr const char* kDomain = "miv";

std::string& chosenFolder() {
    static std::string folder;
    return folder;
}

bool isFile(const std::string& path) {
    struct stat entry {};
    return ::stat(path.c_str(), &entry) == 0 && S_ISREG(entry.st_mode);
}

// The build tree keeps the catalogues in "locale" beside the program; an installed program reads
// them from the system's folder.
std::string catalogueFolder() {
    if (!chosenFolder().empty()) {
        return chosenFolder();
    }
    std::string executable(4096, '\0');
    const ssize_t length = ::readlink("/proc/self/exe", executable.data(), executable.size());
    if (length > 0 && static_cast<std::size_t>(length) < executable.size()) {
        executable.resize(static_cast<std::size_t>(length));
        const std::string beside = executable.substr(0, executable.rfind('/') + 1) + "locale";
        if (isFile(beside + "/bg/LC_MESSAGES/miv.mo")) {
            return beside;
        }
    }
    return MIV_INSTALLED_LOCALE_FOLDER;
}

void bindCatalogue() {
    static std::once_flag bound;
    std::call_once(bound, [] {
        ::bindtextdomain(kDomain, catalogueFolder().c_str());
        ::bind_textdomain_codeset(kDomain, "UTF-8");
    });
}

}  // namespace

std::string tr(const char* text) {
    // Untranslated in the C locale, as gettext leaves it, without looking for a catalogue: the
    // player reads its built-in test before the toolkit sets the locale, and touches no file.
    const char* messages = std::setlocale(LC_MESSAGES, nullptr);
    if (messages == nullptr || std::strcmp(messages, "C") == 0 ||
        std::strcmp(messages, "POSIX") == 0) {
        return text;
    }
    bindCatalogue();
    return ::dgettext(kDomain, text);
}

std::string tr(const char* text, std::initializer_list<std::string> arguments) {
    return substitute(tr(text), arguments);
}

std::string substitute(const std::string& pattern, std::initializer_list<std::string> arguments) {
    std::string result;
    for (std::size_t at = 0; at < pattern.size(); ++at) {
        // "{N}" with N a single digit from 1; anything else is copied as it stands.
        if (pattern[at] == '{' && at + 2 < pattern.size() && pattern[at + 2] == '}' &&
            pattern[at + 1] >= '1' && pattern[at + 1] <= '9') {
            const std::size_t index = static_cast<std::size_t>(pattern[at + 1] - '1');
            if (index < arguments.size()) {
                result += *(arguments.begin() + index);
                at += 2;
                continue;
            }
        }
        result += pattern[at];
    }
    return result;
}

void setCatalogueFolder(const std::string& folder) {
    chosenFolder() = folder;
}

}  // namespace miv::i18n
