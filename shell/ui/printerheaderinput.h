#pragma once

#include <QDialog>
#include <optional>

#include "editsession.h"

class EntryBox;
class QPushButton;

// Asks for the one-line header of a printout; nullopt when the printout is cancelled.
std::optional<QString> askPrintHeader();

// The printout header window: one line of text, "Continue &Printout" or "&Cancel".
// Closing the window any other way than by "Continue &Printout" cancels the printout.
class PrinterHeaderInput : public QDialog {
    Q_OBJECT
public:
    explicit PrinterHeaderInput(QWidget* parent = nullptr);

    // The header typed once "Continue &Printout" was pressed; nullopt while it was not.
    std::optional<QString> header() const;

private:
    EditSession mEdit;
    EntryBox* mHeader;
    QPushButton* mAccept;
};
