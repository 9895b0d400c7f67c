#include "helpwindow.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QKeySequence>
#include <QShortcut>
#include <QTextBrowser>

namespace {

constexpr qint64 kMaxHelpBytes = 1024 * 1024;

bool isReadableHelp(const QString& path) {
    const QFileInfo info(path);
    return info.isFile() && info.isReadable() && info.size() <= kMaxHelpBytes;
}

}  // namespace

QString findHelpFile(const QString& programFolder) {
    const QString name = QLatin1StringView(kHelpFileName);
    for (const QString& folder : {programFolder, QCoreApplication::applicationDirPath()}) {
        if (folder.isEmpty()) continue;
        const QString path = folder + u'/' + name;
        if (isReadableHelp(path)) return path;
    }
    return {};
}

HelpWindow::HelpWindow(QWidget* parent)
    : QMainWindow(parent, Qt::Window), mText(new QTextBrowser(this)) {
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowTitle(QStringLiteral("Kestrova Help"));
    setAttribute(Qt::WA_DeleteOnClose);
    mText->setObjectName(QStringLiteral("HelpText"));
    mText->setAccessibleName(QStringLiteral("Help text"));
    mText->setOpenLinks(false);
    mText->setLineWrapMode(QTextEdit::WidgetWidth);
    setCentralWidget(mText);
    auto* close = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(close, &QShortcut::activated, this, &QWidget::close);
}

bool HelpWindow::load(const QString& path) {
    if (!isReadableHelp(path)) return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return false;
    const QByteArray bytes = file.read(kMaxHelpBytes);
    if (bytes.contains('\0')) return false;
    mText->setPlainText(QString::fromUtf8(bytes));
    return true;
}
