#pragma once

#include <QDialog>

#include "sharedstate.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;
struct FileKindInfo;

// Lets the user choose a file of `fileKind` (1 to 4) to open, or a name to save as,
// with `preselect` offered when it is listed. False when cancelled (FileKind 6) or when
// no name came back; otherwise the file is ChosenPath + ChosenFileName.
bool chooseFile(SharedState& state, int fileKind, bool saveAs, const QString& preselect);
// ChosenPath and ChosenFileName as the dialog leaves them for the file `path`, for a file
// named from outside the program; the next dialog opens in its folder.
void setChosenFile(SharedState& state, const QString& path);

// The file window: drive list, directory list, file list of the kind's pattern and a
// name box. FileKind and ChosenFileName (the name to preselect) are read when it
// opens; ChosenPath is the directory it opens in (the one used last). The answer is
// left in ChosenPath (ending in the native separator) and ChosenFileName, or
// FileKind 6 with ChosenPath emptied when the user cancels.
class FileDir : public QDialog {
    Q_OBJECT
public:
    FileDir(SharedState& state, bool saveAs, QWidget* parent = nullptr);

    // Closing the window any other way than by choosing a file cancels.
    void reject() override;

    // The directory the lists show.
    QString directory() const { return mDirectory; }

private:
    enum class Change { None, Name, Directory };

    bool setDirectory(const QString& path, QString* error = nullptr);
    bool recoverDirectory();
    void fillDrives();
    void fillDirectories();
    void fillFiles();
    void setName(const QString& name);
    void resetName();
    void selectName();
    void finish(const QString& name);
    void confirm();
    void confirmName(const QString& typed);
    bool enterTypedDirectory(const QString& typed, QString* name);
    void openFile(const QString& name);
    void openDirectory(const QString& path);
    void driveChosen(int index);
    void fileHighlighted(QListWidgetItem* item);
    void showError(const QString& text);
    QListWidgetItem* listedFile(const QString& name) const;

    SharedState& mState;
    const FileKindInfo* mKind;
    bool mSaveAs;
    QString mPattern;    // the file list pattern
    QString mDirectory;  // the directory the lists show, without a trailing separator
    Change mLastChange = Change::None;
    bool mFilling = false;  // the lists are being refilled: their signals are not the user's

    QLineEdit* mName;
    QListWidget* mFiles;
    QListWidget* mDirectories;
    QLabel* mPathSpec;
    QComboBox* mDrives;
    QLabel* mFileTypes;
    QPushButton* mFirstButton;
    QPushButton* mCancelButton;
};
