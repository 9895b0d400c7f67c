/*
 * Lets the user work out what investments made during a year come to and hand the sum to the
 * caller. Each box stores its figure when its edit ends, and the calculation reads those stored
 * figures and the chosen period, not the text on screen. Insert passes the last result through the
 * callback given to the constructor and leaves the dialog open, so the caller receives nothing
 * through the dialog's return code.
 */
#include "yearsavecalc.h"

#include <QApplication>
#include <QButtonGroup>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "entrybox.h"
#include "messagebox.h"
#include "personalsettings.h"
#include "placement.h"
#include "savingsdisplay.h"
#include "windowcontrols.h"
#include "yearamount.h"
#include "zoom.h"

YearSaveCalc::YearSaveCalc(PersonalSettings& settings, std::function<void(Money)> insert,
                           QWidget* parent)
    : QDialog(parent), mSettings(settings), mInserted(std::move(insert)) {
    setObjectName(QStringLiteral("YearSaveCalc"));
    setWindowTitle(QStringLiteral("Investments made during each Year"));
    setTwipsFixedSize(this, 5805, 2025);
    fillBackground(this, Palette::kLightGrey);
    installPlacement(*this, DialogKind::YearSavings);
    // The boxes start empty, and so do the figures behind them (mEdit has not started).

    WindowControls c(this);
    QLabel* depositLabel =
        c.label(QStringLiteral(" Amount of each Investment"), 90, 135, 2580, 315, "Label2");
    QLabel* rateLabel =
        c.label(QStringLiteral(" Annual Interest/Growth (%)"), 90, 585, 2580, 315, "Label3");
    QLabel* resultLabel =
        c.label(QStringLiteral(" Amount at end of Year"), 90, 1035, 2580, 315, "Label4");
    QLabel* investedLabel =
        c.label(QStringLiteral("      Invested"), 4140, 90, 1545, 1320, "Label1");

    // Both boxes share the session mEdit, which the store methods test and end; this works because
    // only one box is edited at a time.
    mDeposit =
        c.entryBox(mEdit, EntryKind::Amount, "inDeposit", 2655, 135, 1320, 315, depositLabel);
    mRate = c.entryBox(mEdit, EntryKind::Amount, "inRate", 2655, 585, 1320, 315, rateLabel);
    for (EntryBox* box : {mDeposit, mRate}) box->setAlignment(Qt::AlignRight);

    mResult = c.resultField("ResultAnt", 2655, 1035, 1320, 315);
    nameResultField(mResult, resultLabel->text());
    mResult->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    mResult->setFocusPolicy(Qt::StrongFocus);  // the keyboard reaches it as the mouse does

    auto option = [this, &c](const QString& caption, const char* name, int top) {
        QRadioButton* b = c.option(caption, name, 4275, top, 1230, 285);
        // The clicked signal is used because setChecked does not send it, so preselecting Monthly
        // below starts no calculation. A toggled signal would also fire twice per change, once for
        // the option switched off.
        connect(b, &QRadioButton::clicked, this, &YearSaveCalc::calcYearAmount);
        return b;
    };
    mMonthly = option(QStringLiteral("Monthly"), "Option1", 360);
    mQuarterly = option(QStringLiteral("Quarterly"), "Option2", 675);
    mSemiannually = option(QStringLiteral("Semiannually"), "Option3", 990);
    // A button group is exclusive by default, so one option at most is checked, which periods()
    // relies on.
    auto* group = new QButtonGroup(this);
    for (QRadioButton* b : {mMonthly, mQuarterly, mSemiannually}) {
        group->addButton(b);
        b->setAccessibleDescription(spokenCaption(investedLabel->text()));  // "Invested"
    }
    mMonthly->setChecked(true);

    c.strip("Label5", 15, 1530, 5750, 480);
    mExit = c.button(QStringLiteral("E&xit"), "YExit", 180, 1575, 1215, 375);
    mInsert = c.button(QStringLiteral("&Insert"), "YInsert", 2115, 1575, 1365, 375);
    mCalc = c.button(QStringLiteral("&Calculate"), "YCalc", 4230, 1575, 1215, 375);
    for (QPushButton* b : {mExit, mInsert, mCalc}) b->setAutoDefault(true);
    connect(mCalc, &QPushButton::clicked, this, &YearSaveCalc::calcYearAmount);
    connect(mInsert, &QPushButton::clicked, this, &YearSaveCalc::insert);
    // Exit accepts rather than rejects, but either way the dialog ends through done().
    connect(mExit, &QPushButton::clicked, this, &QDialog::accept);

    // Enter leads from the amount to the rate and on to Calculate, so a second Enter there can
    // press the button.
    connect(mDeposit, &EntryBox::enterPressed, this,
            [this] { mRate->setFocus(Qt::OtherFocusReason); });
    connect(mRate, &EntryBox::enterPressed, this,
            [this] { mCalc->setFocus(Qt::OtherFocusReason); });
    // The first key typed empties the result as well as the box; Tab and the like do not.
    connect(mDeposit, &EntryBox::editStarted, mResult, &QLabel::clear);
    connect(mRate, &EntryBox::editStarted, mResult, &QLabel::clear);
    connect(mDeposit, &EntryBox::editEnded, this, &YearSaveCalc::storeAmount);
    connect(mRate, &EntryBox::editEnded, this, &YearSaveCalc::storeRate);

    // The chain is built pair by pair, each call placing the second widget after the first, so the
    // calls must stay in this order.
    setTabOrder(mDeposit, mRate);
    setTabOrder(mRate, mMonthly);
    setTabOrder(mMonthly, mQuarterly);
    setTabOrder(mQuarterly, mSemiannually);
    setTabOrder(mSemiannually, mCalc);
    setTabOrder(mCalc, mInsert);
    setTabOrder(mInsert, mExit);
    mDeposit->setFocus(Qt::OtherFocusReason);
}

// Stores the typed amount and shows it formatted. Without an open session nothing happens, so the
// formatted text with its symbol is not read back as a new figure.
void YearSaveCalc::storeAmount() {
    if (mEdit.started()) {
        const Money value = Money::leadingNumber(mDeposit->text());
        mAmount = value;
        mDeposit->setText(yearAmountText(value, mSettings.currencySymbol));
        mEdit.end();
    }
}

// Works as storeAmount does, for the rate; the percent sign is part of the shown text only.
void YearSaveCalc::storeRate() {
    if (mEdit.started()) {
        const Money value = Money::leadingNumber(mRate->text());
        mRatePercent = value;
        mRate->setText(yearRateText(value));
        mEdit.end();
    }
}

int YearSaveCalc::periods() const {
    if (mQuarterly->isChecked()) return 4;
    if (mSemiannually->isChecked()) return 2;
    // Monthly is the fallback, so a further option would need its own test above.
    return 12;
}

void YearSaveCalc::calcYearAmount() {
    // Reset first, so that after a refusal Insert does not pass on the result of an earlier
    // calculation.
    mYearResult = Money();
    // The leading :: is needed: this method has the same name and would hide the free function.
    const YearAmount amount = ::calcYearAmount(mAmount, mRatePercent, periods());
    if (amount.msgNum != 0) {
        // Emptied before the message appears, so no old sum stands behind it.
        mResult->clear();
        showMessage(amount.msgNum);
        return;
    }
    if (!amount.computed) return;  // a zero rate: the result keeps its text
    mYearResult = amount.result;
    mResult->setText(yearAmountText(mYearResult, mSettings.currencySymbol));
}

void YearSaveCalc::insert() {
    // Calling an empty std::function throws, hence the test.
    if (mInserted) mInserted(mYearResult);
}

// Accepting and rejecting a QDialog both end here, so the figures are cleared whether the user
// leaves by Exit or by Escape.
void YearSaveCalc::done(int result) {
    mAmount = Money();
    mRatePercent = Money();
    QDialog::done(result);
}
