// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <string>

#include "forms/main/grading_observer.h"
#include "record.h"

namespace miv::results {

// Keeps the record of one attempt in its own file of the results folder: written whole when the
// attempt starts, after every grading and at its end, so that a program killed at any moment
// leaves a whole record of what happened until then.
class RecordKeeper : public GradingObserver {
  public:
    // FAILED is called once, with the learner's message, the first time the record cannot be
    // written; the attempt goes on and the keeper tries again at the next grading.
    RecordKeeper(std::string folder, Record start, std::function<void(const std::string&)> failed);

    // Names the record's file (a name no other attempt can take) and writes the first record.
    void begin();
    void testGraded(const Grading& grading) override;
    // The program ends: the record is finished.
    void end();

    const Record& record() const { return record_; }
    const std::string& file() const { return file_; }

  private:
    void write();

    std::string folder_;
    Record record_;
    std::function<void(const std::string&)> failed_;
    std::string file_;
    bool told_ = false;
};

// Now, as ISO 8601 local time with its offset from UTC ("2026-12-14T08:05:03+02:00").
std::string timeNow();

// Why FOLDER cannot hold result records, in the learner's words, or nothing.
std::string folderProblem(const std::string& folder);

// The lowercase hex SHA-256 of the test TEST (a file, or a folder's content.toml); empty when it
// cannot be read.
std::string testHash(const std::string& test);

}  // namespace miv::results
