#pragma once

#include <QString>

// The Quick Help text of the budget window: fifteen paragraphs, each followed by a blank
// line (two CR LF pairs), then 25 blanks and "End".
QString budgetHelpText();
