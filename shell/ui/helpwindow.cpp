/*
 * Finds, checks and shows the help page, and moves between its sections. load() fills the text
 * browser; showSection() then keeps an anchor in mSection and scrolls to it. Each resize repeats
 * that scroll until the user moves the scroll bar, which clears the anchor.
 */
#include "helpwindow.h"

#include <QFile>
#include <QFileInfo>
#include <QKeySequence>
#include <QScrollBar>
#include <QShortcut>
#include <QTextBrowser>
#include <QUrl>

#include "helpsections.h"
#include "programfolder.h"

namespace {

constexpr qint64 kMaxHelpBytes = 1024 * 1024;

bool isReadableHelp(const QString& path) {
    const QFileInfo info(path);
    return info.isFile() && info.isReadable() && info.size() <= kMaxHelpBytes;
}

}  // namespace

QString findHelpFile(const QString& programFolder) {
    const QString path = findProgramDataFile(QLatin1StringView(kHelpFileName), programFolder);
    return !path.isEmpty() && isReadableHelp(path) ? path : QString();
}

HelpWindow::HelpWindow(QWidget* parent)
    : QMainWindow(parent, Qt::Window), mText(new QTextBrowser(this)) {
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowTitle(QStringLiteral("Kestrova Help"));
    setAttribute(Qt::WA_DeleteOnClose);
    mText->setObjectName(QStringLiteral("HelpText"));
    mText->setAccessibleName(QStringLiteral("Help text"));
    // The browser then just reports a click through anchorClicked, and followLink() decides what
    // happens.
    mText->setOpenLinks(false);
    mText->setOpenExternalLinks(false);
    mText->setLineWrapMode(QTextEdit::WidgetWidth);
    connect(mText, &QTextBrowser::anchorClicked, this, &HelpWindow::followLink);
    // actionTriggered comes from moves of the bar by the user, not from setValue(), so the scrolls
    // made by this class keep mSection.
    connect(mText->verticalScrollBar(), &QScrollBar::actionTriggered, this,
            [this] { mSection.clear(); });
    setCentralWidget(mText);
    auto* close = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(close, &QShortcut::activated, this, &QWidget::close);
}

bool HelpWindow::load(const QString& path) {
    if (!isReadableHelp(path)) return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return false;
    const QByteArray bytes = file.read(kMaxHelpBytes);
    // A zero byte marks the file as something other than text; the page shown so far stays.
    if (bytes.contains('\0')) return false;
    mText->setHtml(QString::fromUtf8(bytes));
    return true;
}

void HelpWindow::showSection(const QString& anchor) {
    // The contents are kept as an empty anchor, which means the top and no repeated scroll on
    // resize.
    mSection = anchor == QLatin1StringView(kHelpContents) ? QString() : anchor;
    scrollToSection();
}

void HelpWindow::scrollToSection() {
    QScrollBar* bar = mText->verticalScrollBar();
    if (mSection.isEmpty()) {
        bar->setValue(0);
        return;
    }
    // From the end, so that the section's heading comes to the top of the window.
    bar->setValue(bar->maximum());
    mText->scrollToAnchor(mSection);
}

void HelpWindow::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    if (!mSection.isEmpty()) scrollToSection();
}

void HelpWindow::followLink(const QUrl& link) {
    // "#loans" has a fragment and no path, so it is followed; "other.html#loans" has a path and is
    // ignored.
    if (link.isRelative() && link.path().isEmpty() && link.hasFragment()) {
        showSection(link.fragment());
    }
}
