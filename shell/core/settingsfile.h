#pragma once

#include <QString>

#include "personalsettings.h"
#include "safefilewriter.h"

// What a read of the settings file gave: the fields read in order before the first
// one that could not be read (0 to 3), and their values (later fields left as given).
struct SettingsReadResult {
    int fieldsRead = 0;
    bool complete() const { return fieldsRead == 3; }
};

// The settings file's name, in the program's folder.
inline constexpr const char* kSettingsFileName = "Personal.ksp";

// Reads the fields of one settings line into `settings`, in order, stopping at the
// first field that cannot be read; fields not read keep their values. A symbol keeps
// at most its first two characters (leading blanks dropped), a name its first 97; double
// quotes and line breaks, which the file cannot hold, are dropped.
SettingsReadResult parseSettingsLine(const QString& line, PersonalSettings& settings);
// Reads the first line of a settings file's bytes (text of at most 1 MiB; UTF-8, or
// Latin-1 when not valid UTF-8).
SettingsReadResult parseSettingsFile(const QByteArray& bytes, PersonalSettings& settings);
// Reads the settings file at `path` (only a regular file of at most 1 MiB of text).
SettingsReadResult readSettingsFile(const QString& path, PersonalSettings& settings);
// The file's one line: quoted symbol, 0 or 1, quoted name, CR LF.
QByteArray settingsFileLine(const PersonalSettings& settings);
// Creates or replaces the file at `path` as a whole (through the safe writer); when it
// could not be written the old file stays and the outcome gives the system's reason.
WriteOutcome writeSettingsFile(const QString& path, const PersonalSettings& settings);

// The settings file of the program's folder, read at every menu load and written by
// the Personalize window.
class PersonalSettingsStore {
public:
    explicit PersonalSettingsStore(QString folder);

    QString folder() const { return mFolder; }
    QString filePath() const;

    // Fills `settings` from the file; false when the file cannot be read whole,
    // and then the fields read so far are kept; an empty symbol becomes "$". After a
    // failed save the values of this run are kept instead, so a re-read never brings back
    // the settings the user replaced.
    bool load(PersonalSettings& settings);
    // Writes the three values; not ok, with the system's reason, when the file could not
    // be written.
    WriteOutcome save(const PersonalSettings& settings);
    // Writes only the fields of `settings` that differ from `shown` (what the Personalize
    // window showed when it opened) over the file as it is now, under a lock, so that what
    // another running copy saved meanwhile stays; then `settings` takes the merged values.
    // After a failed save all three of this run's values are written.
    WriteOutcome saveChanges(const PersonalSettings& shown, PersonalSettings& settings);
    // True while the values in memory are newer than the file (the last save failed).
    bool holdingUnsavedValues() const { return mHoldValues; }

private:
    QString mFolder;
    bool mHoldValues = false;
};
