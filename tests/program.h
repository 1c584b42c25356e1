#pragma once
// The program as main() runs it, inside a test: the same start-up and application object, with a
// hook into its event loop. For a test's one source file.
#include <QByteArray>
#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <functional>
#include <vector>

#include "app/scrivlet.h"

// Runs once the program has made its application object; empty for nothing.
inline std::function<void()> whenStarted;

static void runWhenStarted() {
    if (whenStarted) {
        QTimer::singleShot(0, whenStarted);
    }
}
Q_COREAPP_STARTUP_FUNCTION(runWhenStarted)

// The program's exit status, run on the files of folder with these arguments.
inline int runProgram(const QString& folder, const QStringList& arguments = {}) {
    QList<QByteArray> bytes{"scrivlet"};
    for (const QString& argument : arguments) {
        bytes << argument.toLocal8Bit();
    }
    std::vector<char*> argv;
    for (QByteArray& b : bytes) {
        argv.push_back(b.data());
    }
    argv.push_back(nullptr);
    return runScrivlet(int(bytes.size()), argv.data(), folder.toStdString());
}
