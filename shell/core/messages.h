#pragma once

#include <QString>

// The numbers of the message catalogue; callers name a message by these. Some messages
// and questions name a subject (a file, a record, an entry), given with the number.
constexpr int kMsgNoPrintData = 1;        // "No data to print. Calculate."
constexpr int kMsgNoGraphData = 2;        // "No data to graph. Calculate."
constexpr int kMsgWrongEntry = 3;         // "Wrong or missing entry, try again."
constexpr int kMsgFiftyYearLimit = 4;     // "Wrong entry, 50 Years limit."
constexpr int kMsgFortyYearLimit = 5;     // "Wrong entry, 40 Years limit."
constexpr int kMsgNoRecordsToDelete = 7;  // "No records to delete."
constexpr int kMsgWrongBudgetEntry = 8;   // "Wrong entry."
constexpr int kMsgBadDate = 10;           // "Not a valid date, try again."
constexpr int kMsgFileNotFound = 13;      // "File not found or wrong format. ..."
constexpr int kMsgBadBudgetName = 14;     // subject + " Bad filename, ... MYFILE.BGT"
constexpr int kMsgNoRecords = 15;         // "No records."
constexpr int kMsgBoxesOneAndThree = 16;  // "Boxes 1 and 3 must have data."
constexpr int kMsgNoSuchRecord = 17;      // "Record Number does not exist."
constexpr int kMsgWrongEntryOf = 19;      // "Wrong entry " + subject
constexpr int kMsgNoRecordToChange = 20;  // "No record to change."
constexpr int kMsgNoRecordsToSave = 21;   // "No records to save."
constexpr int kMsgRowLimit = 22;          // "30 Row limit."
constexpr int kMsgBadNetWorthName = 25;   // "Bad filename, must be in the form MYFILE.NWS"
constexpr int kMsgBadMortgageName = 37;   // "Bad Filename. Must be in the form MYFILE.UMD"
constexpr int kMsgBadLoanName = 38;       // "Bad Filename. Must be in the form MYFILE.ULD"
// The program's own: a save that failed for another reason than its name (the system's
// reason goes on the line under it).
constexpr int kMsgFileNotSaved = 40;  // subject + " could not be saved."

// The numbers of the question catalogue.
constexpr int kAskContinuePrintout = 1;    // " Continue with Printout."
constexpr int kAskPrintInColour = 2;       // " Print in Color."
constexpr int kAskSaveFileInMemory = 3;    // subject + " has changes that are not saved. ..."
constexpr int kAskDeleteRecord = 4;        // "Are you sure ... the current record: " + subject
constexpr int kAskReplaceChangedFile = 5;  // subject + " was changed on disk since ..."
constexpr int kAskReloadChangedFile = 6;   // subject + " was changed on disk by another ..."
constexpr int kAskOpenFileInUse = 7;       // subject + " is open in another copy of ..."

// The text of message `msgNum`, naming `subject` where the message names one; empty for
// a number outside the catalogue.
QString messageText(int msgNum, const QString& subject = QString());
// The text of yes/no question `question` (1 to 7), naming `subject` where it names one;
// empty for any other number.
QString questionText(int question, const QString& subject = QString());
