// Files for the tests of the content set reader and its front ends: the header lines every
// test set starts from, items, JPEG headers, set folders and zip archives written as a test needs.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace test_files {

// Lines 1 to 10 of every set: the texts and the [program] table.
extern const std::string kHeader;

// One [[item]] (three lines).
std::string item(const std::string& left, const std::string& right);
// n items "Left k" / "Right k", three lines each.
std::string items(int n);

// A JPEG as far as its headers go, then one byte of picture data and the end: SOI, JFIF, a frame
// of the given kind (0xC0 baseline, 0xC2 progressive) and size with COMPONENTS 8-bit components,
// SOS, EOI.
std::string jpegHeader(unsigned char frame, int width, int height, int components = 3);

// Writes BYTES to PATH, making its folders.
void writeFile(const std::filesystem::path& path, const std::string& bytes);

// A member of a zip archive.
struct Member {
    std::string name;
    std::string bytes;
    bool stored = false;
    bool symbolicLink = false;  // marked as a Unix symbolic link to BYTES
};

// Writes a zip archive of MEMBERS, in order, with libzip.
void writeZip(const std::filesystem::path& path, const std::vector<Member>& members);

}  // namespace test_files
