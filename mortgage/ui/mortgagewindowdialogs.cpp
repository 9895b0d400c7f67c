/*
 * Opens the dialogs that edit the plan, and keeps and compares two sets of results. An editing
 * dialog works directly on mPlan, and noteChange() follows once it has closed, so everything done
 * in it becomes one undo step. Keeping and comparing only read the plan and need a schedule.
 */
#include <QPushButton>

#include "messages.h"
#include "modal.h"
#include "mortcompareplans.h"
#include "mortdateinput.h"
#include "mortgagewindow.h"
#include "mortirftable.h"
#include "mortprepay.h"
#include "mortrenewals.h"
#include "windowcontrols.h"

// The window's dialogs: each works on the plan, and the change it made is recorded.

void MortgageWindow::viewDates() {
    clearResults();
    // The caption names what a click will show, so kViewDates here means that payment numbers are
    // showing now.
    if (mDateNumber->text() == kViewDates) {
        setCaption(mDateNumber, kViewNumbers);
        mPlan.setShowDates(true);
        MortDateInput dialog(mPlan, this);
        showModal(dialog);
    } else {
        setCaption(mDateNumber, kViewDates);
        mPlan.setShowDates(false);
    }
    editSession().end();
    noteChange(QStringLiteral("First Payment Date"));
}

void MortgageWindow::additionalPayments() {
    clearResults();
    editSession().end();
    MortPrePay dialog(mPlan, this);
    showModal(dialog);
    noteChange(QStringLiteral("Additional Payments"));
}

void MortgageWindow::renewals() {
    clearResults();
    editSession().end();
    MortRenewals dialog(mPlan, this);
    showModal(dialog);
    noteChange(QStringLiteral("Renewals"));
}

void MortgageWindow::keepPlanA() {
    if (!mPlan.hasSchedule()) {
        report(kMsgNoRecords);
        return;
    }
    // Keeps the figures of this moment, so the plan can be edited and calculated again before the
    // comparison. Keeping again replaces them.
    mPlanA = planFigures(mPlan, QStringLiteral("Plan A"));
}

void MortgageWindow::comparePlans() {
    // The second test also guards the dereference of mPlanA below, which is empty until a plan has
    // been kept.
    if (!mPlan.hasSchedule() || !mPlanA) {
        report(kMsgNoRecords);
        return;
    }
    MortComparePlans dialog(mSettings.currencySymbol, *mPlanA,
                            planFigures(mPlan, QStringLiteral("Current plan")), this);
    showModal(dialog);
}

void MortgageWindow::daysInYear() {
    MortIrfTable dialog(mPlan, this);
    showModal(dialog);
    noteChange(QStringLiteral("Days in Year"));
}
