// SPDX-License-Identifier: GPL-3.0-or-later
// Attempts taken as learners take them: the name typed into the name window and Enter, pairs
// formed and graded through the buttons, and the record in the results folder saying what the
// learner saw. Three learners into one folder collect as three rows of the grades they saw.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "attempt.h"
#include "collect.h"
#include "content_reader/reader.h"
#include "program/program.h"
#include "record.h"

namespace miv::results {
namespace {

namespace fs = std::filesystem;

const std::string kTrees = std::string(MIV_TEST_FILES_DIR) + "/trees.miv";

std::string readAll(const fs::path& path) {
    std::ifstream input(path, std::ios::binary);
    std::stringstream bytes;
    bytes << input.rdbuf();
    return bytes.str();
}

std::vector<fs::path> filesIn(const std::string& folder) {
    std::vector<fs::path> files;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    return files;
}

// The name window, as a learner answers it: the name typed, then Enter (or Escape).
void answerNameWindow(const QString& name, bool close = false) {
    QTimer::singleShot(0, [name, close] {
        auto* window = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(window, nullptr) << "no name window";
        auto* field = window->findChild<QLineEdit*>("learnerName");
        ASSERT_NE(field, nullptr);
        EXPECT_EQ(window->focusWidget(), field) << "the name field does not take the keys";
        EXPECT_FALSE(field->accessibleName().isEmpty());
        EXPECT_FALSE(window->accessibleDescription().isEmpty());
        // Keys for a name in Latin letters; the test tool types no Cyrillic, so such a name is
        // put in as an input method would.
        bool latin = true;
        for (const QChar c : name) {
            latin = latin && c.unicode() < 128;
        }
        if (latin) {
            QTest::keyClicks(field, name);
        } else {
            field->insert(name);
        }
        QTest::keyClick(field, close ? Qt::Key_Escape : Qt::Key_Return);
    });
}

// One learner's attempt at trees.miv: the first RIGHT pairs correct, the rest of the twelve
// each with the next one's partner; graded. Returns the per cent the count label showed.
class TreesAttempt {
  public:
    // LEARNER answers the name window; none is asked for a folder that cannot be written.
    TreesAttempt(const std::string& folder, const QString& learner) {
        content_set::OpenResult result = content_set::openTest(kTrees);
        EXPECT_TRUE(result.test.has_value());
        test_ = std::make_shared<const content_set::OpenedTest>(std::move(*result.test));
        program_ = std::make_unique<qt::Program>(test_);
        if (!learner.isEmpty()) {
            answerNameWindow(learner);
        }
        attempt_ = beginAttempt(program_->form(), program_->mainWindow(), kTrees, folder);
        program_->mainWindow().show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&program_->mainWindow()));
    }

    void pair(const std::string& left, const std::string& right) {
        select(kLeft, left);
        select(kRight, right);
        QTest::mouseClick(window().button(kIzbrah), Qt::LeftButton);
    }

    // Forms pairs as described above and grades; the per cent shown.
    int take(int right) {
        const content_set::ContentSet& set = test_->set;
        const int n = static_cast<int>(set.left.size());
        for (int i = 0; i < right; ++i) {
            pair(set.left[i], set.right[i]);
        }
        // The rest crosswise: left i with right i+1, the last with the first of the rest.
        std::vector<std::string> rights(set.right.begin() + right, set.right.begin() + n);
        if (rights.size() > 1) {
            std::rotate(rights.begin(), rights.begin() + 1, rights.end());
        }
        for (int i = right; i < n; ++i) {
            pair(set.left[i], rights[i - right]);
        }
        QTest::mouseClick(window().button(kOceni), Qt::LeftButton);
        const QString shown = window().countLabel()->text();  // "Верни: N%"
        return shown.mid(shown.indexOf(' ') + 1).chopped(1).toInt();
    }

    void end() { attempt_.keeper->end(); }
    Attempt& attempt() { return attempt_; }
    qt::MainWindowView& window() { return program_->mainWindow(); }
    MIV& form() { return program_->form(); }

  private:
    void select(int side, const std::string& text) {
        QListWidget* list = window().list(side);
        const QList<QListWidgetItem*> found =
            list->findItems(QString::fromStdString(text), Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << text;
        list->setCurrentItem(found.front());
    }

    std::shared_ptr<const content_set::OpenedTest> test_;
    std::unique_ptr<qt::Program> program_;
    Attempt attempt_;
};

TEST(Attempt, TheRecordSaysWhatTheLearnerSawAtEveryStep) {
    QTemporaryDir folder;
    TreesAttempt attempt(folder.path().toStdString(), QStringLiteral("Мария Иванова"));
    ASSERT_TRUE(attempt.attempt().keeper);
    // Begun: a whole record, not yet graded, not finished.
    const std::vector<fs::path> files = filesIn(folder.path().toStdString());
    ASSERT_EQ(files.size(), 1U);
    EXPECT_EQ(files.front().extension(), ".json");
    RecordReading begun = readRecord(readAll(files.front()));
    ASSERT_TRUE(begun.record) << begun.problems.front();
    EXPECT_EQ(begun.record->learner, "Мария Иванова");
    EXPECT_FALSE(begun.record->percent());
    EXPECT_FALSE(begun.record->finished);
    EXPECT_EQ(begun.record->testFile, "trees.miv");
    EXPECT_EQ(begun.record->testSha256.size(), 64U);

    const int shown = attempt.take(9);
    // Graded: written at once, before the program ends (a kill now leaves this record).
    RecordReading graded = readRecord(readAll(files.front()));
    ASSERT_TRUE(graded.record) << graded.problems.front();
    const Record& record = *graded.record;
    ASSERT_EQ(record.gradings.size(), 1U);
    EXPECT_EQ(record.percent(), shown);
    EXPECT_EQ(record.right, 9);
    EXPECT_EQ(record.wrong, 3);
    EXPECT_EQ(record.unformed, 0);
    ASSERT_EQ(record.pairs.size(), 12U);
    // Each pair with the verdict the verdict box shows for it.
    QListWidget* pairs = attempt.window().list(kPairs);
    for (int i = 0; i < pairs->count(); ++i) {
        pairs->setCurrentRow(i);
        EXPECT_EQ(pairs->item(i)->text().toStdString(),
                  record.pairs[i].left + " " + record.pairs[i].right);
        EXPECT_EQ(record.pairs[i].correct, attempt.form().Prowerka[kVerdictBox].text() == "ДА")
            << i;
    }
    EXPECT_FALSE(record.finished);
    attempt.end();
    RecordReading ended = readRecord(readAll(files.front()));
    ASSERT_TRUE(ended.record) << ended.problems.front();
    EXPECT_TRUE(ended.record->finished);
    EXPECT_EQ(filesIn(folder.path().toStdString()).size(), 1U) << "a temporary file was left";
}

TEST(Attempt, ThreeLearnersCollectAsThreeRowsOfTheGradesTheySaw) {
    QTemporaryDir folder;
    const std::string path = folder.path().toStdString();
    std::map<std::string, int> seen;
    const std::vector<std::pair<QString, int>> learners{{QStringLiteral("Ана"), 12},
                                                        {QStringLiteral("Boris Petrov"), 6},
                                                        {QStringLiteral("Вера"), 0}};
    for (const auto& [name, right] : learners) {
        TreesAttempt attempt(path, name);
        seen[name.toStdString()] = attempt.take(right);
        attempt.end();
    }
    const Collection collection = collectRecords({path});
    EXPECT_TRUE(collection.problems.empty()) << collection.problems.front();
    ASSERT_EQ(collection.rows, 3);
    std::istringstream lines(collection.csv);
    std::string line;
    std::getline(lines, line);
    EXPECT_EQ(line.rfind("learner,grade,right,wrong,unformed,", 0), 0U) << line;
    std::map<std::string, int> collected;
    while (std::getline(lines, line)) {
        const std::size_t comma = line.find(',');
        collected[line.substr(0, comma)] =
            std::stoi(line.substr(comma + 1, line.find(',', comma + 1) - comma - 1));
    }
    EXPECT_EQ(collected, seen);
    EXPECT_EQ(seen["Ана"], 100);
    EXPECT_EQ(seen["Boris Petrov"], 50);
}

TEST(Attempt, AFolderThatCannotBeWrittenIsToldOnceAndTheTestGoesOn) {
    QTemporaryDir parent;
    const std::string missing = parent.path().toStdString() + "/no such folder";
    TreesAttempt attempt(missing, QString());
    EXPECT_FALSE(attempt.attempt().keeper);
    EXPECT_FALSE(attempt.attempt().closed);
    QApplication::processEvents();
    QWidget* told = nullptr;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == "resultsProblem" && widget->isVisible()) {
            told = widget;
        }
    }
    ASSERT_NE(told, nullptr) << "the learner was not told";
    told->close();
    EXPECT_GT(attempt.take(12), 0) << "the test went on";
    EXPECT_FALSE(fs::exists(missing));
}

TEST(Attempt, ClosingTheNameWindowStartsNoAttempt) {
    QTemporaryDir folder;
    content_set::OpenResult result = content_set::openTest(kTrees);
    ASSERT_TRUE(result.test.has_value());
    qt::Program program(std::make_shared<const content_set::OpenedTest>(std::move(*result.test)));
    answerNameWindow(QString(), true);
    const Attempt attempt =
        beginAttempt(program.form(), program.mainWindow(), kTrees, folder.path().toStdString());
    EXPECT_TRUE(attempt.closed);
    EXPECT_FALSE(attempt.keeper);
    EXPECT_TRUE(filesIn(folder.path().toStdString()).empty());
}

}  // namespace
}  // namespace miv::results

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
