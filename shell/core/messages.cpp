#include "messages.h"

QString messageText(int msgNum, const SharedState& state) {
    switch (msgNum) {
        case 1: return QStringLiteral("No data to print. Calculate.");
        case 2: return QStringLiteral("No data to graph. Calculate.");
        case 3: return QStringLiteral("Wrong or missing entry, try again.");
        case 4: return QStringLiteral("Wrong entry, 50 Years limit.");
        case 5: return QStringLiteral("Wrong entry, 40 Years limit.");
        case 7: return QStringLiteral("No records to delete.");
        case 8: return QStringLiteral("Wrong entry.");
        case 10: return QStringLiteral("Not a valid date, try again.");
        case 13:
            return QStringLiteral(
                "File not found or wrong format. Check Filename and/or Directory.");
        case 14:
            return state.ChosenFileName +
                   QStringLiteral(" Bad filename, must be in the form MYFILE.BGT");
        case 15: return QStringLiteral("No records.");
        case 16: return QStringLiteral("Boxes 1 and 3 must have data.");
        case 17: return QStringLiteral("Record Number does not exist.");
        case 19: return QStringLiteral("Wrong entry ") + state.MsgText;
        case 20: return QStringLiteral("No record to change.");
        case 21: return QStringLiteral("No records to save.");
        case 22: return QStringLiteral("30 Row limit.");
        case 25: return QStringLiteral("Bad filename, must be in the form MYFILE.NWS");
        case 37: return QStringLiteral("Bad Filename. Must be in the form MYFILE.UMD");
        case 38: return QStringLiteral("Bad Filename. Must be in the form MYFILE.ULD");
        default: return QString();
    }
}

QString questionText(int yesNo, const SharedState& state) {
    switch (yesNo) {
        case 1: return QStringLiteral(" Continue with Printout.");
        case 2: return QStringLiteral(" Print in Color.");
        case 3:
            return state.CurrentFileName +
                   QStringLiteral(
                       " file in memory will be erased. Do you wish to go back and save it "
                       "to Disk?.");
        case 4:
            return QStringLiteral("Are you sure you wish to delete the current record: ") +
                   state.MsgText;
        default: return QString();
    }
}
