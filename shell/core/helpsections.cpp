/*
 * Maps a window's object name to an anchor of the help page through one constant table, searched
 * from the top. Several windows may share an anchor, but a window name appears once, as the first
 * match decides.
 */
#include "helpsections.h"

namespace {

constexpr HelpSection kSections[] = {
    {"MenuMain", "menu"},
    {"AboutBox", "menu"},
    {"Budget", "budget"},
    {"InRecNum", "recordnumber"},
    {"MortgageCalc", "mortgage"},
    {"MortDateInput", "paydate"},
    {"MortPrePay", "prepay"},
    {"MortIrfTable", "daysinyear"},
    {"SavingsCalc", "savings"},
    {"YearSaveCalc", "yearsave"},
    {"NetWorthCalc", "networth"},
    {"FundCurValInput", "insertline"},
    {"GraphsAll", "graphs"},
    {"FileDir", "filedialog"},
    {"FileDirMessage", "filedialog"},
    {"PrinterHeaderInput", "header"},
    {"PrintoutSaved", "printing"},
    {"ChangeFnt", "personalize"},
    {"Amsgbox", "messages"},
    {"AllYesNo", "messages"},
    {"SaveChanges", "savequestion"},
    {"StandardMessage", "messages"},
};

constexpr const char* kLoanSection = "loans";

}  // namespace

// The span points into the static table, so it stays valid for the whole run.
std::span<const HelpSection> helpSections() { return kSections; }

QString helpSectionFor(const QString& windowName, int mortMode) {
    for (const HelpSection& section : kSections) {
        if (windowName != QLatin1StringView(section.window)) continue;
        // "MortgageCalc" gives "loans" in mode 2 and "mortgage" in any other; other windows ignore
        // the mode.
        if (mortMode == 2 && windowName == u"MortgageCalc") return QLatin1StringView(kLoanSection);
        return QLatin1StringView(section.anchor);
    }
    return {};
}
