// The reader's fuzz target: the whole way from a file's bytes to a checked set and its pictures.
// Bytes that start like a zip archive are a packed test; any others a bare content.toml in a
// folder that holds the built-in set's pictures 1 to 5 (and a 2x picture) under pictures/, which
// is then packed: the packed test must give the folder's verdict, warnings and messages alike.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "content_reader/archive_module.h"
#include "content_reader/reader.h"
#include "layout_limits.h"

namespace {

// The archive module's code is linked in, so that its coverage guides the fuzzing too; nothing is
// loaded.
const bool archivesLinked = [] {
    content_set::useArchiveModule(*miv_archive_module(content_set::kArchiveInterfaceVersion));
    return true;
}();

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
        fs::remove(path.string() + ".miv", ignored);
    }
    const fs::path path =
        fs::temp_directory_path() / ("content_reader_fuzz." + std::to_string(::getpid()));
};

const fs::path& workFolder() {
    static const WorkFolder folder;
    return folder.path;
}

// The verdict without the file name: the packed test names its member, the folder its file.
std::string verdict(const content_set::OpenResult& result) {
    std::string text = result.test ? "opened" : "refused";
    for (const content_set::Diagnostic& problem : result.problems) {
        text += "\n" + std::to_string(problem.line) + ":" + std::to_string(problem.column) + ": " +
                (problem.warning ? "warning: " : "") + problem.message;
    }
    return text;
}

void readPictures(const content_set::OpenResult& result) {
    for (int n = 1; result.test && n <= miv::layout::kItemSlots; ++n) {
        content_set::readPicture(*result.test, n, 1);
        content_set::readPicture(*result.test, n, 2);
    }
}

}  // namespace

// A bare content.toml is also packed, and the packed test must give the same verdict.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const bool packed = bytes.compare(0, 2, "PK") == 0;
    const fs::path file = workFolder() / (packed ? "test.miv" : "content.toml");
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
    const content_set::OpenResult result = content_set::openTest(file.string());
    if (!result.test && result.problems.empty()) {
        std::abort();  // a refused test always says why
    }
    readPictures(result);
    if (packed) {
        return 0;
    }
    const fs::path packedFile = workFolder().string() + ".miv";
    const auto packProblems = content_set::packTest(workFolder().string(), packedFile.string());
    if (packProblems.empty() != static_cast<bool>(result.test)) {
        std::abort();  // packing refuses exactly the sets that opening refuses
    }
    if (result.test) {
        const content_set::OpenResult repacked = content_set::openTest(packedFile.string());
        if (verdict(repacked) != verdict(result)) {
            std::abort();
        }
        readPictures(repacked);
    }
    return 0;
}
