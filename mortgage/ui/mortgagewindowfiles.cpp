/*
 * Brings the controls into line with a plan replaced as a whole, by an opened file or by undo.
 * Both ways go through showPlan(), which leaves the results cleared, so a calculation can only
 * follow it.
 */
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>

#include "entrybox.h"
#include "mortgagetexts.h"
#include "mortgagewindow.h"
#include "windowcontrols.h"

// Showing a plan opened from a file or brought back by undo, and leaving the window.

void MortgageWindow::showOpenedDocument() {
    showPlan();
    calculate();
    // Makes the opened work the starting point for the next recorded change.
    mUndoBase = snapshot();
}

void MortgageWindow::showRecord(const MortgageFileRecord& record) {
    mPlan.setRecord(record);
    showPlan();
}

void MortgageWindow::showPlan() {
    mInPrincipal->setText(principalBoxText(mPlan, mSettings.currencySymbol));
    mRateBox->setText(rateBoxText(mPlan));
    mTermBox->setText(termBoxText(mPlan));
    mComperiod->setCurrentText(mPlan.compoundingText());
    mFreqPmt->setCurrentText(mPlan.frequencyText());
    setCaption(mDateNumber, mPlan.showDates() ? kViewNumbers : kViewDates);
    (mPlan.everyPayment() ? mOption1 : mOption2)->setChecked(true);
    // Needed even though the option handlers clear too: checking an option that is already checked
    // sends no signal.
    clearResults();
    editSession().end();
}

QString MortgageWindow::unsavedWorkName() const {
    return mPlan.isLoan() ? QStringLiteral("The loan table") : QStringLiteral("The mortgage table");
}

void MortgageWindow::releaseTables() {
    undo().opened();
    PlannerWindow::releaseTables();
    mPlan.releaseSchedule();
    editSession().end();
}
