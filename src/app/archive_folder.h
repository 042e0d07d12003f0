// Where the installed program keeps the module that reads packed tests: each of the program's
// executables names the folder to the reader relative to its own (MIV_MODULE_FOLDER, set at build
// time from the install folders), so that a program installed under any prefix finds its own.
#pragma once

namespace miv::app {

void nameArchiveModuleFolder();

}  // namespace miv::app
