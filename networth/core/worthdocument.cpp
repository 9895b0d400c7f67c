#include "worthdocument.h"

#include <QFileInfo>

#include "worthcalculation.h"

void NetWorthDocument::edited() {
    mEdited = true;
    ++mVersion;
}

void NetWorthDocument::recalculate() {
    mStatement = calculateWorth(mStatement);
    ++mVersion;
}

void NetWorthDocument::calculate() {
    recalculate();
    // Calculating a statement nobody edited (one just opened, say) leaves nothing to save.
    if (mEdited) mChanged = true;
}

void NetWorthDocument::open(const NetWorthStatement& read, const QString& path) {
    mStatement = read;
    recalculate();
    setSavedAs(path);
}

void NetWorthDocument::setSavedAs(const QString& path) {
    mFilePath = path;
    mEdited = false;
    mChanged = false;
}

void NetWorthDocument::restore(const NetWorthStatement& statement) {
    mStatement = statement;
    recalculate();
}

void NetWorthDocument::setUnsaved(bool unsaved) {
    mEdited = unsaved;
    mChanged = unsaved;
}

QString NetWorthDocument::fileName() const { return QFileInfo(mFilePath).fileName(); }
