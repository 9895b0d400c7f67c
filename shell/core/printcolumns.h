#pragma once

#include <QString>
#include <vector>

#include "printer.h"

// One text of a printed line and the character position (from 0) where it starts.
struct ColumnText {
    int position = 0;
    QString text;
};

// A printed line as character positions, the same for every printer.
struct ColumnLine {
    std::vector<ColumnText> texts;  // the line's non-empty texts, left to right
    int width = 0;                  // characters the line takes, blanks of a last move included
};

// Places the texts of a line. A text after a move to column c starts at position c - 1.
// When the line has already reached that position it goes on where the line is, one
// blank further only when the line ends in a non-blank and the text starts with one:
// two figures never join, and a text with blanks of its own keeps its column.
ColumnLine placeColumnTexts(const PrintLine& items);
// The line as text: each text at its position, blanks between.
QString columnLineText(const ColumnLine& line);
