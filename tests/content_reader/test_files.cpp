/*
 * Builds the files the content reader tests work from: TOML text for a set's header and items,
 * short JPEG byte strings whose frame header carries a chosen kind and size, and files and zip
 * archives on disk. The text helpers return strings that the tests join into one content.toml.
 * writeZip adds each member in order through libzip, and nothing reaches the disk until the
 * archive is closed.
 */
#include "test_files.h"

#include <sys/stat.h>
#include <zip.h>

#include <cstdlib>
#include <fstream>
#include <stdexcept>

namespace test_files {

const std::string kHeader = R"(site_address = "example.org"
title = "Дървета"
instruction = ["Подредете двойките."]

[program]
name = "trees"
package = "miv-trees"
desktop_id = "org.example.trees"
caption = "Trees"

)";

std::string item(const std::string& left, const std::string& right) {
    // Both texts go in verbatim, without escaping, so a caller may pass TOML escapes such as
    // "Бук\\n" to build a broken text on purpose.
    return "[[item]]\nleft = \"" + left + "\"\nright = \"" + right + "\"\n";
}

// Counts from 1, so n of 0 or less gives an empty string; items(2) gives six lines.
std::string items(int n) {
    std::string text;
    for (int k = 1; k <= n; ++k) {
        text += item("Left " + std::to_string(k), "Right " + std::to_string(k));
    }
    return text;
}

std::string jpegHeader(unsigned char frame, int width, int height, int components) {
    std::string bytes = "\xFF\xD8\xFF\xE0";
    // The length is given because the bytes hold NULs, and the const char* constructor would stop
    // at the first one.
    bytes += std::string("\x00\x10JFIF\x00\x01\x01\x00\x00\x01\x00\x01\x00\x00", 16);
    // The segment length counts its own two bytes but not the marker: with 3 components it is 8 +
    // 9 = 17.
    const int frameLength = 8 + 3 * components;
    bytes += {'\xFF',
              static_cast<char>(frame),
              static_cast<char>(frameLength >> 8),
              static_cast<char>(frameLength & 0xFF),
              8,
              static_cast<char>(height >> 8),
              static_cast<char>(height & 0xFF),
              static_cast<char>(width >> 8),
              static_cast<char>(width & 0xFF),
              static_cast<char>(components)};
    for (int c = 1; c <= components; ++c) {
        // One three-byte entry per component, with ids numbered from 1.
        bytes += {static_cast<char>(c), c == 1 ? '\x22' : '\x11', static_cast<char>(c > 1)};
    }
    // The explicit length of 10 is needed here too, for the embedded NULs.
    bytes += std::string("\xFF\xDA\x00\x08\x01\x01\x00\x00\x3F\x00", 10);
    return bytes + "\x01\xFF\xD9";
}

void writeFile(const std::filesystem::path& path, const std::string& bytes) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

void writeZip(const std::filesystem::path& path, const std::vector<Member>& members) {
    // ZIP_EXCL makes zip_open fail on an existing file, so any archive left by an earlier run is
    // removed first.
    std::filesystem::remove(path);
    int error = 0;
    zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_EXCL, &error);
    if (archive == nullptr) {
        throw std::runtime_error("cannot create " + path.string());
    }
    for (const Member& member : members) {
        // The extra byte keeps the allocation non-empty even for a member with no bytes.
        void* copy = std::malloc(member.bytes.size() + 1);
        std::copy(member.bytes.begin(), member.bytes.end(), static_cast<char*>(copy));
        // With the last argument set to 1, libzip owns the copy and frees it.
        zip_source_t* source = zip_source_buffer(archive, copy, member.bytes.size(), 1);
        const zip_int64_t index = zip_file_add(archive, member.name.c_str(), source, 0);
        if (index < 0) {
            throw std::runtime_error("cannot add " + member.name);
        }
        const auto at = static_cast<zip_uint64_t>(index);
        zip_set_file_compression(archive, at, member.stored ? ZIP_CM_STORE : ZIP_CM_DEFLATE, 0);
        if (member.symbolicLink) {
            // The upper 16 bits of the external attributes hold the Unix mode, so the member is
            // marked as a symbolic link with mode 0777.
            zip_file_set_external_attributes(archive, at, 0, ZIP_OPSYS_UNIX,
                                             static_cast<zip_uint32_t>(S_IFLNK | 0777) << 16);
        }
    }
    // The members are written only here, so a failure to write shows up at this call.
    if (zip_close(archive) != 0) {
        throw std::runtime_error("cannot write " + path.string());
    }
}

}  // namespace test_files
