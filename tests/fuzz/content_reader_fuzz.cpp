// The reader's fuzz target: the whole way from a file's bytes to a checked set and its pictures.
// Bytes that start like a zip archive are a packed test; any others a bare content.toml in a
// folder that holds the built-in set's pictures 1 to 5 (and their 2x pictures) under pictures/.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "test_reader.h"

namespace {

namespace fs = std::filesystem;

// A folder of this process's own, removed at the end.
struct WorkFolder {
    WorkFolder() {
        fs::create_directories(path / "pictures");
        for (const char* name : {"1.jpg", "1@2x.jpg", "2.jpg", "3.jpg", "4.jpg", "5.jpg"}) {
            fs::copy_file(fs::path(MIV_FUZZ_PICTURES) / name, path / "pictures" / name,
                          fs::copy_options::overwrite_existing);
        }
    }
    ~WorkFolder() {
        std::error_code ignored;
        fs::remove_all(path, ignored);
    }
    const fs::path path =
        fs::temp_directory_path() / ("content_reader_fuzz." + std::to_string(::getpid()));
};

const fs::path& workFolder() {
    static const WorkFolder folder;
    return folder.path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const bool packed = bytes.compare(0, 2, "PK") == 0;
    const fs::path file = workFolder() / (packed ? "test.miv" : "content.toml");
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
    const content_set::OpenResult result = content_set::openTest(file.string());
    for (const content_set::Diagnostic& problem : result.problems) {
        if (content_set::format(problem).empty()) {
            std::abort();
        }
    }
    if (result.test) {
        for (int n = 1; n <= content_set::kMaxItemNumber; ++n) {
            content_set::readPicture(*result.test, n, 1);
            content_set::readPicture(*result.test, n, 2);
        }
    } else if (result.problems.empty()) {
        std::abort();  // a refused test always says why
    }
    return 0;
}
