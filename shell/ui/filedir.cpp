#include "filedir.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <cerrno>

#include "accessiblename.h"
#include "filekinds.h"
#include "filememory.h"
#include "modal.h"
#include "placement.h"
#include "zoom.h"

namespace {

// The folder the window opens in for `preselect` (see chooseFile).
QString startFolder(const QString& preselect) {
    const QFileInfo own(QDir::fromNativeSeparators(preselect));
    if (own.isAbsolute() && own.dir().exists()) return own.absolutePath();
    const QString folder = lastChosenFolder();
    const QFileInfo last(QDir::fromNativeSeparators(folder));
    if (!folder.isEmpty() && last.isDir()) return last.absoluteFilePath();
    return QDir::currentPath();
}

// The refusals are shown over the window, titled with its caption.
void showRefusal(QWidget* parent, const QString& title, const QString& text) {
    QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::Ok, parent);
    box.setObjectName(QStringLiteral("FileDirMessage"));
    box.setAccessibleDescription(text);
    showModal(box);
}

}  // namespace

std::optional<QString> chooseFile(int fileKind, bool saveAs, const QString& preselect) {
    if (fileKindInfo(fileKind) == nullptr) return std::nullopt;
    QString offered = preselect;
    for (;;) {
        FileDir dialog(fileKind, saveAs, offered, placementContainer());
        // However the window was closed, no file was chosen; the folder used last stays.
        if (showModal(dialog) != QDialog::Accepted) return std::nullopt;
        if (dialog.refusal().isEmpty()) {
            const QString name = QFileInfo(dialog.chosenFile()).fileName();
            rememberChosenFile(dialog.chosenFile());
            if (name.isEmpty()) return std::nullopt;
            return lastChosenFolder() + name;
        }
        // The desktop's dialog has closed by itself: the refusal, then the dialog again.
        showRefusal(placementContainer(), dialog.windowTitle(), dialog.refusal());
        offered = dialog.refusedFile();
    }
}

FileDir::FileDir(int fileKind, bool saveAs, const QString& preselect, QWidget* parent)
    : QFileDialog(parent), mKind(fileKindInfo(fileKind)), mSaveAs(saveAs) {
    if (mKind == nullptr) mKind = fileKindInfo(kFileKindBudget);
    setObjectName(QStringLiteral("FileDir"));
    // Scripts answer Qt's own widgets; the desktop's dialog cannot be driven from here.
    if (ModalScripts::enabled()) setOption(QFileDialog::DontUseNativeDialog);
    setOption(QFileDialog::DontConfirmOverwrite);
    setWindowTitle(saveAs ? QStringLiteral("Save As") : QStringLiteral("Open"));
    setAcceptMode(saveAs ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // Any name is taken in Open mode as well: this window says why a name cannot be opened.
    setFileMode(QFileDialog::AnyFile);
    setLabelText(QFileDialog::Accept, saveAs ? tr("&Save") : tr("&Open"));
    // Qt's dialog lists names matching the pattern in any letter case; the desktop's may
    // match only the case given, which would hide the samples ("Sample.BGT").
    setNameFilter(testOption(QFileDialog::DontUseNativeDialog) ? mKind->typeCaption
                                                               : bothCasesNameFilter(*mKind));

    const QString folder = startFolder(preselect);
    setDirectory(folder);
    const QString name = QFileInfo(QDir::fromNativeSeparators(preselect)).fileName();
    if (!name.isEmpty() && (saveAs || QFileInfo(QDir(folder).filePath(name)).isFile())) {
        selectFile(name);
    }
    // Qt's dialog grows with the zoom like the program's own windows.
    setTwipsMinimumSize(this, 8400, 5400);
    nameControls();
    installPlacement(*this, DialogKind::FileDialog);
}

bool FileDir::showsOwnWidgets() const {
    return isVisible() && !testAttribute(Qt::WA_DontShowOnScreen);
}

void FileDir::accept() {
    const QStringList files = selectedFiles();
    if (files.isEmpty()) return;
    const QFileInfo typed(files.constFirst());
    if (typed.isDir()) {
        // A folder typed or picked is entered, as the dialog does by itself.
        QFileDialog::accept();
        return;
    }
    if (!mSaveAs && isBadSaveName(typed.fileName()) && showsOwnWidgets()) {
        listByPattern(typed);
        return;
    }
    const QString name = completedName(*mKind, typed.fileName());
    if (name.isEmpty()) {
        refuse(mKind->refusal, typed.absoluteFilePath());
        return;
    }
    QString path = typed.absoluteDir().filePath(name);
    if (!mSaveAs && name != typed.fileName() && !QFileInfo(path).isFile()) {
        // A name typed without its ending opens the file whose ending is in capitals too.
        const QString capitals = typed.absoluteFilePath() + mKind->extension;
        if (QFileInfo(capitals).isFile()) path = capitals;
    }
    if (!mSaveAs && !QFileInfo(path).isFile()) {
        const int reason = QFileInfo(path).exists() ? EISDIR : ENOENT;
        refuse(QDir::toNativeSeparators(path) + u'\n' + qt_error_string(reason), path);
        return;
    }
    mChosen = path;
    // Straight to the end: the planners ask before a file is replaced.
    QDialog::accept();
}

void FileDir::refuse(const QString& text, const QString& path) {
    if (showsOwnWidgets()) {
        showRefusal(this, windowTitle(), text);
        if (auto* name = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) {
            name->selectAll();
            name->setFocus();
        }
        return;
    }
    mRefusal = text;
    mRefusedFile = path;
    QDialog::accept();
}

void FileDir::listByPattern(const QFileInfo& typed) {
    const QString pattern = typed.fileName();
    setDirectory(typed.absolutePath());
    setNameFilters({mKind->typeCaption, pattern});
    selectNameFilter(pattern);
    if (auto* name = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) name->clear();
}

void FileDir::nameControls() {
    // Qt's widgets carry object names of their own: the labelled ones are named after
    // their labels, the others after what they do.
    const std::pair<const char*, const char*> labelled[] = {
        {"lookInCombo", "lookInLabel"},
        {"fileNameEdit", "fileNameLabel"},
        {"fileTypeCombo", "fileTypeLabel"},
    };
    for (const auto& [object, labelName] : labelled) {
        auto* widget = findChild<QWidget*>(QLatin1StringView(object));
        auto* label = findChild<QLabel*>(QLatin1StringView(labelName));
        if (widget == nullptr || label == nullptr) continue;
        if (auto* combo = qobject_cast<QComboBox*>(widget)) {
            nameComboBox(combo, label->text());
        } else {
            widget->setAccessibleName(spokenCaption(label->text()));
        }
    }
    const std::pair<const char*, const char*> unlabelled[] = {
        {"backButton", "Back"},
        {"forwardButton", "Forward"},
        {"toParentButton", "Parent folder"},
        {"newFolderButton", "New folder"},
        {"listModeButton", "List view"},
        {"detailModeButton", "Detail view"},
        {"sidebar", "Places"},
        {"listView", "Files"},
        {"treeView", "Files"},
    };
    for (const auto& [object, spoken] : unlabelled) {
        auto* widget = findChild<QWidget*>(QLatin1StringView(object));
        if (widget != nullptr && widget->accessibleName().isEmpty()) {
            widget->setAccessibleName(QLatin1StringView(spoken));
        }
    }
    if (auto* frame = findChild<QWidget*>(QStringLiteral("frame"))) markDecoration(frame);
}
