#include "worthdocument.h"

#include "filekinds.h"
#include "messages.h"
#include "worthcalculation.h"
#include "worthfile.h"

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

void NetWorthDocument::setSaved(bool saved) {
    mEdited = !saved;
    mChanged = !saved;
}

int NetWorthDocument::fileKind() const { return kFileKindNetWorth; }

bool NetWorthDocument::hasUnsavedWork() const {
    // A statement is only ever changed once it was edited.
    return mEdited && mStatement.hasNamedRow();
}

int NetWorthDocument::saveRefusal() const {
    const bool empty = mStatement.assets.count == 0 && mStatement.liabilities.count == 0;
    return empty ? kMsgNoRecords : 0;
}

int NetWorthDocument::badNameMessage() const { return kMsgBadNetWorthName; }

bool NetWorthDocument::readFile(const QString& path, QString* reason) {
    // The whole file is read and checked before the statement in memory is replaced.
    const WorthFileRead read = readWorthFile(path);
    if (!read.statement) {
        if (reason != nullptr) *reason = read.reason;
        return false;
    }
    open(*read.statement, path);
    return true;
}

WriteOutcome NetWorthDocument::saveFile(const QString& path) {
    const WriteOutcome outcome = writeWorthFile(path, mStatement);
    if (outcome.ok) setSavedAs(path);
    return outcome;
}
