/*
 * Asks for a record number and passes the answer back in RecNum of the shared state. RecNumDelete
 * and RecNumList choose the question and the place, so they must be set before askRecordNumber()
 * is called.
 */
#include "inrecnum.h"

#include "modal.h"

namespace {

QString questionFor(const SharedState& state) {
    return state.RecNumDelete == 1 ? QStringLiteral(" Type in record number  to delete ")
                                   : QStringLiteral(" Type in record number  to change ");
}

DialogKind placementFor(const SharedState& state) {
    return state.RecNumList == 2 ? DialogKind::RecordNumberExpense : DialogKind::RecordNumberIncome;
}

}  // namespace

int askRecordNumber(SharedState& state) {
    InRecNum dialog(state, placementContainer());
    showModal(dialog);
    return state.RecNum;
}

InRecNum::InRecNum(SharedState& state, QWidget* parent)
    : NumberInputDialog(state, questionFor(state), placementFor(state), parent) {
    setObjectName(QStringLiteral("InRecNum"));
    // Both choices are used up once the base class is built, so the next request starts from the
    // defaults.
    state.RecNumDelete = 0;
    state.RecNumList = 0;
    answerWith(false);
}

void InRecNum::answerWith(bool accepted) {
    if (!accepted) {
        mState.RecNum = 0;
        return;
    }
    // The box takes digits only, at most twelve of them, so the value fits 64 bits.
    const qlonglong value = answer().toLongLong();
    // Compared in 64 bits before narrowing: 40000 becomes 32767, and an empty answer becomes 0.
    mState.RecNum = static_cast<int>(value > kMaxRecordNumber ? kMaxRecordNumber : value);
}
