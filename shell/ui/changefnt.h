#pragma once

#include <QDialog>

#include "sharedstate.h"

class PersonalSettingsStore;
class QLineEdit;
class QPushButton;
class QRadioButton;

// The Personalize window: currency symbol, the user's name and the printer font.
// "E&xit to Menu" stores the symbol, writes the settings file and accepts; when the
// file cannot be written the user is told which file, and the values stay in effect.
class ChangeFnt : public QDialog {
    Q_OBJECT
public:
    ChangeFnt(SharedState& state, PersonalSettingsStore& store, QWidget* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool filterCurrency(QEvent* event);
    bool filterName(QEvent* event);
    // Pasted text goes in as if typed: double quotes and line breaks are refused.
    void pasteInto(QLineEdit* box);
    void exitFonts();

    SharedState& mState;
    PersonalSettingsStore& mStore;
    QLineEdit* mCurrency;
    QLineEdit* mName;
    QRadioButton* mStandardFont;
    QRadioButton* mCourierFont;
    QPushButton* mExit;
};
