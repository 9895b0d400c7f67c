#pragma once

#include <QDialog>
#include <functional>

#include "editsession.h"
#include "money.h"

struct PersonalSettings;
class EntryBox;
class QLabel;
class QPushButton;
class QRadioButton;

// Investments made during each Year: the amount at the end of one year of a fixed
// amount invested monthly, quarterly or semi-annually, and "&Insert" to hand it to
// `insert`, which makes it the annual amount of the savings window.
class YearSaveCalc : public QDialog {
    Q_OBJECT
public:
    YearSaveCalc(PersonalSettings& settings, std::function<void(Money)> insert,
                 QWidget* parent = nullptr);

    // The amount of each investment and the rate as the boxes stored them last.
    Money amount() const { return mAmount; }
    Money rate() const { return mRatePercent; }
    // The edit session of the two boxes.
    EditSession& editSession() { return mEdit; }
    // Every way of closing the dialog acts as "E&xit": the amount and the rate become 0.
    void done(int result) override;

private:
    void storeAmount();
    void storeRate();
    void calcYearAmount();
    void insert();
    int periods() const;

    PersonalSettings& mSettings;
    EditSession mEdit;                     // of the two boxes
    std::function<void(Money)> mInserted;  // takes the amount Insert hands over
    Money mAmount;                         // the amount of each investment
    Money mRatePercent;                    // the annual rate, in percent
    Money mYearResult;                     // YearResult: the last amount at the end of the year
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
