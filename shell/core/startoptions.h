#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// What the command line asks of a start with windows (no command).
struct StartOptions {
    enum class Request { Run, Help, Version, Refused };
    Request request = Request::Run;
    QString home;                // --home DIR: the folder of the settings file
    QString file;                // FILE: a data file to open in its planner, as given
    bool quitAfterShow = false;  // ends once the menu, or FILE's planner, is painted (benchmarks)
    std::optional<double> zoom;  // --zoom F: the zoom factor of this run, from 1 to 3
    QString error;               // with Refused: what is wrong, one line without the program name
};

// Reads the arguments after the program's name. A FILE is an argument that is not an
// option and whose name ends in .BGT, .NWS, .UMD or .ULD (any letter case); anything
// else that is not an option is an unknown command.
StartOptions readStartOptions(const QStringList& args);
