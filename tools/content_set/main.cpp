// The content set tool: reads a content set folder (content.toml and its pictures) through the
// program's own reader, which checks it against the limits of the program's layout, and writes
// what the build compiles in.
//
//   content_set SET_DIR OUT_DIR [--taken KEY VALUE WHOM]...
//
// writes OUT_DIR/content_set_data.cpp (the content set as C++ data), OUT_DIR/pictures/N.jpg (the
// pictures as they were checked, under names the build can always embed) and
// OUT_DIR/content_set.cmake (the program's names and the picture files). A broken set gives one
// message, SET_DIR/content.toml:LINE:COLUMN: what is wrong, and writes nothing. --taken names a
// [program] value (KEY name, package or desktop_id) that this build cannot give the set, and by
// WHOM it is taken.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>
#include <sstream>

#include "content_reader/reader.h"
#include "write_outputs.h"

namespace {

namespace fs = std::filesystem;

// Writes through a temporary file and a rename, so that a file is whole or not there; a file that
// already holds the text is left alone, so the build does not compile it again.
bool writeFile(const fs::path& path, const std::string& text) {
    std::ifstream existing(path, std::ios::binary);
    if (existing) {
        std::ostringstream old;
        old << existing.rdbuf();
        if (old.str() == text) {
            return true;
        }
    }
    const fs::path temporary = path.string() + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << text;
        if (!out.flush()) {
            return false;
        }
    }
    std::error_code error;
    fs::rename(temporary, path, error);
    return !error;
}

// Picture n of the set (and its 2x picture) as OUT_DIR/pictures/n.jpg and n@2x.jpg. A file that
// already holds the bytes is left alone, so that the build does not embed it again; a file of a
// picture the set no longer has is removed.
bool writePictures(const content_set::OpenedTest& test, const fs::path& pictureDir) {
    std::error_code error;
    fs::create_directories(pictureDir, error);
    std::set<std::string> written;
    for (int n = 1; n <= static_cast<int>(test.set.itemSlots.size()); ++n) {
        for (int scale : {1, 2}) {
            const auto bytes = content_set::readPicture(test, n, scale).bytes;
            const std::string name = std::to_string(n) + (scale == 2 ? "@2x" : "") + ".jpg";
            if (bytes && !writeFile(pictureDir / name, *bytes)) {
                return false;
            }
            if (bytes) {
                written.insert(name);
            }
        }
    }
    for (const fs::directory_entry& entry : fs::directory_iterator(pictureDir, error)) {
        if (written.count(entry.path().filename().string()) == 0) {
            fs::remove(entry.path(), error);
        }
    }
    return !error;
}

}  // namespace

int main(int argc, char** argv) {
    content_set::OpenOptions options;
    options.requireProgram = true;
    for (int i = 3; i + 3 < argc && std::string(argv[i]) == "--taken"; i += 4) {
        options.taken.push_back({argv[i + 1], argv[i + 2], argv[i + 3]});
    }
    if (argc < 3 || (argc - 3) != 4 * static_cast<int>(options.taken.size())) {
        std::cerr << "usage: content_set SET_DIR OUT_DIR [--taken KEY VALUE WHOM]...\n";
        return 2;
    }
    const std::string setDir = argv[1];
    if (!fs::is_directory(setDir)) {
        std::cerr << setDir << ":1:1: is not a set folder; give the folder that holds "
                  << "content.toml\n";
        return 1;
    }
    const content_set::OpenResult opened = content_set::openTest(setDir, options);
    if (!opened.test) {
        for (const content_set::Diagnostic& problem : opened.problems) {
            if (!problem.warning) {
                std::cerr << content_set::format(problem) << '\n';
            }
        }
        return 1;
    }
    const fs::path outDir = argv[2];
    const std::string tomlPath = (fs::path(setDir) / "content.toml").string();
    std::error_code error;
    fs::create_directories(outDir, error);
    const std::string source = content_set::contentSource(opened.test->set, tomlPath);
    const std::string variables =
        content_set::cmakeVariables(opened.test->set, (outDir / "pictures").string());
    if (error || !writePictures(*opened.test, outDir / "pictures") ||
        !writeFile(outDir / "content_set_data.cpp", source) ||
        !writeFile(outDir / "content_set.cmake", variables)) {
        std::cerr << outDir.string() << ": cannot write the generated files\n";
        return 1;
    }
    return 0;
}
