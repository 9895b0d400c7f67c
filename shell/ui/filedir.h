#pragma once

#include <QFileDialog>
#include <optional>

struct FileKindInfo;

// Lets the user choose a file of `fileKind` (1 to 4) to open, or a name to save as.
// `preselect` is the file in memory: its whole path, or only its name. The window opens
// in that file's folder with its name offered; for a bare name, or a folder that has
// gone, in the folder used last (lastChosenFolder()), or else in the current folder (the
// data folder). The file chosen, its folder in native form, its name as typed, completed
// with the kind's ending when it had none; nothing when cancelled or when no name came
// back. Its folder is the one the next window opens in.
std::optional<QString> chooseFile(int fileKind, bool saveAs, const QString& preselect);

// The file window: the desktop's own file dialog where the platform offers one, Qt's
// otherwise and always while tests answer the dialogs (modal.h). Its one name filter is
// the kind's type caption; it asks nothing before a file is replaced (the planners ask).
// Names with another ending are refused with the kind's refusal text, and in Open mode a
// file that is not there with the system's reason; Qt's dialog stays open for both. A
// pattern typed in Open mode lists the files that match it.
class FileDir : public QFileDialog {
    Q_OBJECT
public:
    FileDir(int fileKind, bool saveAs, const QString& preselect, QWidget* parent = nullptr);

    void accept() override;

    // The absolute path chosen; empty until the dialog accepts one.
    QString chosenFile() const { return mChosen; }
    // What the desktop's own dialog let through and this window refuses, with the path
    // it named, to be shown once it has closed; empty when nothing was refused.
    QString refusal() const { return mRefusal; }
    QString refusedFile() const { return mRefusedFile; }

private:
    // Whether Qt's own widgets are on screen (not the desktop's dialog).
    bool showsOwnWidgets() const;
    void refuse(const QString& text, const QString& path);
    void listByPattern(const QFileInfo& typed);
    void nameControls();

    const FileKindInfo* mKind;
    bool mSaveAs;
    QString mChosen;
    QString mRefusal;
    QString mRefusedFile;
};
