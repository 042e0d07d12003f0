// SPDX-License-Identifier: GPL-3.0-or-later
#include "record_keeper.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCryptographicHash>
#include <QDateTime>
#include <QFile>
#include <QRandomGenerator>
#include <cerrno>
#include <cstring>

#include "content_reader/output_file.h"
#include "i18n.h"

namespace miv::results {

using miv::i18n::tr;

// Converting to a fixed offset makes Qt::ISODate end the text with the offset (such as "+02:00")
// rather than leaving the zone unstated; the offset is the one in force at this moment.
std::string timeNow() {
    return QDateTime::currentDateTime()
        .toOffsetFromUtc(QDateTime::currentDateTime().offsetFromUtc())
        .toString(Qt::ISODate)
        .toStdString();
}

// The checks run in order (exists, is a folder, can be written), and the first that fails gives
// the message; an empty string means all three passed.
std::string folderProblem(const std::string& folder) {
    struct stat entry {};
    if (::stat(folder.c_str(), &entry) != 0) {
        return tr(
            "The results folder \"{1}\" does not exist, so your result will not be saved. "
            "You may take the test; tell your teacher.",
            {folder});
    }
    if (!S_ISDIR(entry.st_mode)) {
        return tr(
            "The results folder \"{1}\" is not a folder, so your result will not be saved. "
            "You may take the test; tell your teacher.",
            {folder});
    }
    // Creating a file in a folder needs both write and search permission on it, so both are asked
    // for.
    if (::access(folder.c_str(), W_OK | X_OK) != 0) {
        return tr(
            "The results folder \"{1}\" cannot be written, so your result will not be saved. "
            "You may take the test; tell your teacher.",
            {folder});
    }
    return {};
}

// A folder test is hashed through its content.toml; if stat fails, the path is hashed as a file,
// and a failure to open or read it gives an empty string.
std::string testHash(const std::string& test) {
    struct stat entry {};
    std::string file = test;
    if (::stat(test.c_str(), &entry) == 0 && S_ISDIR(entry.st_mode)) {
        file = test + "/content.toml";
    }
    QFile input(QString::fromStdString(file));
    QCryptographicHash hash(QCryptographicHash::Sha256);
    // addData with a device reads it to its end and returns false on a read error, so a partly
    // read file never yields a hash.
    if (!input.open(QIODevice::ReadOnly) || !hash.addData(&input)) {
        return {};
    }
    return hash.result().toHex().toStdString();
}

RecordKeeper::RecordKeeper(std::string folder, Record start,
                           std::function<void(const std::string&)> failed)
    : folder_(std::move(folder)), record_(std::move(start)), failed_(std::move(failed)) {}

void RecordKeeper::begin() {
    record_.started = timeNow();
    // The time orders the files as the attempts began; the random part keeps two learners who
    // start in the same second on one shared folder apart, and O_EXCL makes sure of it.
    const std::string stamp =
        QDateTime::currentDateTime().toString("yyyyMMdd-HHmmss").toStdString();
    // Up to 16 names are tried. A clash (EEXIST) draws a new random part, while any other error
    // stops at once and leaves file_ empty, which write then reports through the folder's problem.
    for (int attempt = 0; attempt < 16 && file_.empty(); ++attempt) {
        const std::string name =
            folder_ + "/miv-result-" + stamp + "-" +
            QString::number(QRandomGenerator::system()->generate64(), 16).toStdString() + ".json";
        // O_EXCL makes creation fail if the name exists, so no two attempts share a file; it is
        // created empty and closed here, and its content comes from each write.
        const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd >= 0) {
            ::close(fd);
            file_ = name;
        } else if (errno != EEXIST) {
            break;
        }
    }
    // Written even when no file was named, so that the failure reaches FAILED at the start of the
    // attempt.
    write();
}

void RecordKeeper::testGraded(const Grading& grading) {
    // Gradings pile up one per check, while the counts and pairs below are replaced by those of
    // this latest grading.
    record_.gradings.push_back({timeNow(), grading.percent});
    record_.right = grading.right;
    record_.wrong = grading.wrong;
    record_.unformed = grading.unformed;
    record_.pairs.clear();
    for (const GradedPair& pair : grading.pairs) {
        record_.pairs.push_back({pair.leftText, pair.rightText, pair.correct});
    }
    write();
}

void RecordKeeper::end() {
    record_.finished = true;
    write();
}

// Each call stamps ended anew and rewrites the whole record. With no file named, the folder is
// examined to explain why, with a general message when it looks fine; a non-empty return from
// writeWhole counts as failure.
void RecordKeeper::write() {
    record_.ended = timeNow();
    std::string problem;
    if (file_.empty()) {
        problem = folderProblem(folder_);
        if (problem.empty()) {
            problem =
                tr("Your result cannot be saved in the results folder \"{1}\". You may take "
                   "the test; tell your teacher.",
                   {folder_});
        }
    } else if (!content_set::writeWhole(file_, recordText(record_)).empty()) {
        problem =
            tr("Your result cannot be saved in the results folder \"{1}\" (it may be full "
               "or read-only). You may take the test; tell your teacher.",
               {folder_});
    }
    // told_ keeps FAILED to one call however many writes fail, while later writes are still made.
    if (!problem.empty() && !told_) {
        told_ = true;
        if (failed_) {
            failed_(problem);
        }
    }
}

}  // namespace miv::results
