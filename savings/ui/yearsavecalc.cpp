#include "yearsavecalc.h"

#include <QApplication>
#include <QButtonGroup>
#include <QClipboard>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "entrybox.h"
#include "messagebox.h"
#include "placement.h"
#include "savingscontrols.h"
#include "savingsdisplay.h"
#include "yearamount.h"

namespace {

constexpr size_t kRateIndex = 7;
constexpr size_t kAmountIndex = 8;
constexpr size_t kAnnualIndex = 2;

}  // namespace

YearSaveCalc::YearSaveCalc(SharedState& state, std::function<void()> inserted, QWidget* parent)
    : QDialog(parent), mState(state), mInserted(std::move(inserted)) {
    setObjectName(QStringLiteral("YearSaveCalc"));
    setWindowTitle(QStringLiteral("Investments made during each Year"));
    setFixedSize(twipsToPixels(5805), twipsToPixels(2025));
    fillBackground(this, kSavingsLightGrey);
    installPlacement(*this, DialogKind::YearSavings, mState);
    if (mState.PlanInputs.size() <= kAmountIndex) mState.PlanInputs.resize(kAmountIndex + 1);
    // The boxes start empty, so the figures behind them do too.
    mState.PlanInputs[kRateIndex] = Money();
    mState.PlanInputs[kAmountIndex] = Money();
    mState.EditStarted = 0;

    QLabel* depositLabel = addLabel(this, QStringLiteral(" Amount of each Investment"), "Label2",
                                    {90, 135, 2580, 315});
    QLabel* rateLabel = addLabel(this, QStringLiteral(" Annual Interest/Growth (%)"), "Label3",
                                 {90, 585, 2580, 315});
    QLabel* resultLabel =
        addLabel(this, QStringLiteral(" Amount at end of Year"), "Label4", {90, 1035, 2580, 315});
    addLabel(this, QStringLiteral("      Invested"), "Label1", {4140, 90, 1545, 1320});

    mDeposit = new EntryBox(mState, EntryKind::Amount, this);
    mDeposit->setObjectName(QStringLiteral("inDeposit"));
    mDeposit->setGeometry(twipsRect(2655, 135, 1320, 315));
    mDeposit->setAccessibleName(spokenCaption(depositLabel->text()));
    depositLabel->setBuddy(mDeposit);
    mRate = new EntryBox(mState, EntryKind::Amount, this);
    mRate->setObjectName(QStringLiteral("inRate"));
    mRate->setGeometry(twipsRect(2655, 585, 1320, 315));
    mRate->setAccessibleName(spokenCaption(rateLabel->text()));
    rateLabel->setBuddy(mRate);
    for (EntryBox* box : {mDeposit, mRate}) box->setAlignment(Qt::AlignRight);

    mResult = new QLabel(this);
    mResult->setObjectName(QStringLiteral("ResultAnt"));
    mResult->setGeometry(twipsRect(2655, 1035, 1320, 315));
    mResult->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    nameResultField(mResult, resultLabel->text());
    mResult->setFrameShape(QFrame::Panel);
    mResult->setFrameShadow(QFrame::Sunken);
    mResult->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    mResult->setFocusPolicy(Qt::StrongFocus);  // the keyboard reaches it as the mouse does
    fillBackground(mResult, QColor(0, 255, 0));

    auto option = [this](const QString& caption, const char* name, QRect twips) {
        auto* b = new QRadioButton(caption, this);
        b->setObjectName(QString::fromLatin1(name));
        b->setGeometry(rectFromTwips(twips));
        b->setAccessibleName(caption);
        // A narrow face, so "Semiannually" fits the button's width.
        QFont narrow = b->font();
        narrow.setPointSizeF(8.0);
        narrow.setStretch(QFont::Condensed);
        b->setFont(narrow);
        connect(b, &QRadioButton::clicked, this, &YearSaveCalc::calcYearAmount);
        return b;
    };
    mMonthly = option(QStringLiteral("Monthly"), "Option1", {4275, 360, 1230, 285});
    mQuarterly = option(QStringLiteral("Quarterly"), "Option2", {4275, 675, 1230, 285});
    mSemiannually = option(QStringLiteral("Semiannually"), "Option3", {4275, 990, 1230, 285});
    auto* group = new QButtonGroup(this);
    for (QRadioButton* b : {mMonthly, mQuarterly, mSemiannually}) group->addButton(b);
    mMonthly->setChecked(true);

    auto* strip = addLabel(this, QString(), "Label5", {15, 1530, 5750, 480});
    markDecoration(strip);
    fillBackground(strip, kSavingsLightGrey);

    auto button = [this](const QString& caption, const char* name, QRect twips) {
        return addButton(this, caption, name, twips);
    };
    mExit = button(QStringLiteral("E&xit"), "YExit", {180, 1575, 1215, 375});
    mInsert = button(QStringLiteral("&Insert"), "YInsert", {2115, 1575, 1365, 375});
    mCalc = button(QStringLiteral("&Calculate"), "YCalc", {4230, 1575, 1215, 375});
    connect(mCalc, &QPushButton::clicked, this, &YearSaveCalc::calcYearAmount);
    connect(mInsert, &QPushButton::clicked, this, &YearSaveCalc::insert);
    connect(mExit, &QPushButton::clicked, this, &QDialog::accept);

    connect(mDeposit, &EntryBox::enterPressed, this,
            [this] { mRate->setFocus(Qt::OtherFocusReason); });
    connect(mRate, &EntryBox::enterPressed, this,
            [this] { mCalc->setFocus(Qt::OtherFocusReason); });
    // The first key typed empties the result as well as the box; Tab and the like do not.
    connect(mDeposit, &EntryBox::editStarted, mResult, &QLabel::clear);
    connect(mRate, &EntryBox::editStarted, mResult, &QLabel::clear);
    connect(mDeposit, &EntryBox::editEnded, this, &YearSaveCalc::storeAmount);
    connect(mRate, &EntryBox::editEnded, this, &YearSaveCalc::storeRate);

    setTabOrder(mDeposit, mRate);
    setTabOrder(mRate, mMonthly);
    setTabOrder(mMonthly, mQuarterly);
    setTabOrder(mQuarterly, mSemiannually);
    setTabOrder(mSemiannually, mCalc);
    setTabOrder(mCalc, mInsert);
    setTabOrder(mInsert, mExit);
    mDeposit->setFocus(Qt::OtherFocusReason);
}

void YearSaveCalc::storeAmount() {
    if (mState.EditStarted == 1) {
        const Money value = Money::leadingNumber(mDeposit->text());
        mState.PlanInputs[kAmountIndex] = value;
        mDeposit->setText(yearAmountText(value, mState.CurrencySymbol));
        mState.EditStarted = 0;
    }
    QGuiApplication::clipboard()->clear();
}

void YearSaveCalc::storeRate() {
    if (mState.EditStarted == 1) {
        const Money value = Money::leadingNumber(mRate->text());
        mState.PlanInputs[kRateIndex] = value;
        mRate->setText(yearRateText(value));
        mState.EditStarted = 0;
    }
    QGuiApplication::clipboard()->clear();
}

int YearSaveCalc::periods() const {
    if (mQuarterly->isChecked()) return 4;
    if (mSemiannually->isChecked()) return 2;
    return 12;
}

void YearSaveCalc::calcYearAmount() {
    mYearResult = Money();
    const YearAmount amount =
        CalcYearAmount(mState.PlanInputs[kAmountIndex], mState.PlanInputs[kRateIndex], periods());
    if (amount.msgNum != 0) {
        mResult->clear();
        showMessage(mState, amount.msgNum);
        return;
    }
    if (!amount.computed) return;  // a zero rate: the result keeps its text
    mYearResult = amount.result;
    mResult->setText(yearAmountText(mYearResult, mState.CurrencySymbol));
}

void YearSaveCalc::insert() {
    mState.PlanInputs[kAnnualIndex] = mYearResult;
    if (mInserted) mInserted();
}

void YearSaveCalc::done(int result) {
    mState.PlanInputs[kRateIndex] = Money();
    mState.PlanInputs[kAmountIndex] = Money();
    QDialog::done(result);
}
