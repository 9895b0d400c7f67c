#pragma once

#include <QString>
#include <vector>

// One entry of the savings window's Quick Help text and the line breaks after it.
struct HelpEntry {
    QString text;
    int breaks;
};

// The Quick Help text of the savings window: a short guide, the five worked examples
// (their six figures facing the six entry boxes) and hints, with `symbol` the
// currency symbol.
std::vector<HelpEntry> savingsHelpEntries(const QString& symbol);
// The entries joined, each followed by its line breaks (CR LF).
QString savingsHelpText(const QString& symbol);
