// The test reader on hostile and broken tests: each case writes a test (a set folder, its
// content.toml, special files, or a packed test) and expects exactly one error, with its message,
// and no half-read test. Nothing may hang (a FIFO, a link to /dev/zero) or read without bound (a
// zip bomb, a huge declared size).
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "content_reader/reader.h"
#include "test_files.h"

namespace {

namespace fs = std::filesystem;
using namespace test_files;

const std::string kPictureItem = item("Бук", "Fagus sylvatica") + "picture = \"pictures/p.jpg\"\n";
// A well-formed picture for the sets. 0xC0 is the JPEG baseline frame marker, which the reader
// accepts. The cases below cut, pad or replace these bytes to break it.
const std::string kPicture = jpegHeader(0xC0, 100, 80);

// A set folder DIR/set with content.toml = the header and BODY.
void setFolder(const fs::path& dir, const std::string& body) {
    writeFile(dir / "set" / "content.toml", kHeader + body);
}

// A set folder whose item 1 has pictures/p.jpg, with BYTES.
void pictureSet(const fs::path& dir, const std::string& bytes) {
    // The content names pictures/p.jpg at 14:11, so any fault in BYTES is reported there.
    setFolder(dir, kPictureItem);
    writeFile(dir / "set" / "pictures" / "p.jpg", bytes);
}

// A file of SIZE bytes that takes no room (a sparse file), starting with HEAD.
void sparseFile(const fs::path& path, const std::string& head, std::size_t size) {
    // Only HEAD is real data. resize_file fills the rest with zero bytes, normally as a hole on
    // disk. The reader still sees the full size, so a size limit can be crossed without writing
    // megabytes.
    writeFile(path, head);
    fs::resize_file(path, size);
}

// The size limit cases use sizes such as 2 MiB + 1 or 4 MiB + 1, one byte past the limit.
void fifo(const fs::path& path) {
    // mkfifo does not create missing folders, so the parent is made first.
    fs::create_directories(path.parent_path());
    // A FIFO opened for reading blocks until some writer opens it, and none ever does here. A
    // reader that opened it before checking its type would hang the test. ASSERT_EQ in this void
    // helper only returns from the helper on failure.
    ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
}

// Writes SIZE as the unpacked size of the member NAME, in its local header and in the central
// directory, as an archive that lies would.
void declareSize(const fs::path& path, const std::string& name, std::uint32_t size) {
    // The whole archive is read into memory, patched and written back whole.
    std::string bytes;
    {
        std::ifstream in(path, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), {});
    }
    // Writes SIZE as a 32-bit little-endian number at offset AT, as the zip format stores its
    // sizes. For example, 0xFFFFFFF0 becomes the bytes F0 FF FF FF.
    const auto put = [&](std::size_t at) {
        for (int k = 0; k < 4; ++k) {
            bytes[at + static_cast<std::size_t>(k)] = static_cast<char>((size >> (8 * k)) & 0xFF);
        }
    };
    // Each occurrence of NAME is tested as a possible file name inside a header. The search
    // resumes after the match, so a name found inside some content is simply passed over.
    for (std::size_t at = 0; (at = bytes.find(name, at)) != std::string::npos; at += name.size()) {
        // In a zip local file header the name follows a fixed part of 30 bytes, and the unpacked
        // size sits at offset 22 of it. Checking the signature 30 bytes back keeps matches
        // elsewhere from being patched.
        if (at >= 30 && bytes.compare(at - 30, 4, "PK\x03\x04") == 0) {
            // The unpacked size field of the local header.
            put(at - 30 + 22);
        } else if (at >= 46 && bytes.compare(at - 46, 4, "PK\x01\x02") == 0) {
            // A central directory header has a fixed part of 46 bytes, with the unpacked size at
            // offset 24. The packed size and the data are left alone, so the member now claims far
            // more than it holds.
            put(at - 46 + 24);
        }
    }
    // Truncating first makes the written bytes the whole file, at the same length as before.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// A case is data, not code under test. The writer runs only inside the test body, so building the
// list of every case writes nothing to disk.
struct HostileCase {
    // Also the test's name and its folder's name, so it must be unique and usable as a gtest name.
    std::string name;
    // It gets the case's own fresh folder, which IsRefusedWithItsMessage empties first.
    std::function<void(const fs::path&)> write;  // writes the test into the case's folder
    // Relative to the folder: "set" for a set folder, "t.miv" for a packed test, or a path the
    // writer never creates.
    std::string opened;                          // what is opened, in the case's folder
    // IsRefusedWithItsMessage prefixes it with the folder's full path and a slash.
    std::string message;  // the one problem, with its file relative to the case's folder
};

// The folder of a set whose content.toml holds the header and BODY.
HostileCase setCase(std::string name, std::string body, std::string message) {
    // The lambda keeps its own copy of BODY, since it runs long after this call returns. MESSAGE
    // starts at the line and column, for example "12:8: ...".
    return {std::move(name), [body](const fs::path& dir) { setFolder(dir, body); }, "set",
            "set/content.toml:" + std::move(message)};
}

// The set of kPictureItem with the picture file's BYTES.
HostileCase pictureCase(std::string name, std::string bytes, std::string message) {
    // Only the end of the message differs between picture cases. The file, the place 14:11 and the
    // item are the same for all of them.
    return {std::move(name), [bytes](const fs::path& dir) { pictureSet(dir, bytes); }, "set",
            "set/content.toml:14:11: item 1: the picture file \"pictures/p.jpg\" " +
                std::move(message)};
}

// A packed test t.miv of the members that MEMBERS makes, when its case runs: a bomb's megabytes
// are made for its one case, not for the list of every case that each test process holds.
HostileCase zipCase(std::string name, std::function<std::vector<Member>()> members,
                    std::string message) {
    // MEMBERS runs only when the case writes its test, so multi-megabyte bomb contents exist only
    // while that case runs. MESSAGE begins right after "t.miv": with ":1:1:" for the archive as a
    // whole, or with ":content.toml:..." for a fault inside a member.
    return {std::move(name), [members](const fs::path& dir) { writeZip(dir / "t.miv", members()); },
            "t.miv", "t.miv" + std::move(message)};
}

// A packed test t.miv of MEMBERS.
HostileCase zipCase(std::string name, std::vector<Member> members, std::string message) {
    // A fixed list is wrapped in a lambda that returns a copy of it. That way both overloads share
    // one writer.
    return zipCase(
        std::move(name), [members] { return members; }, std::move(message));
}

// Placed first in most archives below. ZipOtherDocument shows the reader compares this member's
// text with application/x-miv-test.
const Member kMimetype{"mimetype", "application/x-miv-test", true};

std::vector<HostileCase> textCases() {
    return {
        setCase("LineSeparator", item("Бук\\u2028", "Fagus sylvatica"),
                "12:8: item 1: \"left\" holds a line separator (U+2028), which would break its "
                "entry into two lines; leave it out"),
        setCase("ParagraphSeparatorAsItIs", item("Бук", "Fagus\xE2\x80\xA9sylvatica"),
                "13:9: item 1: \"right\" holds a paragraph separator (U+2029), which would break "
                "its entry into two lines; leave it out"),
        setCase("OnlyBlanksAndZeroWidth", item(" \\u200B\\u00A0", "Fagus sylvatica"),
                "12:8: item 1: \"left\" holds only blanks or invisible characters; it would look "
                "empty"),
        setCase("UnpairedOnlyZeroWidth", items(3) + "[unpaired]\nright = [\"\\u200D\"]\n",
                "21:10: unpaired right text 1 holds only blanks or invisible characters; it would "
                "look empty"),
        setCase("TwoTextsDifferOnlyInNormalisation",
                item("Ѝва", "Salix caprea") + item("И\\u0300ва", "Salix alba"),
                "15:8: item 2: \"left\" is not in Unicode's composed form (NFC), so it could look "
                "like another text and yet differ from it; write \"Ѝва\" instead"),
        // A text of Latin or Cyrillic letters alone is composed as it stands; a combining mark
        // after a Latin letter still asks the normaliser.
        setCase("LatinLetterWithCombiningAccent",
                item("Бук", "Fagus sylvatica") + item("Габър", "Carpinus be\\u0301tulus"),
                "16:9: item 2: \"right\" is not in Unicode's composed form (NFC), so it could look "
                "like another text and yet differ from it; write \"Carpinus bétulus\" instead"),
        setCase("TextTooLong", item(std::string(1001, 'a'), "Fagus sylvatica"),
                "12:8: item 1: \"left\" is 1001 characters long; a text may have at most 1000"),
        setCase("InvalidUtf8", item("Бук\xFF", "Fagus sylvatica"),
                "12:12: the file is not UTF-8 text: the byte 0xFF here starts no UTF-8 character; "
                "save the file as UTF-8"),
        setCase("OverlongUtf8", item("\xC0\xAF", "Fagus sylvatica"),
                "12:9: the file is not UTF-8 text: the byte 0xC0 here starts no UTF-8 character; "
                "save the file as UTF-8"),
        setCase("NulByte", item(std::string("a\0b", 3), "Fagus sylvatica"),
                "12:10: a NUL byte: this is not a text file"),
        setCase("ControlCharacterAsItIs", item("a\x01", "Fagus sylvatica"),
                "12:10: the control character U+0001 in the file; only tabs and line ends may "
                "stand between the visible characters"),
        setCase("ControlCharacterEscaped", item("a\\u0085", "Fagus sylvatica"),
                "12:8: item 1: \"left\" holds a line break or another control character; write it "
                "on one line without \\n or \\t"),
        setCase("TabInText", item("a\tb", "Fagus sylvatica"),
                "12:8: item 1: \"left\" holds a line break or another control character; write it "
                "on one line without \\n or \\t"),
        setCase("LoneCarriageReturn", item("a\rb", "Fagus sylvatica"),
                "12:10: a carriage return without a line feed; end the lines with LF or CR LF"),
    };
}

// Keys of tens of thousands of parts, lists nested a hundred thousand deep and over-full tables
// must each end in one message, not in deep recursion or endless work.
std::vector<HostileCase> tomlCases() {
    // With 31000 rounds below, the key has 31001 parts. The first dot, at 11:2, is already
    // refused.
    std::string dotted = "a";
    std::string header = "[a";
    std::string manyKeys = "[layout]\n";
    for (int i = 0; i < 100; ++i) {
        manyKeys += "k" + std::to_string(i) + " = 1\n";
    }
    for (int i = 0; i < 31000; ++i) {
        dotted += ".a";
        header += ".a";
    }
    return {
        setCase("DottedKeyOfManyParts", dotted + " = 1\n",
                "11:2: not valid TOML: a dotted key; a content set writes [table] headers and "
                "plain keys"),
        setCase("TableHeaderOfManyParts", header + "]\n",
                "11:3: not valid TOML: a dotted key; a content set writes [table] headers and "
                "plain keys"),
        setCase("ListsNestedDeep", "x = " + std::string(100000, '[') + "\n",
                "11:13: not valid TOML: lists nested more than 8 deep"),
        setCase("TableOfManyKeys", manyKeys,
                "76:1: not valid TOML: more than 64 keys in one table"),
        setCase("LetterAfterClosingQuote", "n=\"\"и\n",
                "11:5: not valid TOML: more follows on the line after the value or header; write "
                "one key = value or one header a line, and a text's quotes around all of it"),
        setCase("TextInTripleQuotes", "x = \"\"\"a\"\"\"\n",
                "11:5: not valid TOML: a text in triple quotes; write every text on one line in "
                "\"...\""),
        setCase("TableInBraces", "x = {a = 1}\n",
                "11:5: not valid TOML: a table in braces; write a [table] header instead"),
        setCase("TextNotClosed", "x = \"abc\n",
                "11:5: not valid TOML: the text of program: \"x\" has no closing quote on its "
                "line; end it with \""),
        setCase("KeyInQuotes", "\"left\" = 1\n",
                "11:1: not valid TOML: a key in quotes; the keys of a content set are plain words, "
                "written without quotes"),
        setCase("UnknownEscape", "x = \"a\\qb\"\n",
                "11:7: not valid TOML: an unknown escape \\q in a text (the escapes are \\\" \\\\ "
                "\\b \\t \\n \\f \\r \\uXXXX \\UXXXXXXXX)"),
        setCase("EscapeOfNoCharacter", "x = \"\\uD800\"\n",
                "11:6: not valid TOML: the escape names no Unicode character"),
        setCase("NumberTooLarge", "x = 99999999999999999999\n",
                "11:5: not valid TOML: the whole number 99999999999999999999 is too large"),
        setCase("TableAfterTablesOfItsName", items(1) + "[item]\n",
                "14:2: [item] follows [[item]] tables of the same name; write [[item]] for one "
                "more of them"),
        setCase("TablesAfterTableOfItsName", items(1) + "[layout]\n[[layout]]\n",
                "15:3: [[layout]] repeats the table [layout] of line 14; write all its keys under "
                "that one header"),
    };
}

// Faults that only show across the whole set: one file shared by two items, and too many unpaired
// right texts to ever grade.
std::vector<HostileCase> setCases() {
    // In CannotBeGraded three items allow one unpaired text, a third of 3. The second text is
    // refused at 21:15: the `[` is at column 9, "A" takes 10 to 12, then a comma and a blank.
    return {
        {"SamePictureTwice",
         [](const fs::path& dir) {
             setFolder(dir, kPictureItem + item("Източен бук", "Fagus orientalis") +
                                "picture = \"./pictures/p.jpg\"\n");
             // Only one file exists, shared by both items.
             writeFile(dir / "set" / "pictures" / "p.jpg", kPicture);
         },
         "set",
         "set/content.toml:18:11: item 2: the picture file \"./pictures/p.jpg\" is already the "
         "picture of item 1; every item needs a picture file of its own"},
        setCase("CannotBeGraded", items(3) + "[unpaired]\nright = [\"A\", \"B\"]\n",
                "21:15: unpaired right text 2: more unpaired right texts than a third of the "
                "items (3 items allow 1); \"Оцени\" would never enable, since it needs at least "
                "three times as many chosen pairs as right texts left over"),
    };
}

// Each case keeps the content of kPictureItem and breaks only the picture's bytes, so every
// message sits at 14:11.
std::vector<HostileCase> pictureCases() {
    // The eight-byte PNG signature followed by zeros: enough to be recognised as a PNG by its
    // start, though it is named .jpg.
    const std::string png = "\x89PNG\r\n\x1A\n" + std::string(40, '\0');
    // A copy to cut from with substr below. The cuts: 30 bytes ends inside the header segments,
    // dropping the last two bytes removes the end-of-image marker the case expects, and 20 bytes
    // plus FF D9 ends before any frame header.
    const std::string picture = kPicture;
    return {
        pictureCase("PngNamedJpg", png, "is a PNG picture, not a JPEG; save it as a baseline JPEG"),
        pictureCase("GreyJpeg", jpegHeader(0xC0, 100, 80, 1),
                    "is a grey JPEG (1 colour component); save it as a colour (RGB) baseline "
                    "JPEG"),
        pictureCase("CmykJpeg", jpegHeader(0xC0, 100, 80, 4),
                    "is a CMYK JPEG (4 colour components); save it as a colour (RGB) baseline "
                    "JPEG"),
        pictureCase("JpegCutInItsHeaders", picture.substr(0, 30),
                    "is a broken JPEG picture (segment runs past the end); save it again as a "
                    "baseline JPEG"),
        pictureCase("JpegCutInItsData", picture.substr(0, picture.size() - 2),
                    "is cut short: its picture data has no end-of-image marker; save it again"),
        pictureCase("JpegWithoutFrame", picture.substr(0, 20) + "\xFF\xD9",
                    "is a broken JPEG picture (no frame header before its picture data); save it "
                    "again as a baseline JPEG"),
        pictureCase("JpegOfNoPixels", jpegHeader(0xC0, 0, 80),
                    "is a broken JPEG picture (no pixel size in its header); save it again as a "
                    "baseline JPEG"),
        {"DoublePictureBroken",
         [png](const fs::path& dir) {
             // The picture content.toml names is valid. Only its @2x companion, which content.toml
             // never names, is broken.
             pictureSet(dir, kPicture);
             // The fault is still reported on the item's picture line, but under the companion's
             // own file name.
             writeFile(dir / "set" / "pictures" / "p@2x.jpg", png);
         },
         "set",
         "set/content.toml:14:11: item 1: the picture file \"pictures/p@2x.jpg\" is a PNG "
         "picture, not a JPEG; save it as a baseline JPEG"},
        {"PictureTooManyBytes",
         [](const fs::path& dir) {
             // 4 MiB + 1 is one byte over the picture limit. The file is sparse, so the limit is
             // checked without writing megabytes.
             setFolder(dir, kPictureItem);
             sparseFile(dir / "set" / "pictures" / "p.jpg", kPicture, 4 * 1024 * 1024 + 1);
         },
         "set",
         "set/content.toml:14:11: item 1: the picture file \"pictures/p.jpg\" is larger than 4 "
         "MiB"},
    };
}

// Paths that leave the test's folder or that are not plain files: links, FIFOs, files that are too
// large, absolute paths and backslashes.
std::vector<HostileCase> pathCases() {
    // Builds a writer that puts a link at pictures/p.jpg to TARGET.
    const auto linked = [](std::string target) {
        return [target](const fs::path& dir) {
            setFolder(dir, kPictureItem);
            // The target exists, so a reader that followed links would find a real JPEG. The case
            // checks that the link is refused anyway.
            writeFile(dir / "outside.jpg", kPicture);
            fs::create_directories(dir / "set" / "pictures");
            // A relative target is resolved from the link's own folder, dir/set/pictures. So
            // "../../outside.jpg" reaches dir/outside.jpg, outside the set.
            fs::create_symlink(target, dir / "set" / "pictures" / "p.jpg");
        };
    };
    // Shared by three cases: a link out of the folder, a link to /dev/zero, and a linked pictures
    // folder. A reader that followed /dev/zero would read zeros without end.
    const std::string link =
        "set/content.toml:14:11: item 1: the picture file \"pictures/p.jpg\" is a symbolic link; "
        "a test holds plain files only, and links are not followed: put the file itself there";
    // MESSAGE quotes NAME just as written in content.toml.
    const auto picturePath = [](std::string caseName, std::string name, std::string problem) {
        return setCase(std::move(caseName),
                       item("Бук", "Fagus sylvatica") + "picture = \"" + name + "\"\n",
                       "14:11: item 1: the picture file \"" + name + "\" " + problem);
    };
    std::vector<HostileCase> cases{
        {"PictureLinkOutOfFolder", linked("../../outside.jpg"), "set", link},
        {"PictureLinkToDevZero", linked("/dev/zero"), "set", link},
        {"PictureFifo",
         [](const fs::path& dir) {
             // The picture is a FIFO with no writer. Opening it to read would block, so the reader
             // has to see its type first.
             setFolder(dir, kPictureItem);
             // Creates pictures/ itself before the FIFO.
             fifo(dir / "set" / "pictures" / "p.jpg");
         },
         "set",
         "set/content.toml:14:11: item 1: the picture file \"pictures/p.jpg\" is not a regular "
         "file (a FIFO, a device or a socket); a test holds plain files only"},
        {"PictureFolderLinkOutOfFolder",
         [](const fs::path& dir) {
             // Here only the pictures folder is a link. The file behind it is a real JPEG, yet the
             // same link message is expected at the picture's place.
             setFolder(dir, kPictureItem);
             writeFile(dir / "elsewhere" / "p.jpg", kPicture);
             // The target is resolved from dir/set, so it reaches dir/elsewhere.
             fs::create_symlink("../elsewhere", dir / "set" / "pictures");
         },
         "set", link},
        {"ContentFifo", [](const fs::path& dir) { fifo(dir / "set" / "content.toml"); }, "set",
         "set/content.toml:1:1: the content set file is not a regular file (a FIFO, a device or "
         "a socket); a test holds plain files only"},
        {"ContentLinkToDevZero",
         [](const fs::path& dir) {
             // content.toml itself is the link, so the message sits at 1:1 with no item.
             fs::create_directories(dir / "set");
             fs::create_symlink("/dev/zero", dir / "set" / "content.toml");
         },
         "set",
         "set/content.toml:1:1: the content set file is a symbolic link; a test holds plain "
         "files only, and links are not followed: put the file itself there"},
        {"ContentTooLarge",
         [](const fs::path& dir) {
             // One byte past the 2 MiB limit for content.toml. Only the header is real text.
             sparseFile(dir / "set" / "content.toml", kHeader, 2 * 1024 * 1024 + 1);
         },
         "set", "set/content.toml:1:1: the content set file is larger than 2 MiB"},
        {"NoSuchTest", [](const fs::path&) {}, "missing",
         "missing:1:1: no such file or folder; mend the name or the path"},
        {"TestIsFifo", [](const fs::path& dir) { fifo(dir / "fifo"); }, "fifo",
         "fifo:1:1: is neither a test file nor a folder (a FIFO, a device or a socket); give a "
         "packed test (.miv), a test's folder or its content.toml"},
    };
    // "../" is refused from the name alone; no file is written for it.
    cases.push_back(picturePath("PictureOutsideFolder", "../outside.jpg",
                                "leaves the test's folder (\"..\"); name a file inside it"));
    // An absolute name is refused as written, before any file could be opened.
    cases.push_back(picturePath("PictureAbsolutePath", "/etc/passwd",
                                "is an absolute path; name it relative to the folder of "
                                "content.toml"));
    // A single-quoted TOML string keeps its backslash as it is. The reader gets a real backslash,
    // which "\\" writes once in C++.
    cases.push_back(setCase("PictureBackslash",
                            item("Бук", "Fagus sylvatica") + "picture = 'pictures\\p.jpg'\n",
                            "14:11: item 1: the picture file \"pictures\\p.jpg\" holds a "
                            "backslash; write '/' between folder names"));
    // Every case here runs through IsRefusedWithItsMessage.
    return cases;
}

// Faults of packed tests. Messages inside a member carry "t.miv:content.toml:", and faults of the
// archive itself carry "t.miv:1:1:".
std::vector<HostileCase> packedCases() {
    // The same lines as a set folder, so the picture line inside the archive is again 14:11.
    const std::string content = kHeader + kPictureItem;
    // Together with the 255 pictures below, the archive holds 1 + 1 + 255 = 257 members, one more
    // than the 256 allowed.
    std::vector<Member> tooMany{kMimetype, {"content.toml", kHeader + items(1)}};
    for (int i = 0; i < 255; ++i) {
        tooMany.push_back({"pictures/" + std::to_string(i) + ".jpg", kPicture});
    }
    return {
        zipCase(
            "ZipBombContent",
            [] {
                // Three MiB of blanks pack to very little. The case expects the unpacked size to
                // be refused at the 2 MiB limit.
                return std::vector<Member>{
                    kMimetype, {"content.toml", kHeader + std::string(3 * 1024 * 1024, ' ')}};
            },
            ":content.toml:1:1: the content set file is larger than 2 MiB"),
        zipCase(
            "ZipBombPicture",
            [content] {
                // The picture is padded with 2 MiB of zeros, which pack to a tiny fraction of
                // that. The expected message is that the unpacked size exceeds 100 times the
                // packed size.
                return std::vector<Member>{
                    kMimetype,
                    {"content.toml", content},
                    {"pictures/p.jpg", kPicture + std::string(2 * 1024 * 1024, '\0')}};
            },
            ":content.toml:14:11: item 1: the picture file \"pictures/p.jpg\" unpacks to "
            "more than 100 times its packed size, which no picture or text does (a zip "
            "bomb?)"),
        zipCase("ZipPathTraversal", {kMimetype, {"content.toml", content}, {"../evil", "x"}},
                ":1:1: the member \"../evil\" leaves the test's folder (\"..\"); name a file "
                "inside it"),
        zipCase("ZipAbsoluteMember", {kMimetype, {"/etc/evil", "x"}},
                ":1:1: the member \"/etc/evil\" is an absolute path; name it relative to the "
                "folder of content.toml"),
        zipCase(
            "ZipSymbolicLinkMember",
            {kMimetype, {"content.toml", content}, {"pictures/p.jpg", "/dev/zero", false, true}},
            ":1:1: the member \"pictures/p.jpg\" is a symbolic link; a test holds plain files "
            "only"),
        zipCase("ZipMemberNameNotUtf8", {kMimetype, {"content.toml", content}, {"\xFF.jpg", "x"}},
                ":1:1: the name of member 3 is not UTF-8 text or holds a control character; pack "
                "the test again from its folder"),
        zipCase("ZipTooManyMembers", tooMany, ":1:1: has 257 members; a test has at most 256"),
        zipCase("ZipOtherDocument", {{"mimetype", "application/epub+zip", true}},
                ":1:1: holds another kind of document (its mimetype member says "
                "\"application/epub+zip\", not \"application/x-miv-test\"); it is no test"),
        zipCase("ZipWithoutContent", {kMimetype},
                ":content.toml:1:1: the content set file does not exist; put it there or mend the "
                "name"),
        zipCase("ZipPictureMissing", {kMimetype, {"content.toml", content}},
                ":content.toml:14:11: item 1: the picture file \"pictures/p.jpg\" does not exist; "
                "put it there or mend the name"),
        {"NotAZip", [](const fs::path& dir) { writeFile(dir / "t.miv", "PK\x03\x04 not a zip"); },
         "t.miv",
         "t.miv:1:1: a damaged packed test: it starts as a zip archive but cannot be read as one "
         "(its table of contents is missing); pack the test again from its folder"},
        {"ZipHugeDeclaredSize",
         [](const fs::path& dir) {
             // A valid archive first; its declared size is then patched in place.
             writeZip(dir / "t.miv", {kMimetype, {"content.toml", kHeader + items(1)}});
             // After the patch the member claims 4294967280 bytes but still holds 252. The reader
             // must report the mismatch, not reserve or read the declared amount.
             declareSize(dir / "t.miv", "content.toml", 0xFFFFFFF0u);
         },
         "t.miv",
         "t.miv:content.toml:1:1: the content set file cannot be unpacked (it declares "
         "4294967280 bytes unpacked but holds 252); the packed test is damaged: pack it again from "
         "its folder"},
        {"PackedTestTooLarge",
         [](const fs::path& dir) { sparseFile(dir / "t.miv", "PK\x03\x04", 64 * 1024 * 1024 + 1); },
         "t.miv", "t.miv:1:1: is larger than 64 MiB; a packed test is at most that large"},
    };
}

// A layout the learner cannot play: a window too narrow for its buttons and boxes, a list too
// narrow to show a text, a list beyond the window's edge, lists over each other.
std::vector<HostileCase> layoutCases() {
    const auto layout = [](std::string name, std::string line, std::string message) {
        return setCase(std::move(name), items(1) + "[layout]\n" + line + "\n",
                       "15:" + std::move(message));
    };
    // From the messages: the right list is 5575 twips wide and the window is 11250. So a left edge
    // of 9000 ends at 14575, past 11250. A left list starting at 120 and 4000 wide ends at 4120,
    // past the right list's start at 3760, which ends at 3760 + 5575 = 9335.
    return {
        layout("WindowTwentyPixelsWide", "width = 300",
               "9: layout: \"width\" = 300 leaves no room for the window's buttons and boxes: it "
               "must lie between 10935 and 32767"),
        layout("WindowCuttingOffTheTextBox", "width = 10934",
               "9: layout: \"width\" = 10934 leaves no room for the window's buttons and boxes: "
               "it must lie between 10935 and 32767"),
        layout("ListOfNoWidth", "left_list_width = 0",
               "19: layout: \"left_list_width\" = 0 is too narrow for an item list: it must be at "
               "least 1200 twips, so that the list shows its texts beside its scroll bar"),
        layout("ListOutsideTheWindow", "right_list_left = 9000",
               "19: layout: \"right_list_left\" + \"right_list_width\" = 14575 reaches beyond the "
               "window, which is 11250 twips wide; the list must end at 11250 or before"),
        layout("ListsOverEachOther", "left_list_width = 4000",
               "19: layout: the item lists overlap: the left list covers 120 to 4120 twips and "
               "the right list 3760 to 9335; place them side by side"),
    };
}

// Texts that look alike but are not in normalisation form C: each is refused, naming the text to
// write, its marks as escapes.
std::vector<HostileCase> normalFormCases() {
    // The first item's left text is in normal form C and the second's is OTHER, so the fault is
    // item 2's left text at 15:8. WRITTEN is the suggested text exactly as the message quotes it.
    const auto second = [](std::string name, std::string first, std::string other,
                           std::string written) {
        return setCase(std::move(name), item(first, "A") + item(other, "B"),
                       "15:8: item 2: \"left\" is not in Unicode's composed form (NFC), so it "
                       "could look like another text and yet differ from it; write \"" +
                           std::move(written) + "\" instead");
    };
    // The first case gives the same two marks in both orders. Only the order with U+0323 first is
    // composed form, since canonical ordering puts its combining class 220 before the 230 of
    // U+0302. For Hangul, the two conjoining letters compose to the one syllable 가.
    return {
        second("MarksInAnotherOrder", "x\\u0323\\u0302", "x\\u0302\\u0323", "x\\u0323\\u0302"),
        second("HangulOfItsLetters", "가", "\\u1100\\u1161", "가"),
        second("ArabicLetterAndMadda", "\\u0622", "\\u0627\\u0653", "\xD8\xA2"),
        second("CyrillicLetterAndGrave", "Ѝва", "И\\u0300ва", "Ѝва"),
    };
}

// Replaces every NAME in the archive at PATH by OTHER, a name of the same length.
void renameMembers(const fs::path& path, const std::string& name, const std::string& other) {
    // Read whole, so names in both the local and central headers can be replaced.
    std::string bytes;
    {
        std::ifstream in(path, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), {});
    }
    // Every occurrence is replaced, in the local and the central directory headers. The
    // replacement has the same length, so the name length fields and all offsets stay correct.
    for (std::size_t at = 0; (at = bytes.find(name, at)) != std::string::npos;) {
        bytes.replace(at, name.size(), other);
    }
    // Written back at the same size, over the old file.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// Messages that say what is wrong, where, and what to write instead.
std::vector<HostileCase> mendingCases() {
    // The first part of every "not a test file" message. Each case adds its own reason.
    const std::string notATest =
        "t.miv:1:1: not a test file: it is neither a packed test nor a "
        "content.toml";
    // The advice that ends the messages about damaged archives.
    const std::string packAgain = "pack the test again from its folder";
    return {
        {"EmptyFile", [](const fs::path& dir) { writeFile(dir / "t.miv", ""); }, "t.miv",
         notATest + ", since it is empty; give a packed test (.miv), a test's folder or its "
                    "content.toml"},
        {"JunkBeforeAZip",
         [](const fs::path& dir) {
             // A valid archive that serves only as the source of bytes for t.miv.
             writeZip(dir / "z.zip", {kMimetype, {"content.toml", kHeader + items(1)}});
             std::ifstream in(dir / "z.zip", std::ios::binary);
             // The same archive shifted by three bytes, so every offset in it points three bytes
             // too early.
             writeFile(dir / "t.miv",
                       "\x03\x03\x03" + std::string(std::istreambuf_iterator<char>(in), {}));
         },
         "t.miv",
         notATest +
             ": a zip archive starts in it only after 3 other bytes, so it may be a damaged "
             "packed test; " +
             packAgain},
        {"BinaryFile",
         [](const fs::path& dir) { writeFile(dir / "t.miv", std::string("\0\0\x01\xFFjunk", 8)); },
         "t.miv",
         notATest +
             " (its first bytes are neither a zip archive's nor text); if it was a packed "
             "test, it is damaged: " +
             packAgain},
        {"HugeFile",
         [](const fs::path& dir) {
             // 100 << 30 is 107374182400 bytes, sparse on disk. It starts as text, but is far over
             // the 2 MiB a content.toml may have.
             sparseFile(dir / "t.miv", "title = \"x\"\n", std::size_t{100} << 30);
         },
         "t.miv",
         notATest + ", at 107374182400 bytes (a packed test starts as a zip archive, and a "
                    "content.toml is text of at most 2 MiB); give a packed test (.miv), a test's "
                    "folder or its content.toml"},
        {"MemberTwice",
         [](const fs::path& dir) {
             // Two members with distinct names at first.
             writeZip(dir / "t.miv", {kMimetype,
                                      {"content.toml", kHeader + items(1)},
                                      {"content.tomX", kHeader + items(1)}});
             // "content.tomX" has the same length as "content.toml", so only the name bytes
             // change.
             renameMembers(dir / "t.miv", "content.tomX", "content.toml");
         },
         "t.miv",
         "t.miv:1:1: the member \"content.toml\" is in the packed test twice; a test holds each "
         "file once: pack it again from its folder"},
        {"EmptyContentFile",
         [](const fs::path& dir) { writeFile(dir / "set" / "content.toml", "# a test\n\n"); },
         "set",
         "set/content.toml:1:1: the content set file holds no test: write the texts, the items "
         "and their pictures in it, as docs/content-sets.md shows"},
        setCase("KeyGivenTwice", item("Бук", "Fagus sylvatica") + "left = \"Бук\"\n",
                "14:1: item 1: \"left\" is given twice (first on line 12); keep one of them"),
        setCase("OpeningQuoteMissing", "[[item]]\nleft = Бук\"\nright = \"Fagus\"\n",
                "12:8: not valid TOML: item 1: \"left\" has no value here, or its text lacks its "
                "opening quote; write a text in quotes (\"...\"), a whole number, true, false or "
                "a list in [ ]"),
        setCase("ClosingQuoteMissing", items(1) + "[[item]]\nleft = \"Бук\nright = \"Fagus\"\n",
                "15:8: not valid TOML: the text of item 2: \"left\" has no closing quote on its "
                "line; end it with \""),
    };
}

// Puts the cases of all nine groups into one list for the single parameterised test.
std::vector<HostileCase> allCases() {
    std::vector<HostileCase> cases;
    // The elements of an initializer_list are const. Taking each group by value gives a copy whose
    // cases can be moved out.
    for (auto part : {textCases(), tomlCases(), setCases(), pictureCases(), pathCases(),
                      packedCases(), layoutCases(), normalFormCases(), mendingCases()}) {
        for (HostileCase& c : part) {
            cases.push_back(std::move(c));
        }
    }
    return cases;
}

// Parameterised over allCases(); each case becomes its own gtest test.
class HostileTest : public ::testing::TestWithParam<HostileCase> {};

TEST_P(HostileTest, IsRefusedWithItsMessage) {
    // A HostileCase holds a std::function and strings, so it is taken by reference, not copied.
    const HostileCase& hostile = GetParam();
    // One folder per case, named after it, so cases never share files.
    const fs::path dir = fs::path(MIV_READER_TESTS_DIR) / hostile.name;
    // Clears what an earlier run left, such as an old FIFO or link, which would make the writers
    // fail.
    fs::remove_all(dir);
    fs::create_directories(dir);
    // Only now are the case's files made, including any megabytes of a bomb.
    hostile.write(dir);
    // The reader gets the full path, and format() prints it again in front of the message.
    const content_set::OpenResult result = content_set::openTest((dir / hostile.opened).string());
    EXPECT_FALSE(result.test);
    // Exactly one problem is expected. This is a fatal assertion, so problems[0] below is never
    // read on an empty list.
    ASSERT_EQ(result.problems.size(), 1u);
    // For example, setCase's "set/content.toml:12:8: ..." is expected as
    // DIR/set/content.toml:12:8: ...
    EXPECT_EQ(content_set::format(result.problems[0]), dir.string() + "/" + hostile.message);
}

// Each case's name becomes its gtest name, so names must be unique and use only letters, digits
// and underscores, as all of them here do.
INSTANTIATE_TEST_SUITE_P(Cases, HostileTest, ::testing::ValuesIn(allCases()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
