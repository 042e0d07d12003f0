// SPDX-License-Identifier: GPL-3.0-or-later
// --sheet: a record is one A4 page, however many pairs it has; a collected table is a page for
// each of its rows.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QRegularExpression>
#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "collect.h"
#include "record.h"
#include "record_fixture.h"
#include "sheet.h"

namespace miv::results {
namespace {

namespace fs = std::filesystem;

// Every record here has a percent of 50; only the number of pairs changes.
Record withPairs(const std::string& learner, int pairs) {
    return testing::sampleRecord(learner, 50, pairs);
}

// The whole file is read as raw bytes. A missing file reads as an empty string.
std::string readAll(const fs::path& path) {
    std::ifstream input(path, std::ios::binary);
    std::stringstream bytes;
    bytes << input.rdbuf();
    return bytes.str();
}

// The pages of a PDF as Qt's writer writes it: page objects, and the count its page tree gives.
std::pair<int, int> pageCounts(const std::string& pdf) {
    // Latin-1 maps every byte to one character, so binary streams in the PDF cannot break the
    // regular expressions.
    const QString text = QString::fromLatin1(pdf.data(), static_cast<int>(pdf.size()));
    const int pages = static_cast<int>(
        text.count(QRegularExpression(QStringLiteral("/Type\\s*/Page(?![s\\w])"))));
    const QRegularExpressionMatch count =
        QRegularExpression(QStringLiteral("/Type\\s*/Pages[^>]*/Count\\s+(\\d+)")).match(text);
    // The second number is the page tree's /Count, or -1 when there is no page tree.
    return {pages, count.hasMatch() ? count.captured(1).toInt() : -1};
}

TEST(Sheet, ARecordIsOneA4PageEvenWithThirtyPairs) {
    QTemporaryDir folder;
    // The same file is written over on each pass: one page with 2, 12 and 30 pairs.
    for (int pairs : {2, 12, 30}) {
        const fs::path pdf = fs::path(folder.path().toStdString()) / "sheet.pdf";
        // writeSheets returns an empty string on success.
        ASSERT_EQ(writeSheets({withPairs("Ана", pairs)}, pdf.string()), "");
        const std::string bytes = readAll(pdf);
        ASSERT_EQ(bytes.rfind("%PDF-", 0), 0U);
        EXPECT_EQ(pageCounts(bytes), std::make_pair(1, 1)) << pairs << " pairs";
        // A4 in points: 595 x 842.
        EXPECT_TRUE(QString::fromLatin1(bytes.data(), static_cast<int>(bytes.size()))
                        .contains(QRegularExpression(
                            QStringLiteral("/MediaBox \\[0 0 595(\\.0+)? 842(\\.0+)?\\]"))))
            << "not A4";
    }
}

TEST(Sheet, ACollectedTableIsAPageALearner) {
    QTemporaryDir folder;
    const fs::path path = folder.path().toStdString();
    // Three learners with 12 pairs each make three rows.
    for (const char* learner : {"Ана", "Борис", "Вера"}) {
        std::ofstream(path / (std::string(learner) + ".json"))
            << recordText(withPairs(learner, 12));
    }
    const Collection collection = collectRecords({path.string()});
    ASSERT_EQ(collection.rows, 3);
    // The table is written only after collecting, so it is not read as an input.
    std::ofstream(path / "class.csv") << collection.csv;
    const fs::path pdf = path / "class.pdf";
    EXPECT_EQ(sheetCommand((path / "class.csv").string(), pdf.string()), 0);
    // There are three page objects and the page tree counts three: one page for each row.
    EXPECT_EQ(pageCounts(readAll(pdf)), std::make_pair(3, 3));
}

TEST(Sheet, RefusesTheInputAsItsOutputAndWhatIsNoRecord) {
    QTemporaryDir folder;
    const fs::path path = folder.path().toStdString();
    std::ofstream(path / "a.json") << recordText(withPairs("Ана", 2));
    std::ofstream(path / "notes.txt") << "a shopping list\n";
    EXPECT_EQ(sheetCommand((path / "a.json").string(), (path / "a.json").string()), 1);
    EXPECT_EQ(recordText(withPairs("Ана", 2)), readAll(path / "a.json")) << "the input was changed";
    // A text file that is not a record is refused as input.
    EXPECT_EQ(sheetCommand((path / "notes.txt").string(), (path / "n.pdf").string()), 1);
    // An output that is a folder is refused.
    EXPECT_EQ(sheetCommand((path / "a.json").string(), path.string()), 1);
    // A folder, a pipe no one writes into and a file too large are refused, not waited on.
    fs::create_directory(path / "folder.json");
    ASSERT_EQ(::mkfifo((path / "pipe.json").c_str(), 0600), 0);
    // The file is one byte over 64 times the record limit.
    std::ofstream(path / "huge.csv") << std::string(kMaxRecordBytes * 64 + 1, ' ');
    for (const char* input : {"folder.json", "pipe.json", "huge.csv"}) {
        EXPECT_EQ(sheetCommand((path / input).string(), (path / "n.pdf").string()), 1) << input;
    }
    // None of the refused runs left an n.pdf behind.
    EXPECT_FALSE(fs::exists(path / "n.pdf"));
}

}  // namespace
}  // namespace miv::results
