#pragma once

#include <QDialog>
#include <functional>

#include "money.h"
#include "sharedstate.h"

class EntryBox;
class QLabel;
class QPushButton;
class QRadioButton;

// Investments made during each Year: the amount at the end of one year of a fixed
// amount invested monthly, quarterly or semi-annually, and "&Insert" to make it the
// annual amount of the savings window (PlanInputs 2; `inserted` shows it there).
class YearSaveCalc : public QDialog {
    Q_OBJECT
public:
    YearSaveCalc(SharedState& state, std::function<void()> inserted, QWidget* parent = nullptr);

    // Every way of closing the dialog acts as "E&xit": PlanInputs 7 and 8 become 0.
    void done(int result) override;

private:
    void storeAmount();
    void storeRate();
    void calcYearAmount();
    void insert();
    int periods() const;

    SharedState& mState;
    std::function<void()> mInserted;
    Money mYearResult;  // YearResult: the last amount at the end of the year
    EntryBox* mDeposit;
    EntryBox* mRate;
    QLabel* mResult;
    QRadioButton* mMonthly;
    QRadioButton* mQuarterly;
    QRadioButton* mSemiannually;
    QPushButton* mExit;
    QPushButton* mInsert;
    QPushButton* mCalc;
};
