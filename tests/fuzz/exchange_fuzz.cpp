// SPDX-License-Identifier: GPL-3.0-or-later
// The fuzz targets of Moodle's files: bytes read as GIFT (gift_fuzz) or as Moodle XML
// (moodle_xml_fuzz, MIV_FUZZ_XML), and each question read turned into a test with its texts,
// explanations and pictures, the whole way the import goes but for writing the folder.
#include <cstdint>
#include <string>

#include "html_text.h"
#ifdef MIV_FUZZ_XML
#include "moodle_xml_reader.h"
#include "question_to_test.h"
#else
#include "gift_reader.h"
#endif

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
#ifdef MIV_FUZZ_XML
    const exchange::ReadQuestions read = exchange::readMoodleXml(bytes);
    for (const exchange::MatchingQuestion& question : read.questions) {
        exchange::toTest(question);
    }
#else
    const exchange::ReadQuestions read = exchange::readGift(bytes);
    // The GIFT target has no Qt: the texts go through what the import does with them but the
    // pictures, which GIFT never carries.
    for (const exchange::MatchingQuestion& question : read.questions) {
        exchange::htmlText(question.question.text);
        exchange::explanationsOf(question.feedback.text);
        for (const exchange::MatchingPair& pair : question.pairs) {
            exchange::oneLine(exchange::htmlText(pair.left.text));
        }
    }
#endif
    return 0;
}
