/*
 * Runs opening and saving for a planner window, between the file choice, the document that reads
 * and writes, and the window that shows it. Both ways of opening meet in openPath(), and a read or
 * write that worked goes through used(), which records the file. The last name lives in the host
 * and the window's own file in the window, so nothing is stored here.
 */
#include "plannerfiles.h"

#include <QFileInfo>

#include "filedir.h"
#include "filekinds.h"
#include "filememory.h"
#include "messagebox.h"
#include "messages.h"
#include "plannerdocument.h"
#include "plannerwindow.h"
#include "waitcursor.h"

PlannerFiles::PlannerFiles(PlannerWindow& window, PlannerDocument& document)
    : mWindow(window), mDocument(document) {}

// Returns a reference into the host's store, so used() and letGo() change the name by assigning
// through it.
QString& PlannerFiles::lastFileName() const {
    return mWindow.mHost.lastFileNames().of(mDocument.fileKind());
}

QString PlannerFiles::offeredFile() const {
    const QString& own = mDocument.filePath();
    return own.isEmpty() ? lastFileName() : own;
}

void PlannerFiles::open() {
    if (!mWindow.readyToLeave()) return;
    const std::optional<QString> path = chooseFile(mDocument.fileKind(), false, offeredFile());
    mWindow.activateWindow();
    if (!path) return;
    QString reason;
    if (!openPath(*path, &reason)) {
        showReadFailure(*path, reason);
        mWindow.openFailed();
    }
}

bool PlannerFiles::openNamed(const QString& path, QString* reason) {
    // Remembered before the read, so it stays remembered even if the read fails.
    rememberChosenFile(path);
    return openPath(path, reason);
}

bool PlannerFiles::openPath(const QString& path, QString* reason) {
    if (!mWindow.mayOpenFile(path)) return true;  // not opened, as the user chose: nothing to say
    bool read = false;
    {
        // The block ends the life of the wait cursor with the read, before the document is shown
        // or a fault reported.
        const WaitCursor busy;
        read = mDocument.readFile(path, reason);
    }
    // A failed read stops here, leaving the last name and the window's own file as they were.
    if (!read) return false;
    used(path);
    mWindow.showOpenedDocument();
    // What was let go to open it, and what showing it took, can no longer be undone.
    mWindow.undo().opened();
    mWindow.refreshCaption();
    return true;
}

bool PlannerFiles::save(SaveTarget target) {
    if (const int refusal = mDocument.saveRefusal(); refusal != 0) {
        mWindow.report(refusal);
        return false;
    }
    const int kind = mDocument.fileKind();
    const std::optional<QString> path =
        chooseSaveFile(kind, lastFileName(), mWindow.mOwnFile, target);
    mWindow.activateWindow();
    if (!path) return false;
    const QString name = QFileInfo(*path).fileName();
    if (isBadSaveName(name)) {
        mWindow.report(mDocument.badNameMessage(), name);
        return false;
    }
    if (const WriteOutcome outcome = mDocument.saveFile(*path); !outcome.ok) {
        reportSaveFailure(*path, outcome);
        return false;
    }
    // Reached only after a successful write, so a refused, cancelled or failed save does not mark
    // the work as saved.
    mWindow.undo().saved();
    used(*path);
    mWindow.refreshCaption();
    return true;
}

void PlannerFiles::used(const QString& path) {
    // Only the bare name is kept for the next offer: "/plans/home.dat" leaves "home.dat". The
    // window and the signal get the whole path.
    lastFileName() = QFileInfo(path).fileName();
    mWindow.mOwnFile = path;  // watched on disk and locked while shown
    Q_EMIT mWindow.fileUsed(path);
}

void PlannerFiles::letGo() { lastFileName().clear(); }
