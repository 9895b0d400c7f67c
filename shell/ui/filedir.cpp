#include "filedir.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QStorageInfo>
#include <QStyle>
#include <QVBoxLayout>
#include <cerrno>

#include "accessiblename.h"
#include "filekinds.h"
#include "modal.h"
#include "placement.h"
#include "zoom.h"

namespace {

constexpr int kPathRole = Qt::UserRole;

QString withSeparator(const QString& directory) {
    const QString native = QDir::toNativeSeparators(directory);
    return native.endsWith(QDir::separator()) ? native : native + QDir::separator();
}

// Position of the last directory separator of a typed text, or -1.
qsizetype lastSeparator(const QString& text) {
    return qMax(text.lastIndexOf(u'/'), text.lastIndexOf(QDir::separator()));
}

QLabel* makeLabel(const QString& caption, const char* name, QWidget* parent) {
    auto* label = new QLabel(caption, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setAccessibleName(spokenCaption(caption));
    return label;
}

}  // namespace

void setChosenFile(SharedState& state, const QString& path) {
    const QFileInfo info(path);
    state.ChosenPath = withSeparator(info.absolutePath());
    state.ChosenFileName = info.fileName();
}

bool chooseFile(SharedState& state, int fileKind, bool saveAs, const QString& preselect) {
    state.FileKind = fileKind;
    state.ChosenFileName = preselect;
    if (fileKindInfo(fileKind) == nullptr) {
        state.FileKind = kFileKindCancelled;
        return false;
    }
    FileDir dialog(state, saveAs, placementContainer());
    if (showModal(dialog) != QDialog::Accepted) {
        // However the window was closed, no file was chosen.
        state.FileKind = kFileKindCancelled;
        state.ChosenPath.clear();
        return false;
    }
    return !state.ChosenFileName.isEmpty();
}

FileDir::FileDir(SharedState& state, bool saveAs, QWidget* parent)
    : QDialog(parent),
      mState(state),
      mKind(fileKindInfo(state.FileKind)),
      mSaveAs(saveAs),
      mName(new QLineEdit(this)),
      mFiles(new QListWidget(this)),
      mDirectories(new QListWidget(this)),
      mPathSpec(new QLabel(this)),
      mDrives(new QComboBox(this)),
      mFileTypes(new QLabel(this)),
      mFirstButton(new QPushButton(saveAs ? tr("&Save") : tr("&Open"), this)),
      mCancelButton(new QPushButton(tr("&Cancel"), this)) {
    if (mKind == nullptr) mKind = fileKindInfo(kFileKindBudget);
    setObjectName(QStringLiteral("FileDir"));
    setWindowTitle(saveAs ? QStringLiteral("Save As") : QStringLiteral("Open"));

    auto* label1 = makeLabel(QStringLiteral("File Name:"), "Label1", this);
    auto* label2 = makeLabel(QStringLiteral("Directory:"), "Label2", this);
    auto* label3 = makeLabel(QStringLiteral("Drives:"), "Label3", this);
    auto* label4 = makeLabel(QStringLiteral("List files of Type:"), "Label4", this);
    label1->setBuddy(mName);
    label2->setBuddy(mDirectories);
    label3->setBuddy(mDrives);
    mName->setObjectName(QStringLiteral("TextBox"));
    mName->setAccessibleName(spokenCaption(label1->text()));
    mFiles->setObjectName(QStringLiteral("FileListBox"));
    mFiles->setAccessibleName(QStringLiteral("Files"));
    mDirectories->setObjectName(QStringLiteral("DirsBox"));
    mDirectories->setAccessibleName(spokenCaption(label2->text()));
    mPathSpec->setObjectName(QStringLiteral("PathSpec"));
    nameResultField(mPathSpec, label2->text());
    // The folder shown can be read and copied from the keyboard as well.
    mPathSpec->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    mPathSpec->setFocusPolicy(Qt::StrongFocus);
    mDrives->setObjectName(QStringLiteral("DriveDropDown"));
    nameComboBox(mDrives, label3->text());
    mFileTypes->setObjectName(QStringLiteral("FileTypes"));
    mFileTypes->setText(mKind->typeCaption);
    nameResultField(mFileTypes, label4->text());
    mFirstButton->setObjectName(QStringLiteral("DlgButton0"));
    mFirstButton->setAccessibleName(saveAs ? QStringLiteral("Save") : QStringLiteral("Open"));
    mFirstButton->setDefault(true);
    mCancelButton->setObjectName(QStringLiteral("DlgButton1"));
    mCancelButton->setAccessibleName(QStringLiteral("Cancel"));
    for (QListWidget* list : {mFiles, mDirectories}) {
        list->setSelectionMode(QAbstractItemView::SingleSelection);
        // Sized in twips: the style's own size of a list box is a number of pixels that
        // no zoom changes, and the dialog would grow only where a drive's name is long.
        setTwipsFixedSize(list, 3840, 2880);
    }

    auto* grid = new QGridLayout(this);
    grid->addWidget(label1, 0, 0);
    grid->addWidget(mName, 1, 0);
    grid->addWidget(mFiles, 2, 0, 2, 1);
    grid->addWidget(label4, 4, 0);
    grid->addWidget(mFileTypes, 5, 0);
    grid->addWidget(label2, 0, 1);
    grid->addWidget(mPathSpec, 1, 1);
    grid->addWidget(mDirectories, 2, 1, 2, 1);
    grid->addWidget(label3, 4, 1);
    grid->addWidget(mDrives, 5, 1);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(mFirstButton);
    buttons->addWidget(mCancelButton);
    buttons->addStretch();
    grid->addLayout(buttons, 0, 2, 4, 1);
    setTabOrder(mName, mFiles);
    setTabOrder(mFiles, mPathSpec);
    setTabOrder(mPathSpec, mDirectories);
    setTabOrder(mDirectories, mDrives);
    setTabOrder(mDrives, mFirstButton);
    setTabOrder(mFirstButton, mCancelButton);

    connect(mName, &QLineEdit::textChanged, this, [this] { mLastChange = Change::Name; });
    connect(mFiles, &QListWidget::itemSelectionChanged, this, [this] {
        if (!mFilling && !mFiles->selectedItems().isEmpty()) {
            fileHighlighted(mFiles->selectedItems().constFirst());
        }
    });
    connect(mFiles, &QListWidget::itemClicked, this, &FileDir::fileHighlighted);
    // Queued, like the folder double-click below: the lists may be refilled, which must
    // not happen inside their own signals.
    connect(mFiles, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
        QMetaObject::invokeMethod(
            this, [this, name = item->text()] { openFile(name); }, Qt::QueuedConnection);
    });
    const auto directoryHighlighted = [this] {
        if (!mFilling) mLastChange = Change::Directory;
    };
    connect(mDirectories, &QListWidget::itemSelectionChanged, this, directoryHighlighted);
    connect(mDirectories, &QListWidget::itemClicked, this, directoryHighlighted);
    connect(mDirectories, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
        QMetaObject::invokeMethod(
            this, [this, path = item->data(kPathRole).toString()] { openDirectory(path); },
            Qt::QueuedConnection);
    });
    connect(mDrives, &QComboBox::activated, this, &FileDir::driveChosen);
    connect(mFirstButton, &QPushButton::clicked, this, &FileDir::confirm);
    connect(mCancelButton, &QPushButton::clicked, this, &FileDir::reject);

    mPattern = mKind->pattern;
    // The folder used last, or the current one when there is none or it has gone since.
    bool opened = false;
    if (!state.ChosenPath.isEmpty()) {
        QString last = QDir::fromNativeSeparators(state.ChosenPath);
        if (last.size() > 1 && last.endsWith(u'/')) last.chop(1);
        opened = setDirectory(last);
    }
    if (!opened && !setDirectory(QDir::currentPath())) setDirectory(QDir::rootPath());
    resetName();
    if (!state.ChosenFileName.isEmpty()) {
        if (QListWidgetItem* item = listedFile(state.ChosenFileName)) {
            mFilling = true;
            mFiles->setCurrentItem(item);
            mFilling = false;
            setName(item->text());
        }
    }
    installPlacement(*this, DialogKind::FileDialog, state);
    selectName();
}

void FileDir::reject() {
    mState.FileKind = kFileKindCancelled;
    mState.ChosenPath.clear();
    QDialog::reject();
}

bool FileDir::setDirectory(const QString& path, QString* error) {
    const QDir base(mDirectory.isEmpty() ? QDir::currentPath() : mDirectory);
    const QFileInfo info(base.absoluteFilePath(QDir::fromNativeSeparators(path)));
    int code = 0;
    if (!info.exists()) {
        code = ENOENT;
    } else if (!info.isDir()) {
        code = ENOTDIR;
    } else if (!QDir(info.absoluteFilePath()).isReadable()) {
        code = EACCES;
    }
    if (code != 0) {
        if (error != nullptr) {
            *error =
                QDir::toNativeSeparators(info.absoluteFilePath()) + u'\n' + qt_error_string(code);
        }
        return false;
    }
    mDirectory = QDir::cleanPath(info.absoluteFilePath());
    mPathSpec->setText(QDir::toNativeSeparators(mDirectory));
    fillDirectories();
    fillFiles();
    fillDrives();
    return true;
}

bool FileDir::recoverDirectory() {
    if (QFileInfo(mDirectory).isDir() && QDir(mDirectory).isReadable()) return true;
    // The folder shown has gone or can no longer be read: show the nearest one that can.
    QString path = mDirectory;
    for (;;) {
        const QString parent = QFileInfo(path).path();
        if (setDirectory(parent) || parent == path) break;
        path = parent;
    }
    resetName();
    selectName();
    return false;
}

void FileDir::fillDrives() {
    QStringList roots;
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        if (volume.isValid() && volume.isReady()) roots.append(volume.rootPath());
    }
    const QString current = QStorageInfo(mDirectory).rootPath();
    if (!current.isEmpty()) roots.append(current);
    roots.append(QDir::rootPath());
    roots.removeDuplicates();
    roots.sort(Qt::CaseInsensitive);

    mFilling = true;
    mDrives->clear();
    for (const QString& root : roots) mDrives->addItem(QDir::toNativeSeparators(root), root);
    mDrives->setCurrentIndex(mDrives->findData(current.isEmpty() ? QDir::rootPath() : current));
    mFilling = false;
}

void FileDir::fillDirectories() {
    QStringList chain;
    for (QString path = mDirectory;;) {
        chain.prepend(path);
        const QString parent = QFileInfo(path).path();
        if (parent == path) break;
        path = parent;
    }
    const QIcon open = style()->standardIcon(QStyle::SP_DirOpenIcon);
    const QIcon closed = style()->standardIcon(QStyle::SP_DirClosedIcon);
    const auto add = [this](const QString& path, const QString& name, int level,
                            const QIcon& icon) {
        auto* item = new QListWidgetItem(icon, QString(level * 2, u' ') + name, mDirectories);
        item->setData(kPathRole, path);
        item->setData(Qt::AccessibleTextRole, name);
        return item;
    };

    mFilling = true;
    mDirectories->clear();
    QListWidgetItem* current = nullptr;
    for (int level = 0; level < chain.size(); ++level) {
        const QString name = QFileInfo(chain.at(level)).fileName();
        current =
            add(chain.at(level), name.isEmpty() ? QDir::toNativeSeparators(chain.at(level)) : name,
                level, open);
    }
    const QFileInfoList subdirectories =
        QDir(mDirectory)
            .entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo& info : subdirectories) {
        add(info.absoluteFilePath(), info.fileName(), static_cast<int>(chain.size()), closed);
    }
    mDirectories->setCurrentItem(current);
    mFilling = false;
}

void FileDir::fillFiles() {
    mFilling = true;
    mFiles->clear();
    const QFileInfoList files =
        QDir(mDirectory).entryInfoList(QDir::Files, QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo& info : files) {
        if (matchesPattern(info.fileName(), mPattern)) mFiles->addItem(info.fileName());
    }
    mFilling = false;
}

void FileDir::setName(const QString& name) { mName->setText(name); }

void FileDir::resetName() { setName(mPattern); }

void FileDir::selectName() {
    mName->selectAll();
    mName->setFocus();
}

void FileDir::fileHighlighted(QListWidgetItem* item) {
    if (item != nullptr) setName(item->text());
}

QListWidgetItem* FileDir::listedFile(const QString& name) const {
    for (int row = 0; row < mFiles->count(); ++row) {
        if (mFiles->item(row)->text() == name) return mFiles->item(row);
    }
    return nullptr;
}

void FileDir::finish(const QString& name) {
    mState.ChosenPath = withSeparator(mDirectory);
    mState.ChosenFileName = name;
    mPattern = mKind->pattern;
    accept();
}

void FileDir::confirm() {
    if (!recoverDirectory()) return;
    fillFiles();  // files may have come or gone since the list was filled
    const QString typed = mName->text().trimmed();
    if (!hasRequiredExtension(*mKind, typed)) {
        showError(mKind->refusal);
        resetName();
        selectName();
        return;
    }
    switch (mLastChange) {
        case Change::Name:
            confirmName(typed);
            break;
        case Change::Directory:
            // Save As keeps the folder shown; a highlighted folder is only entered in Open mode.
            if (mSaveAs) {
                finish(typed);
            } else {
                if (QListWidgetItem* item = mDirectories->currentItem()) {
                    openDirectory(item->data(kPathRole).toString());
                }
            }
            break;
        case Change::None:
            if (mSaveAs) finish(typed);
            break;
    }
    if (isVisible()) selectName();
}

void FileDir::confirmName(const QString& typed) {
    if (QListWidgetItem* item = listedFile(typed)) {
        mFiles->setCurrentItem(item);
        finish(item->text());
        return;
    }
    QString name = typed;
    const bool withPath = lastSeparator(typed) >= 0;
    if (withPath && !enterTypedDirectory(typed, &name)) {
        // Not a folder that can be shown: the dialog stays where it was.
        resetName();
        return;
    }
    if (mSaveAs) {
        finish(name.toLower());
        return;
    }
    if (isBadSaveName(name)) {
        mPattern = name;
        fillFiles();
        setName(mPattern);
        return;
    }
    // A typed path only moves the lists there: the user then picks the file in it.
    resetName();
}

bool FileDir::enterTypedDirectory(const QString& typed, QString* name) {
    const qsizetype separator = lastSeparator(typed);
    *name = typed.mid(separator + 1);
    QString directory = separator == 0 ? QDir::rootPath() : typed.left(separator);
    if (directory == QStringLiteral("~") || directory.startsWith(QStringLiteral("~/"))) {
        directory = QDir::homePath() + directory.mid(1);
    }
    return setDirectory(directory);
}

void FileDir::openFile(const QString& name) {
    if (!isVisible() || !recoverDirectory()) return;
    setName(name);
    finish(name);
}

void FileDir::openDirectory(const QString& path) {
    if (path == mDirectory) return;
    QString error;
    if (!setDirectory(path, &error)) {
        showError(error);
        fillDirectories();  // the folder may have gone: show what is there now
        if (!recoverDirectory()) return;
    }
    selectName();
}

void FileDir::driveChosen(int index) {
    if (mFilling || index < 0) return;
    QString error;
    if (!setDirectory(mDrives->itemData(index).toString(), &error)) {
        showError(error);
        fillDrives();  // back to the drive of the folder shown
    }
}

void FileDir::showError(const QString& text) {
    QMessageBox box(QMessageBox::NoIcon, windowTitle(), text, QMessageBox::Ok, this);
    box.setObjectName(QStringLiteral("FileDirMessage"));
    showModal(box);
}
