/*
 * Runs the line-number prompt modally and hands back its digits; the dialog lives on the stack, so
 * they are read before it goes.
 */
#include "fundcurvalinput.h"

#include "modal.h"

std::optional<QString> askLineNumber(int preset) {
    FundCurValInput dialog(preset, placementContainer());
    showModal(dialog);
    return dialog.lineNumber();
}

FundCurValInput::FundCurValInput(int preset, QWidget* parent)
    : NumberInputDialog(QStringLiteral(" Insert a blank line at            line number "),
                        DialogKind::LineNumber, preset, parent) {
    setObjectName(QStringLiteral("FundCurValInput"));
}
