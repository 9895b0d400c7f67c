#pragma once

#include "printer.h"
#include "sharedstate.h"

// Starts a page of a printout: one empty line, then the font from
// PrinterFontChoice; sets PageLen (58 for "Courier New" 11 point, else 53).
void PrintFontSetup(SharedState& state, Printer& printer);
// Ends the printout: a new page, then the end of the document.
bool PrintEnd(Printer& printer);
