#pragma once

#include <QString>

#include "savefilechoice.h"

class PlannerDocument;
class PlannerWindow;

// The one open/save flow of the planner windows, over the planner's document. A planner
// window makes it by handing its document to PlannerWindow::useDocument(); its Open and
// Save buttons call open() and save(), and the base window's question before leaving,
// its closing, its caption and files named from outside go through it.
class PlannerFiles {
public:
    PlannerFiles(PlannerWindow& window, PlannerDocument& document);

    // Open File: question 3 first when work would be lost, then the file window offering
    // the document's file (or the name of the file of its kind last opened or saved while
    // the container ran), then the file read.
    void open();
    // Opens `path`, named from outside the program, as if it had been chosen with Open;
    // false with the first fault in `reason` and no message (the caller shows message 13).
    bool openNamed(const QString& path, QString* reason);
    // Save File (Choose), or saving before the work is left (OwnFile: straight to the
    // window's own file when it has one). Refused with the document's message when there
    // is nothing to save or the name holds a wildcard, with message 40 when writing failed;
    // true when the file was written.
    bool save(SaveTarget target = SaveTarget::Choose);
    // The document was let go (Exit, closing): a new window of its kind offers no name.
    void letGo();

    const PlannerDocument& document() const { return mDocument; }

private:
    // Reads `path` into the document unless the user keeps it from a file another copy
    // has open; a read that went through makes it the window's own file.
    bool openPath(const QString& path, QString* reason);
    // The document was read from or written to `path`: it is the window's own file now,
    // the name its kind offers next, and a recent file.
    void used(const QString& path);
    // The name of the document's kind the container keeps for the windows of that kind.
    QString& lastFileName() const;
    // What the file window offers: the document's file, or else that name.
    QString offeredFile() const;

    PlannerWindow& mWindow;
    PlannerDocument& mDocument;
};
