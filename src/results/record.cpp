// SPDX-License-Identifier: GPL-3.0-or-later
#include "record.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QString>

#include "i18n.h"
#include "qt_text.h"

namespace miv::results {

using miv::i18n::tr;

namespace {

// Bounds the reader keeps: a record lists at most this many pairs and gradings, and no text is
// longer than a test's longest line could make it.
constexpr int kMaxPairs = 10922;
constexpr int kMaxGradings = 1000;
constexpr int kMaxTextBytes = 4096;

// Reads the fields of a record one by one, keeping everything wrong.
class FieldReader {
  public:
    explicit FieldReader(QJsonObject object) : object_(std::move(object)) {}

    std::string text(const QJsonObject& from, const char* key, const std::string& where) {
        const QJsonValue value = from.value(key);
        if (!value.isString()) {
            fail(tr("\"{1}\" is missing or not a text", {where + key}));
            return {};
        }
        const std::string text = value.toString().toStdString();
        if (text.size() > static_cast<std::size_t>(kMaxTextBytes)) {
            fail(tr("\"{1}\" is longer than {2} bytes",
                    {where + key, std::to_string(kMaxTextBytes)}));
        }
        return text;
    }
    int count(const QJsonObject& from, const char* key, int most, const std::string& where) {
        const QJsonValue value = from.value(key);
        const double number = value.toDouble(-1);
        if (!value.isDouble() || number < 0 || number > most ||
            number != static_cast<int>(number)) {
            fail(tr("\"{1}\" is missing or not a whole number from 0 to {2}",
                    {where + key, std::to_string(most)}));
            return 0;
        }
        return static_cast<int>(number);
    }
    bool flag(const QJsonObject& from, const char* key, const std::string& where) {
        const QJsonValue value = from.value(key);
        if (!value.isBool()) {
            fail(tr("\"{1}\" is missing or not true or false", {where + key}));
        }
        return value.toBool();
    }
    QJsonArray list(const char* key, int most) {
        const QJsonValue value = object_.value(key);
        if (!value.isArray()) {
            fail(tr("\"{1}\" is missing or not a list", {key}));
            return {};
        }
        const QJsonArray array = value.toArray();
        if (array.size() > most) {
            fail(tr("\"{1}\" has more than {2} entries", {key, std::to_string(most)}));
            return {};
        }
        return array;
    }
    QJsonObject entry(const QJsonValue& value, const std::string& where) {
        if (!value.isObject()) {
            fail(tr("\"{1}\" is not an object", {where}));
        }
        return value.toObject();
    }
    void fail(const std::string& problem) { problems_.push_back(problem); }
    const QJsonObject& object() const { return object_; }
    const std::vector<std::string>& problems() const { return problems_; }

  private:
    QJsonObject object_;
    std::vector<std::string> problems_;
};

}  // namespace

std::optional<int> Record::percent() const {
    if (gradings.empty()) {
        return std::nullopt;
    }
    return gradings.back().percent;
}

std::string recordText(const Record& record) {
    QJsonObject test{{"title", q(record.testTitle)},
                     {"file", q(record.testFile)},
                     {"sha256", q(record.testSha256)}};
    QJsonArray gradings;
    for (const RecordedGrading& grading : record.gradings) {
        gradings.append(QJsonObject{{"time", q(grading.time)}, {"percent", grading.percent}});
    }
    QJsonArray pairs;
    for (const RecordedPair& pair : record.pairs) {
        pairs.append(QJsonObject{
            {"left", q(pair.left)}, {"right", q(pair.right)}, {"correct", pair.correct}});
    }
    const QJsonObject object{{"format", kRecordFormat},      {"version", kRecordVersion},
                             {"learner", q(record.learner)}, {"test", test},
                             {"started", q(record.started)}, {"ended", q(record.ended)},
                             {"finished", record.finished},  {"gradings", gradings},
                             {"right", record.right},        {"wrong", record.wrong},
                             {"unformed", record.unformed},  {"pairs", pairs}};
    return QJsonDocument(object).toJson(QJsonDocument::Indented).toStdString();
}

RecordReading readRecord(const std::string& bytes) {
    RecordReading reading;
    if (bytes.empty()) {
        reading.problems.push_back(
            tr("the file is empty: the attempt ended before its record was written"));
        return reading;
    }
    if (bytes.size() > static_cast<std::size_t>(kMaxRecordBytes)) {
        reading.problems.push_back(
            tr("the file is larger than {1} bytes, too large for a result record",
               {std::to_string(kMaxRecordBytes)}));
        return reading;
    }
    QJsonParseError error{};
    const QJsonDocument document =
        QJsonDocument::fromJson(QByteArray(bytes.data(), static_cast<int>(bytes.size())), &error);
    if (error.error != QJsonParseError::NoError) {
        reading.problems.push_back(
            tr("this is not JSON ({1} at byte {2}); a result record is written by "
               "the program, do not edit it by hand",
               {error.errorString().toStdString(), std::to_string(error.offset)}));
        return reading;
    }
    if (!document.isObject() || document.object().value("format").toString() != kRecordFormat) {
        reading.problems.push_back(
            tr("this is no result record of this program (its \"format\" is not \"{1}\")",
               {kRecordFormat}));
        return reading;
    }
    FieldReader fields(document.object());
    const QJsonObject& object = fields.object();
    const int version = fields.count(object, "version", 1000000, "");
    if (fields.problems().empty() && version != kRecordVersion) {
        reading.problems.push_back(
            tr("the record is of version {1}, and this program reads version {2}; collect it "
               "with a newer program",
               {std::to_string(version), std::to_string(kRecordVersion)}));
        return reading;
    }
    Record record;
    record.learner = fields.text(object, "learner", "");
    const QJsonObject test = fields.entry(object.value("test"), "test");
    record.testTitle = fields.text(test, "title", "test.");
    record.testFile = fields.text(test, "file", "test.");
    record.testSha256 = fields.text(test, "sha256", "test.");
    record.started = fields.text(object, "started", "");
    record.ended = fields.text(object, "ended", "");
    record.finished = fields.flag(object, "finished", "");
    for (const QJsonValue& value : fields.list("gradings", kMaxGradings)) {
        const QJsonObject grading = fields.entry(value, "gradings");
        RecordedGrading entry;
        entry.time = fields.text(grading, "time", "gradings.");
        entry.percent = fields.count(grading, "percent", 100, "gradings.");
        record.gradings.push_back(entry);
    }
    record.right = fields.count(object, "right", kMaxPairs, "");
    record.wrong = fields.count(object, "wrong", kMaxPairs, "");
    record.unformed = fields.count(object, "unformed", kMaxPairs, "");
    for (const QJsonValue& value : fields.list("pairs", kMaxPairs)) {
        const QJsonObject pair = fields.entry(value, "pairs");
        RecordedPair entry;
        entry.left = fields.text(pair, "left", "pairs.");
        entry.right = fields.text(pair, "right", "pairs.");
        entry.correct = fields.flag(pair, "correct", "pairs.");
        record.pairs.push_back(entry);
    }
    if (fields.problems().empty() && record.learner.empty()) {
        fields.fail(tr("the learner's name is empty"));
    }
    if (fields.problems().empty() &&
        record.right + record.wrong != static_cast<int>(record.pairs.size())) {
        fields.fail(tr("the counts do not add up: {1} right and {2} wrong, but {3} pairs",
                       {std::to_string(record.right), std::to_string(record.wrong),
                        std::to_string(record.pairs.size())}));
    }
    if (!fields.problems().empty()) {
        reading.problems = fields.problems();
        return reading;
    }
    reading.record = std::move(record);
    return reading;
}

}  // namespace miv::results
