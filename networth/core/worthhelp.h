#pragma once

#include <QString>

// The Quick Help text of the net worth window: a blank line, eight paragraphs each followed
// by a blank line, then two more line breaks and "End" far to the right. Lines end in CR LF.
QString worthHelpText();
