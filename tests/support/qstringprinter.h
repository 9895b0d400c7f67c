#pragma once

#include <QString>
#include <ostream>

// Shows a QString in a failure message as its text in quotes, blanks and all, rather than
// as the bytes of the object.
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}
