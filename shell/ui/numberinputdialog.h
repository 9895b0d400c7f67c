#pragma once

#include <QDialog>
#include <optional>

#include "editsession.h"
#include "placement.h"

class EntryBox;

// The record-number and line-number windows: a question, a digits-only box preset with
// `preset` (none when 0), "&OK" and "&Cancel". Closing the window otherwise than by "&OK"
// cancels.
class NumberInputDialog : public QDialog {
    Q_OBJECT
public:
    NumberInputDialog(const QString& question, DialogKind kind, int preset,
                      QWidget* parent = nullptr);

protected:
    // The digits in the box once "&OK" was pressed; nullopt while it was not.
    std::optional<QString> typed() const;

private:
    EditSession mEdit;
    EntryBox* mValue;
};
