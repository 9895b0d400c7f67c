/*
 * Asks for a record number in a modal box and returns it as an int. The request picks the
 * question, the placement and the preset; askRecordNumber runs the dialog and then reads its
 * answer through number().
 */
#include "inrecnum.h"

#include "modal.h"

namespace {

QString questionFor(const RecordNumberRequest& request) {
    return request.deleting ? QStringLiteral(" Type in record number  to delete ")
                            : QStringLiteral(" Type in record number  to change ");
}

DialogKind placementFor(const RecordNumberRequest& request) {
    return request.expense ? DialogKind::RecordNumberExpense : DialogKind::RecordNumberIncome;
}

}  // namespace

std::optional<int> askRecordNumber(const RecordNumberRequest& request) {
    InRecNum dialog(request, placementContainer());
    showModal(dialog);
    return dialog.number();
}

InRecNum::InRecNum(const RecordNumberRequest& request, QWidget* parent)
    : NumberInputDialog(questionFor(request), placementFor(request), request.preset, parent) {
    setObjectName(QStringLiteral("InRecNum"));
}

std::optional<int> InRecNum::number() const {
    const std::optional<QString> digits = typed();
    if (!digits) return std::nullopt;
    // The box takes digits only, at most twelve of them, so the value fits 64 bits.
    const qlonglong value = digits->toLongLong();
    // Limited before the cast: 40000 gives 32767, while 4294967297 cast first would wrap round to
    // 1.
    return static_cast<int>(value > kMaxRecordNumber ? kMaxRecordNumber : value);
}
