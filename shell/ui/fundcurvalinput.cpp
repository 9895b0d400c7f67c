/*
 * Runs the line-number window modally and returns its answer through the shared InputValue, which
 * the constructor empties first so that an earlier answer cannot pass for a new one.
 */
#include "fundcurvalinput.h"

#include "modal.h"

QString askLineNumber(SharedState& state) {
    FundCurValInput dialog(state, placementContainer());
    showModal(dialog);
    return state.InputValue;
}

FundCurValInput::FundCurValInput(SharedState& state, QWidget* parent)
    : NumberInputDialog(state, QStringLiteral(" Insert a blank line at            line number "),
                        DialogKind::LineNumber, parent) {
    setObjectName(QStringLiteral("FundCurValInput"));
    answerWith(false);
}

void FundCurValInput::answerWith(bool accepted) {
    mState.InputValue = accepted ? answer() : QString();
}
