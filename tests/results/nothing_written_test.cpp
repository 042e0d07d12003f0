// SPDX-License-Identifier: GPL-3.0-or-later
// Started without --results (and no results folder configured), the program writes no file: under
// strace, no open asks for writing or creating, from the start until the test shows its window.
#include <gtest/gtest.h>
#include <signal.h>

#include <cstdio>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace miv::results {
namespace {

TEST(NothingWritten, WithoutResultsNoFileIsOpenedForWriting) {
    const QString strace = QStandardPaths::findExecutable(QStringLiteral("strace"));
    if (strace.isEmpty()) {
        GTEST_SKIP() << "strace is not installed (scripts/prepare.sh installs it)";
    }
    QTemporaryDir home;
    const QString log = home.filePath(QStringLiteral("strace.log"));
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), home.path());
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    environment.insert(QStringLiteral("XDG_CONFIG_DIRS"), home.filePath(QStringLiteral("etc")));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("QT_ACCESSIBILITY"), QStringLiteral("1"));
    program.setProcessEnvironment(environment);
    const QString trees = QStringLiteral(MIV_TEST_FILES_DIR "/trees.miv");
    program.start(strace, {QStringLiteral("-f"), QStringLiteral("-e"),
                           QStringLiteral("trace=openat,open,creat"), QStringLiteral("-o"), log,
                           QStringLiteral(MIV_PROGRAM), trees});
    ASSERT_TRUE(program.waitForStarted());
    // The player has read the test and drawn its window once it has opened the window's font:
    // wait for that (or for the program to end), then end it.
    const auto logText = [&log] {
        QFile file(log);
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    };
    QString text;
    for (int turn = 0; turn < 600 && program.state() == QProcess::Running; ++turn) {
        text = logText();
        if (text.contains(QStringLiteral("trees.miv")) &&
            text.contains(QRegularExpression(QStringLiteral("\\.(ttf|otf|pfb)\"")))) {
            break;
        }
        QTest::qWait(100);
    }
    // The traced program's own number opens each line of the log: end it, and strace ends after.
    const QString first = text.left(text.indexOf(' '));
    bool isNumber = false;
    const qint64 traced = first.toLongLong(&isNumber);
    if (isNumber && traced > 0) {
        ::kill(static_cast<pid_t>(traced), SIGTERM);
    }
    if (!program.waitForFinished(60000)) {
        program.kill();
        program.waitForFinished();
    }
    text = logText();
    if (qEnvironmentVariableIsSet("MIV_SHOW_TRACE")) {
        std::fputs(text.toStdString().c_str(), stderr);
    }
    ASSERT_TRUE(text.contains(QStringLiteral("trees.miv"))) << "the test was never opened";
    for (const QString& line : text.split('\n')) {
        const bool writes =
            line.contains(QStringLiteral("O_WRONLY")) || line.contains(QStringLiteral("O_RDWR")) ||
            line.contains(QStringLiteral("O_CREAT")) || line.contains(QStringLiteral("creat("));
        // The terminal and the null device are no files.
        const bool device = line.contains(QStringLiteral("\"/dev/"));
        // fontconfig brings its cache of the installed fonts up to date after fonts were added or
        // removed: the font library's own cache, which any Qt program refreshes alike.
        const bool fontCache = line.contains(QStringLiteral("/fontconfig/"));
        EXPECT_FALSE(writes && !device && !fontCache && !line.contains(QStringLiteral("= -1")))
            << line.toStdString();
    }
    EXPECT_TRUE(QDir(home.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries) ==
                QStringList{QStringLiteral("strace.log")})
        << "files appeared in the home folder";
}

}  // namespace
}  // namespace miv::results
