// The loader of the archive module (archive_module.h): the module the build makes is found and
// packs and unpacks; a folder without it, a file that is no library, a library without the
// module's factory and a module built for another interface version each give the teacher their
// message, and nothing is loaded.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "content_reader/archive_module.h"

namespace {

namespace fs = std::filesystem;
using content_set::ArchiveDamage;
using content_set::ArchiveModule;
using content_set::loadArchiveModule;

TEST(ArchiveModule, TheBuildsModuleIsFoundAndReadsWhatItPacks) {
    std::string problem;
    const ArchiveModule* module = loadArchiveModule({"/nonexistent", MIV_BUILD_TOP}, problem);
    ASSERT_NE(module, nullptr) << problem;
    EXPECT_EQ(problem, "");
    const std::string text = "site_address = \"example.org\"\n";
    const std::optional<std::string> packed = module->pack({{"content.toml", &text, false}});
    ASSERT_TRUE(packed);
    const content_set::ArchiveOpening opening = module->open(*packed);
    ASSERT_TRUE(opening.archive);
    EXPECT_EQ(opening.damage, ArchiveDamage::none);
    ASSERT_EQ(opening.archive->memberCount(), 1u);
    EXPECT_EQ(opening.archive->member(0).name, "content.toml");
    std::string bytes;
    EXPECT_EQ(opening.archive->read(0, text.size() + 1, bytes), ArchiveDamage::none);
    EXPECT_EQ(bytes, text);
    // A member read as far as asked only.
    EXPECT_EQ(opening.archive->read(0, 4, bytes), ArchiveDamage::none);
    EXPECT_EQ(bytes, "site");
    EXPECT_EQ(module->open("PK\x05\x06 cut").damage, ArchiveDamage::noTableOfContents);
}

struct Refusal {
    const char* name;
    // Makes the folder to look in; returns it.
    fs::path (*folder)(const fs::path& work);
    // The message's start and end; between them the module's path or the loader's error.
    const char* start;
    const char* end;
};

void PrintTo(const Refusal& refusal, std::ostream* out) {
    *out << refusal.name;
}

fs::path emptyFolder(const fs::path& work) {
    fs::create_directories(work);
    return work;
}

fs::path notALibrary(const fs::path& work) {
    fs::create_directories(work);
    std::ofstream(work / content_set::kArchiveModuleFile) << "not a library\n";
    return work;
}

fs::path withoutFactory(const fs::path&) {
    return MIV_STAND_IN_MODULES "/without_factory";
}

fs::path otherVersion(const fs::path&) {
    return MIV_STAND_IN_MODULES "/other_version";
}

constexpr const char* kCannot =
    "packed tests cannot be opened: the part of the program that unpacks them ";
constexpr const char* kOtherVersion =
    "/zip_archive.so\") belongs to another version of the program; install the program again";

const Refusal kRefusals[] = {
    {"Missing", emptyFolder, kCannot, "(\"zip_archive.so\") is missing; install the program again"},
    {"NotALibrary", notALibrary, kCannot,
     "); install libzip (the package libzip4) and the program again"},
    {"WithoutFactory", withoutFactory, kCannot, kOtherVersion},
    {"OtherVersion", otherVersion, kCannot, kOtherVersion},
};

class ArchiveModuleRefusal : public ::testing::TestWithParam<Refusal> {};

TEST_P(ArchiveModuleRefusal, SaysWhatToInstall) {
    const fs::path work = fs::path(MIV_READER_TESTS_DIR) / "archive_module" / GetParam().name;
    fs::remove_all(work);
    std::string problem;
    EXPECT_EQ(loadArchiveModule({GetParam().folder(work).string()}, problem), nullptr);
    const std::string start = GetParam().start;
    const std::string end = GetParam().end;
    ASSERT_GE(problem.size(), start.size() + end.size()) << problem;
    EXPECT_EQ(problem.substr(0, start.size()), start) << problem;
    EXPECT_EQ(problem.substr(problem.size() - end.size()), end) << problem;
}

INSTANTIATE_TEST_SUITE_P(Refusals, ArchiveModuleRefusal, ::testing::ValuesIn(kRefusals),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
