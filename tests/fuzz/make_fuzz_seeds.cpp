// The fuzz target's seed corpus: for each set folder given, its content.toml as it is and the
// set packed as a test.
//
//   make_fuzz_seeds OUT_DIR SET_DIR...
#include <filesystem>
#include <iostream>

#include "content_reader/reader.h"

int main(int argc, char** argv) {
    namespace fs = std::filesystem;
    if (argc < 3) {
        std::cerr << "usage: make_fuzz_seeds OUT_DIR SET_DIR...\n";
        return 2;
    }
    const fs::path out = argv[1];
    fs::create_directories(out);
    for (int i = 2; i < argc; ++i) {
        const std::string name = fs::path(argv[i]).filename().string();
        fs::copy_file(fs::path(argv[i]) / "content.toml", out / (name + ".toml"),
                      fs::copy_options::overwrite_existing);
        for (const content_set::Diagnostic& problem :
             content_set::packTest(argv[i], (out / (name + ".miv")).string())) {
            std::cerr << content_set::format(problem) << '\n';
            return 1;
        }
    }
    return 0;
}
