/*
 * Lays out a printed line in two steps: column moves and texts become character positions, then
 * the positions become one string padded with blanks.
 */
#include "printcolumns.h"

#include <algorithm>

ColumnLine placeColumnTexts(const PrintLine& items) {
    ColumnLine line;
    bool endsInBlank = true;  // an empty line has nothing to join
    bool reached = false;     // the last move was to a column the line had already reached
    for (const PrintItem& item : items) {
        if (item.isColumn) {
            const int position = item.columnNumber - 1;
            reached = line.width >= position;
            line.width = std::max(line.width, position);
            // The gap counts as a blank: after "A", moves to column 10 and then back to 5 leave
            // the next text at position 9, with no further blank.
            if (!reached) endsInBlank = true;
            continue;
        }
        const QString& text = item.textValue;
        if (text.isEmpty()) continue;
        // After "abc" a move to column 2 is already reached, so "de" starts at 4 but " de" at 3.
        if (reached && !endsInBlank && text.front() != u' ') ++line.width;
        reached = false;
        line.texts.push_back({line.width, text});
        line.width += static_cast<int>(text.size());
        endsInBlank = text.back() == u' ';
    }
    return line;
}

QString columnLineText(const ColumnLine& line) {
    QString text;
    text.reserve(line.width);
    for (const ColumnText& t : line.texts) {
        // Never negative, as the width only grows while texts are placed.
        text += QString(t.position - text.size(), u' ');
        text += t.text;
    }
    text += QString(line.width - text.size(), u' ');
    return text;
}
