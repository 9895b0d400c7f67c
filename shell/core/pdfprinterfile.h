#pragma once

#include "pdffile.h"

// The commands' PDF file drawn by the PDF printer (Qt Gui); the maker to install.
std::unique_ptr<PdfFile> makePdfPrinterFile(const QString& path, const QString& title);
