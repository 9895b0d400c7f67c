#pragma once

#include <QString>
#include <QUndoStack>
#include <functional>
#include <memory>

// The undo history of one planner window's document. Each change is recorded after it was
// made, as the document's state before and after it (the documents are small, so whole
// copies are simpler and safer than inverse operations); undo and redo hand the planner
// one of those states to show as if it had been opened. The stack's clean state is the
// document's saved state: opening a file starts a new history, saving marks it clean.
class PlannerUndo {
public:
    PlannerUndo() = default;
    // The stack says it is clean as it goes, when its window is already half gone.
    ~PlannerUndo() { mStack.blockSignals(true); }
    PlannerUndo(const PlannerUndo&) = delete;
    PlannerUndo& operator=(const PlannerUndo&) = delete;

    QUndoStack& stack() { return mStack; }

    // Records a change already made, named `text` ("Add Record"). Nothing is recorded
    // when `before` equals `after`. Changes given the same `run` (0 or more) one after the
    // other are one change, undone at once: the keys typed into one cell, say.
    template <typename State>
    void record(const QString& text, State before, State after,
                std::function<void(const State&)> restore, int run = -1) {
        if (before == after) return;
        auto from = std::make_shared<const State>(std::move(before));
        auto to = std::make_shared<const State>(std::move(after));
        push(
            text, [from, restore] { restore(*from); }, [to, restore] { restore(*to); }, run);
    }
    // A file was opened (or the document started afresh): nothing before it can be undone.
    void opened() { mStack.clear(); }
    // The document was written: this is now its saved state.
    void saved() { mStack.setClean(); }

private:
    void push(const QString& text, std::function<void()> undo, std::function<void()> redo, int run);

    QUndoStack mStack;
    // While an undo or redo restores a state: a change the planner makes then is no new one.
    bool mRestoring = false;
};
