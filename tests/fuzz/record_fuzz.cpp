// SPDX-License-Identifier: GPL-3.0-or-later
// The fuzz target of the result record's reader: bytes read as a record, as --collect and --sheet
// read every file of a results folder. A record it accepts must come back the same when written
// and read again, or --collect would count one attempt differently from the next collection.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "record.h"

namespace {

bool sameRecord(const miv::results::Record& a, const miv::results::Record& b) {
    if (a.gradings.size() != b.gradings.size() || a.pairs.size() != b.pairs.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.gradings.size(); ++i) {
        if (a.gradings[i].time != b.gradings[i].time ||
            a.gradings[i].percent != b.gradings[i].percent) {
            return false;
        }
    }
    for (std::size_t i = 0; i < a.pairs.size(); ++i) {
        if (a.pairs[i].left != b.pairs[i].left || a.pairs[i].right != b.pairs[i].right ||
            a.pairs[i].correct != b.pairs[i].correct) {
            return false;
        }
    }
    return a.learner == b.learner && a.testTitle == b.testTitle && a.testFile == b.testFile &&
           a.testSha256 == b.testSha256 && a.started == b.started && a.ended == b.ended &&
           a.finished == b.finished && a.right == b.right && a.wrong == b.wrong &&
           a.unformed == b.unformed;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const miv::results::RecordReading reading = miv::results::readRecord(bytes);
    if (reading.record.has_value() == !reading.problems.empty()) {
        std::abort();  // a record with problems, or neither
    }
    if (reading.record) {
        const miv::results::RecordReading again =
            miv::results::readRecord(miv::results::recordText(*reading.record));
        if (!again.record || !sameRecord(*reading.record, *again.record)) {
            std::abort();
        }
    }
    return 0;
}
