// SPDX-License-Identifier: GPL-3.0-or-later
#include "sheet.h"

#include <QBuffer>
#include <QFont>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <cstdio>
#include <filesystem>

#include "collect.h"
#include "content_reader/input_file.h"
#include "content_reader/output_file.h"
#include "i18n.h"
#include "qt_text.h"

namespace miv::results {

using miv::i18n::tr;

namespace {

// Every line of a sheet, in the order they are drawn.
std::vector<std::pair<QString, int>> sheetLines(const Record& record) {
    // 0 a heading, 1 a plain line, 2 a right pair, 3 a wrong pair
    std::vector<std::pair<QString, int>> lines;
    lines.emplace_back(q(record.testTitle), 0);
    lines.emplace_back(q(tr("Learner: {1}", {record.learner})), 1);
    const std::optional<int> percent = record.percent();
    // A graded record has its per cent as a second heading; a record with no gradings says so
    // instead.
    lines.emplace_back(percent ? q(tr("Right: {1}%", {std::to_string(*percent)}))
                               : q(tr("The test was not graded.")),
                       0);
    lines.emplace_back(q(tr("{1} right, {2} wrong, {3} not formed",
                            {std::to_string(record.right), std::to_string(record.wrong),
                             std::to_string(record.unformed)})),
                       1);
    lines.emplace_back(q(tr("Started {1}, ended {2}", {record.started, record.ended})), 1);
    lines.emplace_back(q(tr("Test file {1}, SHA-256 {2}", {record.testFile, record.testSha256})),
                       1);
    // An empty plain line sets the pairs apart from the heading lines.
    lines.emplace_back(QString(), 1);
    int n = 0;
    for (const RecordedPair& pair : record.pairs) {
        // Pairs are numbered from 1 ("1. left — right"), the kind carrying the verdict for
        // drawSheet.
        lines.emplace_back(QString::number(++n) + ". " + q(pair.left) + " — " + q(pair.right),
                           pair.correct ? 2 : 3);
    }
    return lines;
}

void drawSheet(QPainter& painter, const QRectF& page, const Record& record) {
    const std::vector<std::pair<QString, int>> lines = sheetLines(record);
    // 11 points a line at most; smaller when the pairs are many, so that they keep to one page.
    const double pointSize = std::min(11.0, page.height() / painter.device()->logicalDpiY() * 72.0 /
                                                (static_cast<double>(lines.size()) + 2) / 1.5);
    QFont font("Liberation Serif");
    font.setPointSizeF(pointSize);
    const QString yes = q(tr("YES"));
    const QString no = q(tr("NO"));
    double y = page.top();
    for (const auto& [text, kind] : lines) {
        QFont lineFont = font;
        // Headings are bold and 1.2 times the size; the metrics below follow each line's own font.
        lineFont.setBold(kind == 0);
        lineFont.setPointSizeF(kind == 0 ? pointSize * 1.2 : pointSize);
        painter.setFont(lineFont);
        const QFontMetricsF metrics(lineFont, painter.device());
        const double height = metrics.lineSpacing() * 1.2;
        QRectF box(page.left(), y, page.width(), height);
        if (kind >= 2) {
            // The verdict column is sized from the translated NO, and the pair text starts after
            // it.
            const double verdictWidth = metrics.horizontalAdvance(no) * 1.6;
            painter.setPen(kind == 2 ? QColor(0, 120, 0) : QColor(190, 0, 0));
            painter.drawText(QRectF(box.left(), y, verdictWidth, height), Qt::AlignVCenter,
                             kind == 2 ? yes : no);
            painter.setPen(Qt::black);
            box.setLeft(box.left() + verdictWidth);
        }
        // A line never wraps; a pair too long for the width is cut with an ellipsis, so the line
        // count used for the type size holds.
        painter.drawText(box, Qt::AlignVCenter | Qt::TextSingleLine,
                         metrics.elidedText(text, Qt::ElideRight, box.width()));
        y += height;
    }
}

// The attempts of a table --collect wrote: the columns it writes, in its order.
std::vector<std::string> csvRow(const std::string& text, std::size_t& at) {
    // One CSV row from AT, which ends past its newline. Quoted fields may hold commas, newlines
    // and doubled quotes, and \r outside quotes is dropped. A row holds at least one field: a
    // blank line gives one empty field, and `a,"b,""c"""` gives a and b,"c".
    std::vector<std::string> fields(1);
    bool quoted = false;
    for (; at < text.size(); ++at) {
        const char c = text[at];
        if (quoted) {
            if (c == '"' && at + 1 < text.size() && text[at + 1] == '"') {
                fields.back() += '"';
                ++at;
            } else if (c == '"') {
                quoted = false;
            } else {
                fields.back() += c;
            }
        } else if (c == '"') {
            quoted = true;
        } else if (c == ',') {
            fields.emplace_back();
        } else if (c == '\n') {
            ++at;
            break;
        } else if (c != '\r') {
            fields.back() += c;
        }
    }
    return fields;
}

// A leading apostrophe is removed only when more follows: "'=x" becomes "=x", and a lone "'"
// stays.
std::string unquoteFormula(const std::string& field) {
    return field.size() > 1 && field[0] == '\'' ? field.substr(1) : field;
}

// Records from a collected table, or a problem.
std::vector<Record> tableRecords(const std::string& text, std::string& problem) {
    std::vector<Record> records;
    std::size_t at = 0;
    const std::vector<std::string> heading = csvRow(text, at);
    // A table needs at least the eleven fixed columns, headed learner and grade; anything else is
    // refused here.
    if (heading.size() < 11 || heading[0] != "learner" || heading[1] != "grade") {
        problem = tr("this is neither a result record nor a table written by --collect");
        return records;
    }
    while (at < text.size()) {
        const std::vector<std::string> row = csvRow(text, at);
        // Blank lines, such as a final newline, are skipped.
        if (row.size() == 1 && row[0].empty()) {
            continue;
        }
        if (row.size() != heading.size()) {
            // Row numbers count the heading as row 1, so the first attempt is row 2; skipped blank
            // lines are not counted. One bad row refuses the whole table.
            problem = tr("row {1} has {2} fields where the heading has {3}",
                         {std::to_string(records.size() + 2), std::to_string(row.size()),
                          std::to_string(heading.size())});
            return {};
        }
        Record record;
        record.learner = unquoteFormula(row[0]);
        // An empty grade leaves gradings empty, as for an attempt never graded; atoi turns text
        // that is not a number into 0.
        if (!row[1].empty()) {
            record.gradings.push_back({"", std::atoi(row[1].c_str())});
        }
        record.right = std::atoi(row[2].c_str());
        record.wrong = std::atoi(row[3].c_str());
        record.unformed = std::atoi(row[4].c_str());
        record.testTitle = unquoteFormula(row[5]);
        record.testSha256 = row[6];
        record.started = row[7];
        record.ended = row[8];
        record.finished = row[9] == "yes";
        record.testFile = row[10];
        // From column 11, fields come in pairs of pair text and verdict; a last column without its
        // partner is ignored, as are empty pair texts.
        for (std::size_t i = 11; i + 1 < row.size(); i += 2) {
            if (row[i].empty()) {
                continue;
            }
            const std::string pair = unquoteFormula(row[i]);
            // The text is split at its first " - "; without one, all of it is the left side and
            // the right is empty.
            const std::size_t dash = pair.find(" - ");
            record.pairs.push_back({pair.substr(0, dash),
                                    dash == std::string::npos ? "" : pair.substr(dash + 3),
                                    row[i + 1] == "right"});
        }
        records.push_back(std::move(record));
    }
    return records;
}

}  // namespace

std::string writeSheets(const std::vector<Record>& records, const std::string& path,
                        const std::string& input) {
    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageMargins(QMarginsF(20, 20, 20, 20), QPageLayout::Millimeter);
        writer.setTitle(records.size() == 1 ? q(records.front().learner) : q(tr("Results")));
        writer.setCreator("miv");
        QPainter painter(&writer);
        for (std::size_t i = 0; i < records.size(); ++i) {
            if (i > 0) {
                // Each record after the first starts a new page, so there are as many pages as
                // records.
                writer.newPage();
            }
            drawSheet(painter, QRectF(painter.viewport()), records[i]);
        }
    }
    // An empty INPUT passes no file to keep apart.
    return content_set::writeFileSafely(
        path, bytes.toStdString(),
        input.empty() ? std::vector<std::string>{} : std::vector<std::string>{input});
}

int sheetCommand(const std::string& input, const std::string& output) {
    const auto fail = [&](const std::string& file, const std::string& problem) {
        std::fprintf(stderr, "%s\n", tr("{1}: {2}; no sheet was written", {file, problem}).c_str());
        return 1;
    };
    std::error_code error;
    // Names are compared first; equivalent with an error code gives false when either file is
    // missing, as a new output usually is.
    if (input == output || std::filesystem::equivalent(input, output, error)) {
        return fail(output, tr("this is the input itself; write the sheet to another file"));
    }
    // A collected table, a few kilobytes a learner, is far smaller than this.
    constexpr std::size_t kMaxInputBytes = static_cast<std::size_t>(kMaxRecordBytes) * 64;
    const content_set::InputFile read =
        content_set::readInputFile(input, kMaxInputBytes, content_set::Links::follow);
    if (read.refusal == content_set::InputFile::Refusal::notAFile) {
        return fail(input, tr("the file cannot be read"));
    }
    if (read.refusal == content_set::InputFile::Refusal::tooLarge) {
        return fail(input, tr("the file is too large for a record or a collected table"));
    }
    const std::string& bytes = read.bytes;
    std::vector<Record> records;
    std::string problem;
    const std::size_t first = bytes.find_first_not_of(" \t\r\n");
    // Text whose first non-blank character is "{" is read as one JSON record, and anything else as
    // a collected table; only the first of a record's problems is reported.
    if (first != std::string::npos && bytes[first] == '{') {
        RecordReading reading = readRecord(bytes);
        problem = reading.problems.empty() ? std::string() : reading.problems.front();
        if (reading.record) {
            records.push_back(std::move(*reading.record));
        }
    } else {
        records = tableRecords(bytes, problem);
        // A table with a heading but no rows has nothing to draw.
        if (problem.empty() && records.empty()) {
            problem = tr("the table has no attempts");
        }
    }
    if (!problem.empty()) {
        return fail(input, problem);
    }
    const std::string refusal = writeSheets(records, output, input);
    if (!refusal.empty()) {
        return fail(output, refusal);
    }
    std::fprintf(stderr, "%s\n",
                 tr("{1}: written (pages: {2})", {output, std::to_string(records.size())}).c_str());
    return 0;
}

}  // namespace miv::results
