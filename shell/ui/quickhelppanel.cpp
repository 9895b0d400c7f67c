/*
 * Swaps a window's table for a read-only help text and back again, driven by one button. attach()
 * hands over the button, table and widgets to disable, and must come before the other calls. The
 * button's caption is the only record of whether the help is shown, so code that changes that
 * caption changes the panel's state.
 */
#include "quickhelppanel.h"

#include <QAbstractButton>

#include "accessiblename.h"
#include "grid.h"
#include "paintedcolour.h"
#include "palette.h"

namespace {

const QString kQuickHelp = QStringLiteral("Quick &Help");
const QString kCloseHelp = QStringLiteral("Close &Help");

}  // namespace

QuickHelpPanel::QuickHelpPanel(QWidget* parent, const char* objectName) : QPlainTextEdit(parent) {
    setObjectName(QLatin1StringView(objectName));
    setReadOnly(true);
    setUndoRedoEnabled(false);
    setAcceptDrops(false);
    setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setAccessibleName(QStringLiteral("Quick Help"));
    setPaintedColour(this, QPalette::Base, Palette::kCyanHelp);
    hide();
}

void QuickHelpPanel::attach(QAbstractButton* button, Grid* table,
                            const QList<QWidget*>& disabledWhileShown) {
    mButton = button;
    mTable = table;
    mDisabledWhileShown = disabledWhileShown;
}

bool QuickHelpPanel::isShown() const { return mButton->text() == kCloseHelp; }

void QuickHelpPanel::showHelp(const QString& text) {
    setCaption(mButton, kCloseHelp);
    for (QWidget* widget : mDisabledWhileShown) widget->setEnabled(false);
    if (mTable != nullptr) mTable->hide();
    show();
    raise();
    setFocus(Qt::OtherFocusReason);
    QString lines = text;
    // The replacement works in place, so it needs the copy; `text` itself is const.
    setPlainText(lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}

bool QuickHelpPanel::closeAndBlank() {
    // Blanking the text and table happens even when the help is not shown; only the swap back
    // below depends on that.
    if (!document()->isEmpty()) clear();
    if (mTable != nullptr) {
        mTable->clearBody();
        mTable->selectCell(1, 0);
    }
    if (!isShown()) return false;
    setCaption(mButton, kQuickHelp);
    for (QWidget* widget : mDisabledWhileShown) widget->setEnabled(true);
    hide();
    if (mTable != nullptr) mTable->show();
    return true;
}
