#pragma once

#include <QFileInfo>
#include <QString>

#include "safefilewriter.h"

// A planner's document as the planners' one open/save flow (PlannerFiles) works with it:
// the kind of file it is kept in, the file it came from, whether leaving it would lose
// work, and how a file becomes the document and the document a file. The document stays
// the planner's own value; its window hands the flow a reference to it.
class PlannerDocument {
public:
    virtual ~PlannerDocument() = default;

    // The kind of file (filekinds.h) the file windows offer for it.
    virtual int fileKind() const = 0;
    // The file it was read from or last saved to; empty for none.
    virtual const QString& filePath() const = 0;
    // The name of that file without its folder.
    QString fileName() const { return QFileInfo(filePath()).fileName(); }
    // True when leaving it now would lose work: question 3 is asked first.
    virtual bool hasUnsavedWork() const = 0;
    // Undo or redo reached (true) or left (false) the state last opened or saved. A
    // document that tells its saved state from its contents ignores it.
    virtual void setSaved(bool /*saved*/) {}
    // 0 when there is something to save; otherwise the message that refuses the save.
    virtual int saveRefusal() const = 0;
    // The message that refuses a name holding "*" or "?" (message 14 names the file).
    virtual int badNameMessage() const = 0;

    // Reads `path` whole into a new value and only then puts it in place of this one, as
    // the file holds it, with nothing unsaved. A file that cannot be read, or is not of
    // this kind, changes nothing: false with the first fault found in `reason`.
    virtual bool readFile(const QString& path, QString* reason) = 0;
    // Writes the document to `path` through the safe writer; once that went through, the
    // document is what `path` holds (its file, nothing unsaved).
    virtual WriteOutcome saveFile(const QString& path) = 0;

protected:
    PlannerDocument() = default;
    PlannerDocument(const PlannerDocument&) = default;
    PlannerDocument& operator=(const PlannerDocument&) = default;
};
