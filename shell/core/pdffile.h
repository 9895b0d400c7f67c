#pragma once

#include <QString>
#include <memory>

#include "printer.h"
#include "safefilewriter.h"

// A printout into a PDF file, as the commands of the command line see it. The PDF
// itself is drawn with Qt Gui, which the commands without --pdf never load, so the
// program hands the commands a maker of these instead of the printer itself.
class PdfFile : public Printer {
public:
    // What writing the file gave (not ok before endDoc).
    virtual const WriteOutcome& writeOutcome() const = 0;
};

using PdfFileMaker = std::unique_ptr<PdfFile> (*)(const QString& path, const QString& title);

// The program installs the maker; without one, every PDF fails to be written with the
// reason that PDF printouts are not part of this build.
void setPdfFileMaker(PdfFileMaker maker);
std::unique_ptr<PdfFile> makePdfFile(const QString& path, const QString& title);
