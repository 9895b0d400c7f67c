#include <QCloseEvent>
#include <QComboBox>
#include <QFileInfo>
#include <QPushButton>
#include <QRadioButton>

#include "entrybox.h"
#include "filedir.h"
#include "filekinds.h"
#include "messages.h"
#include "mortgagetexts.h"
#include "mortgagewindow.h"
#include "readfailure.h"
#include "savefilechoice.h"
#include "windowcontrols.h"

// Open, Save and leaving the window with work not kept in a file.

int MortgageWindow::fileKind() const { return mPlan.isLoan() ? kFileKindLoan : kFileKindMortgage; }

QString& MortgageWindow::lastFileName() { return mHost.lastFileNames().of(fileKind()); }

void MortgageWindow::openFile() {
    if (!readyToLeave()) return;
    if (chooseFile(mState, fileKind(), false, mOwnFile.isEmpty() ? lastFileName() : mOwnFile)) {
        const QString path = mState.ChosenPath + mState.ChosenFileName;
        QString reason;
        if (!openPath(path, &reason)) {
            showMessage(kMsgFileNotFound, readFailureLine(path, reason));
            lastFileName().clear();
        }
    }
    activateWindow();
    mState.FileKind = 0;
}

bool MortgageWindow::openNamedFile(const QString& path, QString* reason) {
    setChosenFile(mState, path);
    if (!openPath(path, reason)) return false;
    mState.FileKind = 0;
    return true;
}

bool MortgageWindow::openPath(const QString& path, QString* reason) {
    if (!mayOpenFile(path)) return true;  // not opened, as the user chose: nothing to say
    // The whole file is read and checked before anything of the window changes.
    const MortgageFileRead read = readMortgageFile(path, mPlan.mode());
    if (!read.record) {
        if (reason != nullptr) *reason = read.reason;
        return false;
    }
    showRecord(*read.record);
    lastFileName() = QFileInfo(path).fileName();
    mOwnFile = path;
    Q_EMIT fileUsed(path);
    calculate();
    keepWork();
    undo().opened();
    mUndoBase = snapshot();
    return true;
}

void MortgageWindow::showRecord(const MortgageFileRecord& record) {
    mPlan.setRecord(record);
    mInPrincipal->setText(principalBoxText(mPlan, mState.settings.currencySymbol));
    mRateBox->setText(rateBoxText(mPlan));
    mTermBox->setText(termBoxText(mPlan));
    mComperiod->setCurrentText(record.compounding);
    mFreqPmt->setCurrentText(record.frequency);
    setCaption(mDateNumber, mPlan.showDates() ? kViewNumbers : kViewDates);
    (mPlan.everyPayment() ? mOption1 : mOption2)->setChecked(true);
    clearResults();
    editSession().end();
}

bool MortgageWindow::saveFile(SaveTarget target) {
    if (!resultsOrRefuse(kMsgNoRecords)) return false;
    const int kind = fileKind();
    bool saved = false;
    if (chooseSaveFile(mState, kind, lastFileName(), mOwnFile, target)) {
        const int failureMessage = kind == kFileKindLoan ? kMsgBadLoanName : kMsgBadMortgageName;
        const QString path = mState.ChosenPath + mState.ChosenFileName;
        const MortgageFileRecord record = mPlan.record();
        if (isBadSaveName(mState.ChosenFileName)) {
            report(failureMessage);
        } else if (const WriteOutcome outcome = writeMortgageFile(path, record); !outcome.ok) {
            reportSaveFailure(mState, path, outcome);
        } else {
            lastFileName() = mState.ChosenFileName;
            mOwnFile = path;
            Q_EMIT fileUsed(path);
            keepWork();
            undo().saved();
            saved = true;
        }
    }
    activateWindow();
    mState.FileKind = 0;
    return saved;
}

QString MortgageWindow::unsavedWorkName() const {
    return mPlan.isLoan() ? QStringLiteral("The loan table") : QStringLiteral("The mortgage table");
}

void MortgageWindow::releaseTables() {
    mLeft = true;
    undo().opened();
    PlannerWindow::releaseTables();
    mPlan.releaseSchedule();
    editSession().end();
}

void MortgageWindow::keepWork() {
    mPlan.setSavedAs(mOwnFile);
    refreshCaption();
}

QString MortgageWindow::captionFileName() const { return QFileInfo(mOwnFile).fileName(); }

bool MortgageWindow::hasUnsavedWork() const { return mPlan.hasSchedule() && !mPlan.isSaved(); }

bool MortgageWindow::readyToLeave() { return !hasUnsavedWork() || letUnsavedWorkGo(); }

void MortgageWindow::closeEvent(QCloseEvent* event) {
    if (!mLeft && !readyToLeave()) {
        event->ignore();
        return;
    }
    PlannerWindow::closeEvent(event);
}
