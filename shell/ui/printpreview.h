#pragma once

#include <QString>
#include <functional>

#include "printer.h"

// Shows the printout `jobName` in the print preview window: `print` writes it on the
// Printer it is given, once for every time the preview draws its pages again. The
// preview's own Print button sends it to the printer chosen there.
void previewPrintout(const QString& jobName, const std::function<void(Printer&)>& print);
