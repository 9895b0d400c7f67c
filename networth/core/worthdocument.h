#pragma once

#include <QString>

#include "plannerdocument.h"
#include "worthsheet.h"

// The net worth statement the window owns: the two sheets, the file they were read from or
// saved to, and whether they differ from it. Every edit goes through it; version() grows
// with each change of the sheets, so a view can tell whether what it shows is current.
class NetWorthDocument : public PlannerDocument {
public:
    const NetWorthStatement& statement() const { return mStatement; }
    // A sheet to type into; the caller reports a real change with edited().
    WorthSheet& sheetToEdit(WorthSide side) { return mStatement.sheet(side); }
    // The sheets differ from the file (or from the empty statement) since a key changed them.
    void edited();

    // The sheets compacted and totalled (Insert Blank Line, an opened file): no edit.
    void recalculate();
    // Calculate: the sheets calculated; an edited statement counts as changed from now on,
    // so that Exit asks about it.
    void calculate();

    // A statement read from `path` in place of this one: calculated, nothing unsaved.
    void open(const NetWorthStatement& read, const QString& path);
    // The statement was written to `path`: nothing unsaved.
    void setSavedAs(const QString& path);
    // An earlier or later statement put back by undo or redo, calculated as an opened one.
    void restore(const NetWorthStatement& statement);
    // Whether the statement is its file, as its undo history says once an undo or redo
    // reached (or left) the state last saved.
    void setSaved(bool saved) override;

    // True once a key changed the sheets since the last open or save.
    bool isEdited() const { return mEdited; }
    // True once an edited statement was calculated since the last open or save.
    bool isChanged() const { return mChanged; }
    const QString& filePath() const override { return mFilePath; }
    int version() const { return mVersion; }

    // Kept in net worth (.NWS) files: unsaved work is a statement edited or calculated
    // since the last open or save that has a named row; an empty statement has nothing to
    // save (message 15).
    int fileKind() const override;
    bool hasUnsavedWork() const override;
    int saveRefusal() const override;
    int badNameMessage() const override;
    // The sheets of the file, calculated (open()).
    bool readFile(const QString& path, QString* reason) override;
    WriteOutcome saveFile(const QString& path) override;

private:
    NetWorthStatement mStatement;
    QString mFilePath;
    bool mEdited = false;
    bool mChanged = false;
    int mVersion = 0;
};
