/*
 * Turns catalogue numbers into the English texts shown to the user, with one switch for messages
 * and one for questions. The two number ranges overlap: 1 is "No data to print. Calculate." as a
 * message and " Continue with Printout." as a question, so a number must go to the function of its
 * own catalogue. A subject is joined to the text exactly as given, and texts that name none ignore
 * it.
 */
#include "messages.h"

QString messageText(int msgNum, const QString& subject) {
    switch (msgNum) {
        case kMsgNoPrintData:
            return QStringLiteral("No data to print. Calculate.");
        case kMsgNoGraphData:
            return QStringLiteral("No data to graph. Calculate.");
        case kMsgWrongEntry:
            return QStringLiteral("Wrong or missing entry, try again.");
        case kMsgFiftyYearLimit:
            return QStringLiteral("Wrong entry, 50 Years limit.");
        case kMsgFortyYearLimit:
            return QStringLiteral("Wrong entry, 40 Years limit.");
        case kMsgNoRecordsToDelete:
            return QStringLiteral("No records to delete.");
        case kMsgWrongBudgetEntry:
            return QStringLiteral("Wrong entry.");
        case kMsgBadDate:
            return QStringLiteral("Not a valid date, try again.");
        case kMsgFileNotFound:
            return QStringLiteral(
                "File not found or wrong format. Check Filename and/or Directory.");
        // The subject comes first: "house.txt" gives "house.txt Bad filename, must be in the form
        // MYFILE.BGT". The texts for the other three file kinds leave the subject out.
        case kMsgBadBudgetName:
            return subject + QStringLiteral(" Bad filename, must be in the form MYFILE.BGT");
        case kMsgNoRecords:
            return QStringLiteral("No records.");
        case kMsgBoxesOneAndThree:
            return QStringLiteral("Boxes 1 and 3 must have data.");
        case kMsgNoSuchRecord:
            return QStringLiteral("Record Number does not exist.");
        // Here the subject ends the text, so without one the message ends in a space.
        case kMsgWrongEntryOf:
            return QStringLiteral("Wrong entry ") + subject;
        case kMsgNoRecordToChange:
            return QStringLiteral("No record to change.");
        case kMsgNoRecordsToSave:
            return QStringLiteral("No records to save.");
        case kMsgRowLimit:
            return QStringLiteral("30 Row limit.");
        case kMsgBadNetWorthName:
            return QStringLiteral("Bad filename, must be in the form MYFILE.NWS");
        case kMsgBadMortgageName:
            return QStringLiteral("Bad Filename. Must be in the form MYFILE.UMD");
        case kMsgBadLoanName:
            return QStringLiteral("Bad Filename. Must be in the form MYFILE.ULD");
        case kMsgFileNotSaved:
            return subject + QStringLiteral(" could not be saved.");
        // The catalogue has gaps, such as 6 and 9, and these numbers end here too.
        default:
            return QString();
    }
}

QString questionText(int question, const QString& subject) {
    switch (question) {
        case kAskContinuePrintout:
            return QStringLiteral(" Continue with Printout.");
        case kAskPrintInColour:
            return QStringLiteral(" Print in Color.");
        case kAskSaveFileInMemory:
            return subject +
                   QStringLiteral(" has changes that are not saved. Save them before leaving?");
        case kAskDeleteRecord:
            return QStringLiteral("Are you sure you wish to delete the current record: ") + subject;
        // Asked about the opposite loss from the reload question below: yes here gives up the
        // version on disk, yes there gives up the changes made in the program.
        case kAskReplaceChangedFile:
            return subject +
                   QStringLiteral(
                       " was changed on disk since it was opened. Replace it with this version?");
        case kAskReloadChangedFile:
            return subject +
                   QStringLiteral(
                       " was changed on disk by another program. Do you wish to open the "
                       "version on disk? What was changed here since it was saved is lost.");
        case kAskOpenFileInUse:
            return subject +
                   QStringLiteral(
                       " is open in another copy of Kestrova. Do you wish to open it anyway?");
        // An empty text is the only sign of an unknown number; nothing is thrown or logged.
        default:
            return QString();
    }
}
