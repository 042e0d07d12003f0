// SPDX-License-Identifier: GPL-3.0-or-later
#include "collect.h"

#include <dirent.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <set>

#include "content_reader/input_file.h"
#include "content_reader/output_file.h"
#include "i18n.h"

namespace miv::results {

using miv::i18n::tr;

namespace {

// More files than this in one folder is no class's results folder.
constexpr std::size_t kMaxFilesAFolder = 100000;

// The bytes of PATH when it is a regular file of at most kMaxRecordBytes, not a link; otherwise
// the reason, in PROBLEM.
std::string readBounded(const std::string& path, std::string& problem) {
    // The reader refuses links; collectRecords checks PROBLEM first and never parses the bytes of
    // a refused file.
    content_set::InputFile read = content_set::readInputFile(
        path, static_cast<std::size_t>(kMaxRecordBytes), content_set::Links::refuse);
    switch (read.refusal) {
        case content_set::InputFile::Refusal::notAFile:
            problem =
                tr("this is no regular file (a link, a pipe or unreadable); keep only the "
                   "records the program wrote in the folder");
            break;
        case content_set::InputFile::Refusal::tooLarge:
            problem = tr("the file is larger than {1} bytes, too large for a result record",
                         {std::to_string(kMaxRecordBytes)});
            break;
        case content_set::InputFile::Refusal::none:
            break;
    }
    return std::move(read.bytes);
}

// Only the folder's own entries are listed; a subfolder named like a record is listed too and then
// refused by readBounded, which takes only regular files.
std::vector<std::string> recordFiles(const std::string& folder, std::string& problem) {
    std::vector<std::string> files;
    DIR* dir = ::opendir(folder.c_str());
    // An empty folder name fails here too, which keeps folder.back() below from reading an empty
    // string.
    if (dir == nullptr) {
        problem = tr("{1}: this folder cannot be read; give a folder of result records", {folder});
        return files;
    }
    while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        // Needs more than the five characters of ".json" and no leading dot: "a.json" is taken,
        // ".json" and ".x.json" are not.
        if (name.size() > 5 && name.compare(name.size() - 5, 5, ".json") == 0 && name[0] != '.') {
            files.push_back(folder + (folder.back() == '/' ? "" : "/") + name);
        }
        // The check follows the push, so the stop comes at 100001 names; the names already
        // gathered are still returned and read.
        if (files.size() > kMaxFilesAFolder) {
            problem = tr("{1}: more than {2} records in one folder; collect a smaller folder",
                         {folder, std::to_string(kMaxFilesAFolder)});
            break;
        }
    }
    ::closedir(dir);
    // readdir's order is unspecified; sorting gives a stable row order and decides which copy of a
    // duplicate attempt is counted.
    std::sort(files.begin(), files.end());
    return files;
}

// Empty rather than 0 when the record has no grading; otherwise the last grading's percent.
std::string percentText(const Record& record) {
    const std::optional<int> percent = record.percent();
    return percent ? std::to_string(*percent) : std::string();
}

}  // namespace

std::string csvField(const std::string& text) {
    std::string field = text;
    // A leading =, +, - or @ makes a spreadsheet run the cell as a formula: a name is no formula.
    if (!field.empty() && std::string("=+-@\t\r").find(field[0]) != std::string::npos) {
        field = "'" + field;
    }
    if (field.find_first_of(",\"\r\n") == std::string::npos) {
        return field;
    }
    // Quoting wraps the field and doubles each quote inside it: a"b,c becomes "a""b,c".
    std::string quoted = "\"";
    for (const char c : field) {
        quoted += c;
        if (c == '"') {
            quoted += '"';
        }
    }
    return quoted + "\"";
}

Collection collectRecords(const std::vector<std::string>& folders) {
    Collection collection;
    std::vector<std::pair<std::string, Record>> records;
    // An attempt is the learner, the test and its start: the same three twice is one attempt
    // copied (two folders collected together, a record copied by hand).
    std::map<std::string, std::string> attempts;
    for (const std::string& folder : folders) {
        // Collected per folder and reported after that folder's record problems, so a cut-short
        // listing shows up below the records it did read.
        std::string folderTrouble;
        for (const std::string& file : recordFiles(folder, folderTrouble)) {
            std::string problem;
            const std::string bytes = readBounded(file, problem);
            RecordReading reading;
            // Bytes with a read problem are never parsed; that problem is reported the same way as
            // a parse problem.
            if (problem.empty()) {
                reading = readRecord(bytes);
            } else {
                reading.problems.push_back(problem);
            }
            for (const std::string& each : reading.problems) {
                collection.problems.push_back(
                    tr("{1}: {2}; this record is not counted", {file, each}));
            }
            // readRecord gives a record only when it found no problems, so a reading with problems
            // is skipped here.
            if (!reading.record) {
                continue;
            }
            const Record& record = *reading.record;
            // The three fields are joined with newlines so that they do not run into each other.
            const std::string key =
                record.learner + '\n' + record.testSha256 + '\n' + record.started;
            // emplace keeps the first file under a key; a later copy names that file through
            // where->second and adds no row.
            const auto [where, fresh] = attempts.emplace(key, file);
            if (!fresh) {
                collection.problems.push_back(
                    tr("{1}: the same attempt as {2} ({3}, started {4}); it is counted once",
                       {file, where->second, record.learner, record.started}));
                continue;
            }
            records.emplace_back(file, *reading.record);
        }
        if (!folderTrouble.empty()) {
            collection.problems.push_back(folderTrouble);
        }
    }
    // The record with the most pairs sets the column count; shorter rows are padded below with
    // empty pair and verdict cells.
    std::size_t pairColumns = 0;
    for (const auto& entry : records) {
        pairColumns = std::max(pairColumns, entry.second.pairs.size());
    }
    // The column names are fixed English words, as a spreadsheet and Moodle's import map them.
    std::string csv = "learner,grade,right,wrong,unformed,test,sha256,started,ended,finished,file";
    for (std::size_t i = 1; i <= pairColumns; ++i) {
        csv += ",pair " + std::to_string(i) + ",verdict " + std::to_string(i);
    }
    csv += "\r\n";
    for (const auto& [file, record] : records) {
        // The file column keeps only the base name, after the last '/'.
        csv += csvField(record.learner) + "," + percentText(record) + "," +
               std::to_string(record.right) + "," + std::to_string(record.wrong) + "," +
               std::to_string(record.unformed) + "," + csvField(record.testTitle) + "," +
               csvField(record.testSha256) + "," + csvField(record.started) + "," +
               csvField(record.ended) + "," + (record.finished ? "yes" : "no") + "," +
               csvField(file.substr(file.rfind('/') + 1));
        for (std::size_t i = 0; i < pairColumns; ++i) {
            if (i < record.pairs.size()) {
                const RecordedPair& pair = record.pairs[i];
                csv += "," + csvField(pair.left + " - " + pair.right) + "," +
                       (pair.correct ? "right" : "wrong");
            } else {
                csv += ",,";
            }
        }
        csv += "\r\n";
        ++collection.rows;
    }
    collection.csv = std::move(csv);
    return collection;
}

int collectCommand(const std::vector<std::string>& folders, const std::string& output) {
    const Collection collection = collectRecords(folders);
    // Problems are printed first, whatever the output.
    for (const std::string& problem : collection.problems) {
        std::fprintf(stderr, "%s\n", problem.c_str());
    }
    // No output name, or "-", means standard output, where no record can be overwritten.
    if (output.empty() || output == "-") {
        std::fputs(collection.csv.c_str(), stdout);
    } else {
        std::string refusal;
        // A table named like a record in a collected folder would replace a record, or be
        // counted as a damaged one at the next collection.
        std::error_code error;
        // weakly_canonical resolves the part of the path that exists, so a relative or linked name
        // of a collected folder compares equal below.
        const std::filesystem::path target = std::filesystem::weakly_canonical(output, error);
        for (const std::string& folder : folders) {
            // equivalent() is false, with `error` set, when either path does not exist; that case
            // counts as not inside.
            const bool inside = std::filesystem::equivalent(target.parent_path(),
                                                            std::filesystem::path(folder), error);
            // Only the first folder that would hold the table gives the reason; any other
            // extension is written, since recordFiles lists only ".json" names.
            if (refusal.empty() && inside && target.extension() == ".json") {
                refusal =
                    tr("this would be taken for a result record in {1}; name the table "
                       "FILE.csv",
                       {folder});
            }
        }
        if (refusal.empty()) {
            // An empty return from writeFileSafely is taken as success.
            refusal = content_set::writeFileSafely(output, collection.csv);
        }
        if (!refusal.empty()) {
            std::fprintf(stderr, "%s\n",
                         tr("{1}: the table was not written: {2}", {output, refusal}).c_str());
            return 1;
        }
        std::fprintf(
            stderr, "%s\n",
            tr("{1}: written (attempts: {2})", {output, std::to_string(collection.rows)}).c_str());
    }
    // Even when the table was written, the status is 1 if any record was not counted or a folder
    // could not be fully read.
    return collection.problems.empty() ? 0 : 1;
}

}  // namespace miv::results
