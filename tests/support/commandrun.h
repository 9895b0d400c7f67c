#pragma once

#include <QString>
#include <QStringList>
#include <QTextStream>

// What a command of the command line gave: its exit code and what it wrote.
struct CommandRun {
    int exitCode = -1;
    QString out;
    QString err;
    QStringList outLines() const { return out.split(u'\n', Qt::SkipEmptyParts); }
};

using CommandFunction = int (*)(const QStringList& args, QTextStream& out, QTextStream& err);

// Runs `command` with `args` on two strings.
inline CommandRun runCommand(CommandFunction command, const QStringList& args) {
    CommandRun run;
    QTextStream out(&run.out);
    QTextStream err(&run.err);
    run.exitCode = command(args, out, err);
    out.flush();
    err.flush();
    return run;
}
