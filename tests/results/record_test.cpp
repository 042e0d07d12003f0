// SPDX-License-Identifier: GPL-3.0-or-later
// The record format: what is written reads back equal, and a record of 30 pairs stays small.
#include <gtest/gtest.h>

#include "record.h"
#include "record_fixture.h"

namespace miv::results {
namespace {

// Thirty pairs give 15 right and 15 wrong. The percent of 77 comes from the record's one grading
// and does not depend on those counts.
Record thirtyPairs() {
    return testing::sampleRecord("Мария Петрова Иванова", 77, 30);
}

TEST(Record, ReadsBackWhatWasWritten) {
    const Record written = thirtyPairs();
    // Each field written out by recordText is checked after reading it back.
    const RecordReading reading = readRecord(recordText(written));
    ASSERT_TRUE(reading.record) << reading.problems.front();
    const Record& read = *reading.record;
    EXPECT_EQ(read.learner, written.learner);
    EXPECT_EQ(read.testTitle, written.testTitle);
    EXPECT_EQ(read.testFile, written.testFile);
    EXPECT_EQ(read.testSha256, written.testSha256);
    EXPECT_EQ(read.started, written.started);
    EXPECT_EQ(read.ended, written.ended);
    EXPECT_EQ(read.finished, written.finished);
    // percent() reads the one grading the fixture set.
    EXPECT_EQ(read.percent(), 77);
    EXPECT_EQ(read.right, written.right);
    EXPECT_EQ(read.wrong, written.wrong);
    ASSERT_EQ(read.pairs.size(), 30U);
    for (std::size_t i = 0; i < 30; ++i) {
        EXPECT_EQ(read.pairs[i].left, written.pairs[i].left);
        EXPECT_EQ(read.pairs[i].right, written.pairs[i].right);
        EXPECT_EQ(read.pairs[i].correct, written.pairs[i].correct);
    }
}

TEST(Record, ThirtyPairsTakeLessThanTenKilobytes) {
    const std::string text = recordText(thirtyPairs());
    // The size is printed on failure so it can be seen how far over the limit it went.
    EXPECT_LT(text.size(), 10U * 1024U) << text.size();
    EXPECT_NE(text.find("\"format\": \"miv-result\""), std::string::npos);
    // The collect test edits this exact text to version 2, to build a record from a later version.
    EXPECT_NE(text.find("\"version\": 1"), std::string::npos);
}

}  // namespace
}  // namespace miv::results
