// SPDX-License-Identifier: GPL-3.0-or-later
// The result record of one attempt at a test: what the learner did and saw, as the teacher reads
// it back (docs/results.md describes the format, "miv-result" version 1).
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace miv::results {

inline constexpr const char* kRecordFormat = "miv-result";
inline constexpr int kRecordVersion = 1;
// A record of 30 pairs is a few kilobytes; a file far larger is no record of ours.
inline constexpr long long kMaxRecordBytes = 256 * 1024;

struct RecordedPair {
    std::string left;
    std::string right;
    bool correct = false;
};

struct RecordedGrading {
    std::string time;  // ISO 8601 with the offset from UTC
    int percent = 0;
};

struct Record {
    std::string learner;
    std::string testTitle;
    std::string testFile;    // the test's name as given, without its folders
    std::string testSha256;  // of the test file (of a folder's content.toml), lowercase hex
    std::string started;
    std::string ended;      // the last time the record was written
    bool finished = false;  // false while the program runs, or when it was killed
    std::vector<RecordedGrading> gradings;
    // The last grading's counts; all zero before the first.
    int right = 0;
    int wrong = 0;
    int unformed = 0;
    std::vector<RecordedPair> pairs;

    // The per cent of the last grading, or none before the first.
    std::optional<int> percent() const;
};

// The record as JSON text, ready to be written.
std::string recordText(const Record& record);

// A record read back: the record, or everything that is wrong with BYTES (in the teacher's
// words, without the file's name, which the caller puts before each).
struct RecordReading {
    std::optional<Record> record;
    std::vector<std::string> problems;
};
RecordReading readRecord(const std::string& bytes);

}  // namespace miv::results
