#pragma once

// The entry points of the two libraries the program loads only when a run needs them, so
// that the commands which draw nothing start on Qt Core alone:
// - the printouts library (Qt Gui): the application, the PDF files of --pdf and the
//   charts of --chart;
// - the windows library (Qt Widgets and Print Support): the container with its menu and
//   planners.
// Both are built from the same sources as the program, so the types passed are the same.

class PdfFile;
class QCoreApplication;
class QString;
class QTextStream;
struct ChartOptions;
struct ChartPoints;
struct StartOptions;

extern "C" {
// A QGuiApplication, for the fonts a PDF or a chart needs.
QCoreApplication* kestrovaPrintoutsApplication(int* argc, char** argv);
// A PDF printout into `path` (see makePdfFile).
PdfFile* kestrovaMakePdfFile(const QString* path, const QString* title);
// The chart of --chart as a PNG (see writeChart).
int kestrovaWriteChart(const ChartPoints* points, const ChartOptions* chart, QTextStream* err);

// Runs the container and its windows until the user ends the program; the exit code.
int kestrovaRunWindows(int* argc, char** argv, const StartOptions* options);
}
