#pragma once

#include <QDialog>

#include "editsession.h"
#include "personalsettings.h"
#include "settingsfile.h"

class EntryBox;
class QPushButton;
class QRadioButton;

// The Personalize window: currency symbol, the user's name and the printer font.
// It reads the settings file when it opens; "E&xit to Menu" stores the symbol, writes the
// fields the user changed over the file as it is then, and accepts; when the
// file cannot be written the user is told which file, and the values stay in effect.
class ChangeFnt : public QDialog {
    Q_OBJECT
public:
    ChangeFnt(PersonalSettings& settings, PersonalSettingsStore& store, QWidget* parent = nullptr);
    // The edit session of the symbol and name boxes.
    EditSession& editSession() { return mEdit; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void exitFonts();

    PersonalSettings& mSettings;
    PersonalSettingsStore& mStore;
    EditSession mEdit;        // no box of this window has been typed into yet
    PersonalSettings mShown;  // the values the window opened with
    EntryBox* mCurrency;
    EntryBox* mName;
    QRadioButton* mStandardFont;
    QRadioButton* mCourierFont;
    QPushButton* mExit;
};
