// The module that reads and writes packed tests (archive.h), loaded the first time a file starts
// like a zip archive or a test is packed, the way Qt loads its image plugins: so that a program
// that plays the built-in test or a folder maps neither the module nor libzip. It is looked for
// beside the program (the build tree) and then in the folder the program names (installed: the
// program's private folder of the library directory), never in the current folder or a folder
// the environment names.
#pragma once

#include <string>
#include <vector>

#include "content_reader/archive.h"

namespace content_set {

// The module's file name.
inline constexpr const char* kArchiveModuleFile = "zip_archive.so";

// The module, or null and in PROBLEM why it cannot be had, a whole sentence about what to
// install; loaded once.
const ArchiveModule* archiveModule(std::string& problem);

// The folder to look in after the program's own, for a program run from elsewhere than where the
// module is built (its tests) or installed (the installed programs name it relative to their own
// folder). Called before the first archiveModule.
void setArchiveModuleFolder(const std::string& folder);

// For a program that links the module's code itself (the fuzz target): MODULE is used, and
// nothing is loaded.
void useArchiveModule(const ArchiveModule& module);

// Loads the module from the first of FOLDERS that has its file, every time it is called (the
// loader's tests ask it of folders that lack the module or hold a wrong one).
const ArchiveModule* loadArchiveModule(const std::vector<std::string>& folders,
                                       std::string& problem);

}  // namespace content_set
