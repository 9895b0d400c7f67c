/*
 * Supplies the texts, opening entries and term limits that differ between a mortgage and a
 * personal loan, along with the list and heading texts of the window. mortgageModeTexts picks one
 * of two constant tables and hands it out by reference, as the string lists are handed out, so
 * callers share them without a copy. The Quick Help text is instead joined anew on each call from
 * entries that pair a text with its line breaks.
 */
#include "mortgagemode.h"

#include "mortgagebasics.h"

namespace {

// Values go to the fields of MortgageModeTexts by position, so a field added there needs its value
// at the same place in both tables. The opening figures appear twice and must agree: 101250 units
// are 10.125 percent, as the rate text shows.
const MortgageModeTexts kMortgage{
    u"Mortgage Tables"_qs,
    Money::fromInt(100000),
    Money::fromUnits(101250),
    Money::fromInt(25),
    u"        10.125%"_qs,
    u"            25"_qs,
    {u"25"_qs, u"30"_qs, u"40"_qs},
    u" Principal amount of             mortgage."_qs,
    u" Annual interest rate %"_qs,
    u" Amortization period in          years."_qs,
    u" Total paid over life    of mortgage."_qs,
    u" No. of years to           final payment."_qs,
    u"  Payment   No.  Year"_qs,
    kMortgageTermLimitYears,
};

// The term is 4 years as Money but 48 in the box text, because the box counts a loan's months; the
// limit at the end is in months too.
const MortgageModeTexts kLoan{
    u"Personal Loan Tables"_qs,
    Money::fromInt(20000),
    Money::fromUnits(101250),
    Money::fromInt(4),
    u"         10.125%"_qs,
    u"            48"_qs,
    {u"24"_qs, u"36"_qs, u"48"_qs, u"60"_qs},
    u" Principal amount of the       loan."_qs,
    u" Annual interest rate %."_qs,
    u" Payback period of the         loan in months."_qs,
    u" Total paid over life     of the loan."_qs,
    u" No. months to final     payment."_qs,
    u" Year Number"_qs,
    kLoanTermLimitMonths,
};

// One entry of the help text and the line breaks that follow it.
struct HelpEntry {
    const char16_t* text;
    // The first break ends the line and each further one leaves an empty line: 4 gives three empty
    // lines.
    int breaks;
};

// Entries 3 to 5 face the principal, rate and term boxes.
const HelpEntry kMortgageHelp[] = {
    {u"Click any yellow box and type in numbers, deletes previous ones.  For results click "
     u"Calculate.",
     1},
    {u"                             Press F1 key for more detailed information.", 2},
    {u"100,000.00", 4},
    {u"       6.125", 4},
    {u"           25", 3},
    {u"Click down arrow to select different compound interest periods.", 1},
    {u"American = Monthly.  Canadian = Semi-Annual.", 2},
    {u"Click down arrow to select different payment frequencies.", 1},
    {u"Accelerated payments. 26 instead of 12 annual payments at half the monthly principal + "
     u"Interest. Mortgage retired earlier.",
     2},
    {u"Click 'View Payment Date' to show dates, toggles to 'View Payment No.' for numbers.", 2},
    {u"Click 'Additional Payments'. Type the amount of payment. 'OK' accepts all changes, 'Erase "
     u"all' sets all cells to 0. Effects all calculations unless Amortization changed or 'Erase "
     u"all'. Amounts added at start of that year to Principal Payment.",
     2},
    {u"Click 'Days in Year' to change the way interest is computed when used with all 'Frequency "
     u"and type of each payment' except Monthly and Semimonthly payments. Read 'How to use "
     u"Program' for explanation.",
     2},
    {u"Show payments. Click option to show All payments or just the Annual totals.", 2},
};

// Some sentences run over two entries, such as the one that breaks after "payments each" and goes
// on with "year during"; change such a pair together.
const HelpEntry kLoanHelp[] = {
    {u"Click any yellow box and type in numbers, deletes previous ones.  For results click "
     u"Calculate.",
     1},
    {u"                             Press F1 key for more detailed information.", 2},
    {u"10,000.00", 4},
    {u"      6.125", 4},
    {u"          60", 4},
    {u"Monthly.   Almost all Loans are based on monthly compounding.", 3},
    {u"Monthly.   All Loans are based on one payment each month, 12 payments each", 1},
    {u"               year during the payback period. Same as a Normal mortgage.", 2},
    {u"Click 'View Payment Dates' to show dates, toggles to 'View Payment No.' for", 1},
    {u"        numbers.", 2},
    {u"Normally financial institutions do not allow Additional Payments. Use if allowed.", 2},
    {u"When using accelerated payments, change the Days in Year. Use if allowed.", 2},
    {u"Show Payments. Click option to show All payments or just the Annual totals.", 2},
};

// The array is taken by reference so that its length N comes from its type; an entry can be added
// with no count to update.
template <size_t N>
QString joinHelp(const HelpEntry (&entries)[N]) {
    QString text;
    for (const HelpEntry& entry : entries) {
        text += QString::fromUtf16(entry.text);
        for (int i = 0; i < entry.breaks; ++i) text += u"\r\n"_qs;
    }
    return text;
}

}  // namespace

const MortgageModeTexts& mortgageModeTexts(MortgageMode mode) {
    return mode == MortgageMode::Loan ? kLoan : kMortgage;
}

// The amounts repeat the principals of the two tables and must change with them.
QString openingPrincipalText(MortgageMode mode, const QString& currencySymbol) {
    return u"   "_qs + currencySymbol +
           (mode == MortgageMode::Loan ? u"20,000.00"_qs : u"100,000.00"_qs);
}

const QStringList& rateList() {
    static const QStringList list{u"6 "_qs, u"7 "_qs, u"8 "_qs, u"9 "_qs, u"10 "_qs};
    return list;
}

QString quickHelpText(MortgageMode mode) {
    return mode == MortgageMode::Loan ? joinHelp(kLoanHelp) : joinHelp(kMortgageHelp);
}

const QStringList& scheduleHeadings() {
    static const QStringList list{u"Interest Payment"_qs, u"Principal Payment"_qs,
                                  u"Remaining Balance"_qs, u"Cumulative Interest"_qs,
                                  u"Cumulative Principal"_qs};
    return list;
}

QString firstColumnHeading(TableMode tableMode, bool showDates) {
    // Dates matter only when each payment has its row; annual totals keep the year heading even
    // with showDates set.
    const bool everyPayment = tableMode == TableMode::EveryPayment;
    if (showDates && everyPayment) return u" Payment  Date"_qs;
    return everyPayment ? u"  Payment   No.  Year"_qs : u" Payment  Year"_qs;
}
