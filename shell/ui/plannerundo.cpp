#include "plannerundo.h"

#include <QUndoCommand>
#include <utility>

namespace {

// One recorded change. The change was made before it was pushed, so the push's own redo
// does nothing.
class SnapshotCommand : public QUndoCommand {
public:
    SnapshotCommand(const QString& text, std::function<void()> undo, std::function<void()> redo,
                    int run, bool& restoring)
        : QUndoCommand(text),
          mUndo(std::move(undo)),
          mRedo(std::move(redo)),
          mRun(run),
          mRestoring(restoring) {}

    int id() const override { return mRun; }
    // The later change of the same run: its state after is now this one's.
    bool mergeWith(const QUndoCommand* other) override {
        mRedo = static_cast<const SnapshotCommand*>(other)->mRedo;
        return true;
    }

    void undo() override { run(mUndo); }
    void redo() override {
        if (mPushed) run(mRedo);
        mPushed = true;
    }

private:
    void run(const std::function<void()>& restore) {
        const bool was = std::exchange(mRestoring, true);
        restore();
        mRestoring = was;
    }

    std::function<void()> mUndo;
    std::function<void()> mRedo;
    int mRun;
    bool& mRestoring;
    bool mPushed = false;
};

}  // namespace

void PlannerUndo::push(const QString& text, std::function<void()> undo, std::function<void()> redo,
                       int run) {
    if (mRestoring) return;
    mStack.push(new SnapshotCommand(text, std::move(undo), std::move(redo), run, mRestoring));
}
