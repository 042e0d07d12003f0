// SPDX-License-Identifier: GPL-3.0-or-later
#include "content_reader/archive_module.h"

#include <dlfcn.h>
#include <sys/stat.h>
#include <unistd.h>

#include "i18n.h"

namespace content_set {
namespace {

using miv::i18n::tr;

struct Chosen {
    std::string folder;
    const ArchiveModule* linked = nullptr;
};

Chosen& chosen() {
    static Chosen value;
    return value;
}

bool isFile(const std::string& path) {
    struct stat entry {};
    return ::stat(path.c_str(), &entry) == 0 && S_ISREG(entry.st_mode);
}

// The folder of the running program, with its '/'; empty when it cannot be known.
std::string programFolder() {
    std::string executable(4096, '\0');
    const ssize_t length = ::readlink("/proc/self/exe", executable.data(), executable.size());
    if (length <= 0 || static_cast<std::size_t>(length) >= executable.size()) {
        return "";
    }
    executable.resize(static_cast<std::size_t>(length));
    return executable.substr(0, executable.rfind('/') + 1);
}

}  // namespace

const ArchiveModule* loadArchiveModule(const std::vector<std::string>& folders,
                                       std::string& problem) {
    std::string path;
    for (const std::string& folder : folders) {
        const std::string candidate =
            folder + (folder.empty() || folder.back() == '/' ? "" : "/") + kArchiveModuleFile;
        if (!folder.empty() && isFile(candidate)) {
            path = candidate;
            break;
        }
    }
    if (path.empty()) {
        problem =
            tr("packed tests cannot be opened: the part of the program that unpacks them "
               "(\"{1}\") is missing; install the program again",
               {kArchiveModuleFile});
        return nullptr;
    }
    // Bound at once, so that a missing library shows here and not in the middle of a read; its
    // symbols kept to itself. The same in every build: the sanitizers' runtime takes no other
    // way (RTLD_DEEPBIND).
    void* library = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) {
        const char* error = ::dlerror();
        problem =
            tr("packed tests cannot be opened: the part of the program that unpacks them cannot "
               "be loaded ({1}); install libzip (the package libzip4) and the program again",
               {error ? error : path});
        return nullptr;
    }
    using Factory = const ArchiveModule* (*)(int);
    const auto factory = reinterpret_cast<Factory>(::dlsym(library, "miv_archive_module"));
    const ArchiveModule* module = factory ? factory(kArchiveInterfaceVersion) : nullptr;
    if (module == nullptr) {
        ::dlclose(library);
        problem =
            tr("packed tests cannot be opened: the part of the program that unpacks them "
               "(\"{1}\") belongs to another version of the program; install the program again",
               {path});
    }
    // A module in use stays loaded until the program ends.
    return module;
}

const ArchiveModule* archiveModule(std::string& problem) {
    if (chosen().linked != nullptr) {
        return chosen().linked;
    }
    static std::string loadProblem;
    static const ArchiveModule* const module =
        loadArchiveModule({programFolder(), chosen().folder}, loadProblem);
    problem = loadProblem;
    return module;
}

void setArchiveModuleFolder(const std::string& folder) {
    chosen().folder = folder;
}

void useArchiveModule(const ArchiveModule& module) {
    chosen().linked = &module;
}

}  // namespace content_set
