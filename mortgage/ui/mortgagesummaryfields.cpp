/*
 * Creates the row of result fields with their captions and fills or blanks them on request. The
 * object keeps bare pointers to the labels and holds no figures of its own. Captions and spoken
 * names are set up at construction; showModeCaptions changes the two that depend on the mode, and
 * show and clear touch the result texts alone.
 */
#include "mortgagesummaryfields.h"

#include <QLabel>
#include <utility>

#include "accessiblename.h"
#include "windowcontrols.h"

namespace {

// A result field under its caption; the field is read out by the caption.
std::pair<QLabel*, QLabel*> field(WindowControls& c, const char* labelName, const char* caption,
                                  int left, int width, const char* name, int fieldLeft,
                                  int fieldWidth) {
    // Returns the caption and the result label as a pair, so that a caller can drop the caption or
    // keep it for later changes. The spoken name is taken from the caption's text, which is why
    // the caption is created first.
    QLabel* label = c.label(caption, left, 0, width, 735, labelName);
    QLabel* result = c.resultField(name, fieldLeft, 450, fieldWidth, 240);
    nameResultField(result, label->text());
    return {label, result};
}

}  // namespace

MortgageSummaryFields::MortgageSummaryFields(WindowControls& c) {
    mInDays = field(c, "Label15", " Days in     year.", 0, 735, "InDays", 45, 645).second;
    mPeriodicR =
        field(c, "Label14", " Interest rate         factor.", 720, 1230, "PeriodicR", 765, 1140)
            .second;
    mNumPmtsYear = field(c, "Label9", " No. of payments        each year.", 1935, 1525,
                         "NumPmtsYear", 2070, 1260)
                       .second;
    // Both pointers are kept here and for Label8, since showModeCaptions rewrites these captions;
    // the other fields keep just the result label.
    std::tie(mLabel11, mEndMortYear) =
        field(c, "Label11", " No. of years to           final payment.", 3420, 1530, "EndMortYear",
              3555, 1260);
    mInMonthPI = field(c, "Label4", "  Principal+Interest          payment.", 4905, 1650,
                       "InMonthPI", 5040, 1410)
                     .second;
    std::tie(mLabel8, mAllPayments) = field(c, "Label8", " Total paid over life    of mortgage.",
                                            6525, 1500, "AllPayments", 6615, 1350);
    mTotSavd =
        field(c, "Label5", " Total interest            savings.", 8010, 1455, "TotSavd", 8055, 1320)
            .second;
}

void MortgageSummaryFields::showModeCaptions(const MortgageModeTexts& mode) {
    for (const auto& [label, caption] : {std::pair{mLabel8, mode.totalPaidCaption},
                                         std::pair{mLabel11, mode.finalPaymentCaption}}) {
        label->setText(caption);
        label->setAccessibleName(spokenCaption(caption));
    }
    // The result fields got their spoken names from the old captions, so they are renamed too;
    // otherwise a screen reader would announce the previous mode.
    nameResultField(mAllPayments, mode.totalPaidCaption);
    nameResultField(mEndMortYear, mode.finalPaymentCaption);
}

// A false flag leaves its group's earlier texts standing rather than blanking them; call clear
// first when old results must not remain.
void MortgageSummaryFields::show(const MortgageSummaryTexts& texts, bool rates, bool payment,
                                 bool schedule) {
    if (rates) {
        mInDays->setText(texts.InDays);
        mPeriodicR->setText(texts.PeriodicR);
    }
    if (payment) {
        mNumPmtsYear->setText(texts.NumPmtsYear);
        mInMonthPI->setText(texts.InMonthPI);
    }
    if (schedule) {
        mEndMortYear->setText(texts.EndMortYear);
        mAllPayments->setText(texts.AllPayments);
        mTotSavd->setText(texts.TotSavd);
    }
}

void MortgageSummaryFields::clear() {
    // Empties the results and leaves the captions in place.
    for (QLabel* field :
         {mInDays, mPeriodicR, mNumPmtsYear, mEndMortYear, mInMonthPI, mTotSavd, mAllPayments}) {
        field->clear();
    }
}
