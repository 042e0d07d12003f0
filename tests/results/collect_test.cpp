// SPDX-License-Identifier: GPL-3.0-or-later
// --collect over a folder of records: a table of hostile and foreign files, each reported by its
// name and not counted while the sound ones are; duplicates named; spreadsheet formulas defused.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QTemporaryDir>
#include <filesystem>
#include <fstream>

#include "collect.h"
#include "record.h"
#include "record_fixture.h"
#include "sheet.h"

namespace miv::results {
namespace {

namespace fs = std::filesystem;

// Every record built here has two pairs, the first right and the second wrong, so its counts are
// one right and one wrong; the edits below depend on that.
Record sound(const std::string& learner, int percent) {
    return testing::sampleRecord(learner, percent, 2);
}

// Binary mode writes the bytes exactly as given, with no newline translation. The stream is a
// temporary, so the file is closed before the next statement runs.
void write(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// A sound record with one text replaced: FROM (which the record holds once) becomes TO.
std::string edited(const std::string& from, const std::string& to) {
    // Every edit starts from the same record, so each broken file differs from a sound one only by
    // the text replaced.
    std::string text = recordText(sound("Петър", 50));
    const std::size_t at = text.find(from);
    // A FROM the record does not hold fails here by name, so a case whose edit stops matching
    // cannot pass as an unedited, sound file.
    EXPECT_NE(at, std::string::npos) << from;
    // Only the first occurrence is replaced, because find returns the first one.
    return text.replace(at, from.size(), to);
}

TEST(Collect, HostileAndForeignRecordsAreNamedAndNotCounted) {
    // Each case is a file name, the bytes written under it, and the phrase the collector's line
    // for that file must contain.
    const struct {
        const char* name;
        std::string bytes;
        const char* problem;  // a part of the line that names the file
    } cases[] = {
        {"empty.json", "", "the file is empty"},
        {"cut.json", recordText(sound("Петър", 50)).substr(0, 120), "this is not JSON"},
        {"binary.json", std::string("\x89PNG\r\n\x1a\n\0\0", 10), "this is not JSON"},
        {"array.json", "[1, 2, 3]", "no result record of this program"},
        {"foreign.json", "{\"format\": \"h5p\", \"learner\": \"x\"}",
         "no result record of this program"},
        {"future.json", edited("\"version\": 1", "\"version\": 2"), "of version 2"},
        {"no-learner.json", edited("\"learner\": \"Петър\"", "\"learner\": 7"),
         "\"learner\" is missing or not a text"},
        {"empty-learner.json", edited("\"learner\": \"Петър\"", "\"learner\": \"\""),
         "the learner's name is empty"},
        {"percent.json", edited("\"percent\": 50", "\"percent\": 500"),
         "\"gradings.percent\" is missing or not a whole number from 0 to 100"},
        {"negative.json", edited("\"right\": 1", "\"right\": -1"), "\"right\" is missing"},
        {"fraction.json", edited("\"wrong\": 1", "\"wrong\": 0.5"), "\"wrong\" is missing"},
        {"counts.json", edited("\"right\": 1", "\"right\": 2"), "the counts do not add up"},
        {"pairs.json", edited("\"pairs\": [", "\"pairs\": 3, \"x\": ["),
         "\"pairs\" is missing or not a list"},
        {"verdict.json", edited("\"correct\": true", "\"correct\": \"yes\""),
         "\"pairs.correct\" is missing or not true or false"},
        {"deep.json", std::string(5000, '[') + std::string(5000, ']'), "this is not JSON"},
        {"long-name.json",
         edited("\"learner\": \"Петър\"", "\"learner\": \"" + std::string(5000, 'x') + "\""),
         "longer than 4096 bytes"},
        {"huge.json", std::string(kMaxRecordBytes + 1, ' '), "too large for a result record"},
    };
    // The folder and everything in it are removed when the QTemporaryDir goes out of scope.
    QTemporaryDir folder;
    const fs::path path = folder.path().toStdString();
    write(path / "good-1.json", recordText(sound("Ана", 80)));
    write(path / "good-2.json", recordText(sound("Борис", 40)));
    // The collector neither reads nor reports a file that does not end in .json, so it adds no
    // problem line to the count.
    write(path / "notes.txt", "not a record: not read");
    for (const auto& c : cases) {
        write(path / c.name, c.bytes);
    }
    // A link, a pipe and a folder named like records are no files to read.
    fs::create_symlink("/etc/passwd", path / "link.json");
    // Opening a FIFO that no one writes into blocks a reader. If the collector opened this pipe
    // instead of refusing it, the test would hang.
    ASSERT_EQ(::mkfifo((path / "pipe.json").c_str(), 0600), 0);
    // A folder with a record's name must also be reported, not entered or counted.
    fs::create_directory(path / "folder.json");

    // Every problem of a file is named in the one run, not only its first.
    std::string several = edited("\"learner\": \"Петър\"", "\"learner\": 7");
    const std::string percent = "\"percent\": 50";
    several.replace(several.find(percent), percent.size(), "\"percent\": 500");
    write(path / "several.json", several);

    // One folder is collected, and every problem line begins with the full path of its file.
    const Collection collection = collectRecords({path.string()});
    EXPECT_EQ(collection.rows, 2);
    // The 17 cases give one line each, the link, pipe and folder give 3, and several.json gives 2,
    // so there are 22 lines in all. Because the total is exact, no case may be reported twice, and
    // notes.txt and the sound records add nothing.
    EXPECT_EQ(collection.problems.size(), std::size(cases) + 3 + 2);
    const std::string severalFile = (path / "several.json").string();
    EXPECT_EQ(std::count_if(collection.problems.begin(), collection.problems.end(),
                            [&severalFile](const std::string& problem) {
                                // rfind with position 0 is a prefix test. It matches only lines
                                // that start with this path followed by ": ".
                                return problem.rfind(severalFile + ": ", 0) == 0;
                            }),
              2);
    for (const auto& c : cases) {
        const std::string file = (path / c.name).string();
        const auto line = std::find_if(
            collection.problems.begin(), collection.problems.end(),
            [&file](const std::string& problem) { return problem.rfind(file + ": ", 0) == 0; });
        ASSERT_NE(line, collection.problems.end()) << c.name << " not reported";
        EXPECT_NE(line->find(c.problem), std::string::npos) << *line;
        // Each broken file must say it was left out of the table, not only what is wrong with it.
        EXPECT_NE(line->find("not counted"), std::string::npos) << *line;
    }
    // These three only need to be named, whatever reason is given.
    for (const char* name : {"link.json", "pipe.json", "folder.json"}) {
        const std::string file = (path / name).string();
        EXPECT_TRUE(std::any_of(
            collection.problems.begin(), collection.problems.end(),
            [&file](const std::string& problem) { return problem.rfind(file + ": ", 0) == 0; }))
            << name;
    }
    // The table holds no Петър, so no broken file added a row.
    EXPECT_EQ(collection.csv.find("Петър"), std::string::npos);
}

// The same bytes in two folders count as one attempt, whatever the file names.
TEST(Collect, TheSameAttemptInTwoFoldersIsCountedOnceAndNamed) {
    QTemporaryDir first;
    QTemporaryDir second;
    const std::string record = recordText(sound("Ана", 80));
    write(fs::path(first.path().toStdString()) / "a.json", record);
    write(fs::path(second.path().toStdString()) / "copy.json", record);
    write(fs::path(second.path().toStdString()) / "b.json", recordText(sound("Борис", 40)));
    const Collection collection =
        collectRecords({first.path().toStdString(), second.path().toStdString()});
    // Ана once and Борис once.
    EXPECT_EQ(collection.rows, 2);
    // The duplicate is the only problem; the copy is not also reported as a broken file.
    ASSERT_EQ(collection.problems.size(), 1U);
    EXPECT_NE(collection.problems.front().find("copy.json"), std::string::npos);
    EXPECT_NE(collection.problems.front().find("a.json"), std::string::npos);
    // The one line names both files and says the attempt was counted once.
    EXPECT_NE(collection.problems.front().find("counted once"), std::string::npos);
}

TEST(Collect, NeverWritesTheTableOverARecordOrIntoACollectedFolderAsOne) {
    QTemporaryDir folder;
    const fs::path path = folder.path().toStdString();
    const std::string record = recordText(sound("Ана", 80));
    write(path / "a.json", record);
    // Both the record itself and a new .json inside the collected folder are refused as outputs.
    for (const fs::path& output : {path / "a.json", path / "table.json"}) {
        EXPECT_EQ(collectCommand({path.string()}, output.string()), 1) << output;
    }
    std::ifstream kept(path / "a.json", std::ios::binary);
    // The refused run left the record's bytes unchanged.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), record);
    // Nothing was created for the refused .json output either.
    EXPECT_FALSE(fs::exists(path / "table.json"));
    // A .csv in the same folder is accepted. So the refusal covers only an output that is a record
    // or would be read as one, not every output inside a collected folder.
    EXPECT_EQ(collectCommand({path.string()}, (path / "class.csv").string()), 0);
    EXPECT_TRUE(fs::is_regular_file(path / "class.csv"));
}

// --collect and --sheet write through the one safe writer: an output that is no file to write is
// refused with the writer's reason and nothing is left behind; a link to a file is kept and the
// file it names written.
TEST(Collect, TheTableAndTheSheetAreWrittenSafelyOrNotAtAll) {
    QTemporaryDir folder;
    const fs::path path = folder.path().toStdString();
    // The records are kept in a subfolder, so the outputs made beside it are outside the collected
    // folder.
    const fs::path records = path / "records";
    fs::create_directory(records);
    write(records / "a.json", recordText(sound("Ана", 80)));
    fs::create_directory(path / "folder.csv");
    fs::create_symlink(path / "nowhere.csv", path / "dangling.csv");
    const struct {
        const char* name;
        fs::path output;
    } refused[] = {
        {"a folder", path / "folder.csv"},
        {"a link to nothing", path / "dangling.csv"},
        {"in a missing folder", path / "missing" / "table.csv"},
        {"a device", "/dev/null"},
    };
    // --collect and --sheet must refuse every one of these outputs alike, each returning 1.
    for (const auto& r : refused) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(collectCommand({records.string()}, r.output.string()), 1);
        EXPECT_EQ(sheetCommand((records / "a.json").string(), r.output.string()), 1);
    }
    EXPECT_FALSE(fs::exists(path / "nowhere.csv"));
    EXPECT_FALSE(fs::exists(path / "missing"));
    // The folder used as an output is still empty: nothing was written inside it.
    EXPECT_TRUE(fs::is_empty(path / "folder.csv"));

    write(path / "kept.csv", "the teacher's own file");
    // A link to an existing file is a valid output. The file it names gets the table, and the link
    // itself stays a link.
    fs::create_symlink(path / "kept.csv", path / "link.csv");
    EXPECT_EQ(collectCommand({records.string()}, (path / "link.csv").string()), 0);
    EXPECT_TRUE(fs::is_symlink(path / "link.csv")) << "the link was replaced by a file";
    std::ifstream table(path / "kept.csv", std::ios::binary);
    // kept.csv now starts with the table's header, so the teacher's own text was replaced through
    // the link.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(table), {}).rfind("learner,", 0), 0U);
    // The link is made before its target exists, and the target is written just after. By the time
    // --sheet runs, the link points to a real file.
    fs::create_symlink(path / "kept.pdf", path / "link.pdf");
    write(path / "kept.pdf", "");
    EXPECT_EQ(sheetCommand((records / "a.json").string(), (path / "link.pdf").string()), 0);
    EXPECT_TRUE(fs::is_symlink(path / "link.pdf")) << "the link was replaced by a file";
    EXPECT_GT(fs::file_size(path / "kept.pdf"), 0U);
    // No temporary file is left beside any output.
    for (const fs::directory_entry& entry : fs::directory_iterator(path)) {
        // directory_iterator does not list "." and "..", and none of the names made here begins
        // with a dot. Any entry that does was left behind by a write.
        EXPECT_NE(entry.path().filename().string().front(), '.') << entry.path();
    }
}

// The CSV fields must match these exactly. Text with a comma, a quote or a line break is quoted,
// with inner quotes doubled. Text starting with =, +, - or @ gets a leading apostrophe, which goes
// inside the quotes when the field is quoted too.
TEST(Collect, FieldsAreQuotedAndFormulasDefused) {
    const struct {
        const char* text;
        const char* field;
    } cases[] = {
        {"Ана", "Ана"},
        {"Иванова, Ана", "\"Иванова, Ана\""},
        {"Ана \"Ани\"", "\"Ана \"\"Ани\"\"\""},
        {"=HYPERLINK(\"x\")", "\"'=HYPERLINK(\"\"x\"\")\""},
        {"+1", "'+1"},
        {"-1", "'-1"},
        {"@SUM(A1)", "'@SUM(A1)"},
        {"line\nbreak", "\"line\nbreak\""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(csvField(c.text), c.field) << c.text;
    }
}

}  // namespace
}  // namespace miv::results
