// The content set tool: reads a content set folder (content.toml and its pictures), checks it
// against the limits of the program's layout, and writes what the build compiles in.
//
//   content_set SET_DIR OUT_DIR
//
// writes OUT_DIR/content_set_data.cpp (the content set as C++ data) and OUT_DIR/content_set.cmake
// (the program's names and the picture files). A broken set gives one message,
// SET_DIR/content.toml:LINE:COLUMN: what is wrong, and writes nothing.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "content_set.h"

namespace {

// Writes through a temporary file and a rename, so that a file is whole or not there; a file that
// already holds the text is left alone, so the build does not compile it again.
bool writeFile(const std::filesystem::path& path, const std::string& text) {
    std::ifstream existing(path, std::ios::binary);
    if (existing) {
        std::ostringstream old;
        old << existing.rdbuf();
        if (old.str() == text) {
            return true;
        }
    }
    const std::filesystem::path temporary = path.string() + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << text;
        if (!out.flush()) {
            return false;
        }
    }
    std::error_code error;
    std::filesystem::rename(temporary, path, error);
    return !error;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: content_set SET_DIR OUT_DIR\n";
        return 2;
    }
    const std::string setDir = argv[1];
    const std::string tomlPath = (std::filesystem::path(setDir) / "content.toml").string();
    content_set::ContentSet set;
    try {
        set = content_set::readSet(setDir);
    } catch (const content_set::SetError& error) {
        std::cerr << tomlPath << ':' << error.where().line << ':' << error.where().column << ": "
                  << error.what() << '\n';
        return 1;
    }
    const std::filesystem::path outDir = argv[2];
    std::error_code error;
    std::filesystem::create_directories(outDir, error);
    const std::string source = content_set::contentSource(set, tomlPath);
    const std::string variables = content_set::cmakeVariables(set);
    if (error || !writeFile(outDir / "content_set_data.cpp", source) ||
        !writeFile(outDir / "content_set.cmake", variables)) {
        std::cerr << outDir.string() << ": cannot write the generated files\n";
        return 1;
    }
    return 0;
}
