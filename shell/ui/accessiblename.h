#pragma once

#include <QString>

class QLabel;

// A caption as a screen reader reads it: without the "&" marker ("&&" reads as "&"),
// without blanks around it and with single blanks where the caption wraps.
QString spokenCaption(const QString& caption);

// Makes `field`, a read-only label showing a figure, a result field: a screen reader
// reads `caption` as its name and the figure shown as its value and description.
void nameResultField(QLabel* field, const QString& caption);
