/*
 * Builds the menu page: two coloured panels, a title, a column of buttons made from the kButtons
 * table, and a list of recent files. The planner, help and exit buttons and the list only emit
 * signals, which the owner of the page acts on, while the about and settings dialogs are opened
 * here. The constructor ends by loading the settings, so each new menu reads them again.
 */
#include "menumain.h"

#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "aboutbox.h"
#include "accessiblename.h"
#include "changefnt.h"
#include "modal.h"
#include "paintedcolour.h"
#include "palette.h"
#include "placement.h"
#include "settingsfile.h"
#include "windowcontrols.h"
#include "zoom.h"

namespace {

// Width and height of the menu window in twips.
constexpr int kMenuWidth = 9510;
constexpr int kMenuHeight = 6825;

struct ButtonSpec {
    const char* name;
    const char* caption;
    int top;  // twips; every button is 2700 x 400 at left 3450
};

// In tab order (Networth comes last although it stands fifth).
constexpr ButtonSpec kButtons[] = {
    {"ToBudget", "&Planning your Budget", 1485},
    {"Savings", "Planning your &Savings", 1950},
    {"LoanPmt", "Planning your &Loans", 2450},
    {"Canadian", "Planning your &Mortgage", 2950},
    {"HowTo", "&How to Use the Program", 3950},
    {"About", "&About...", 4450},
    {"PTrFnt", "Personali&ze Settings", 4950},
    {"ExitButten", "E&xit from Program", 5450},
    {"Networth", "&Net Worth", 3450},
};

QLabel* panel(const char* name, const QString& colour, QRect twips, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1StringView(name));
    setTwipsGeometry(label, twips.x(), twips.y(), twips.width(), twips.height());
    label->setAutoFillBackground(true);
    markDecoration(label);
    label->setStyleSheet(
        QStringLiteral("QLabel { background: %1; border: 1px solid #404040; }").arg(colour));
    return label;
}

}  // namespace

MenuMain::MenuMain(PersonalSettings& settings, PersonalSettingsStore& store, QWidget* parent)
    : QWidget(parent), mSettings(settings), mStore(store) {
    setObjectName(QStringLiteral("MenuMain"));
    setTwipsFixedSize(this, kMenuWidth, kMenuHeight);
    fillBackground(this, Palette::kLightGrey);

    // Made before the title and the buttons, because later siblings are drawn on top of earlier
    // ones.
    panel("Label3", QStringLiteral("#909090"), QRect(2850, 330, 3900, 5940), this);
    panel("Label4", QStringLiteral("#00c8c8"), QRect(3210, 1305, 3180, 4740), this);

    auto* title = new QLabel(QStringLiteral("Kestrova"), this);
    title->setObjectName(QStringLiteral("Label2"));
    QFont serif(QStringLiteral("Times New Roman"), 24);
    serif.setStyleHint(QFont::Serif);
    setInterfaceFont(title, serif);
    title->setAlignment(Qt::AlignCenter);
    setTwipsGeometry(title, 2850, 630, 3900, 600);
    title->setAccessibleName(title->text());

    QWidget* previous = nullptr;
    for (const ButtonSpec& item : kButtons) {
        auto* button = new QPushButton(QString::fromUtf8(item.caption), this);
        button->setObjectName(QLatin1StringView(item.name));
        button->setAccessibleName(spokenCaption(button->text()));
        // Centred in Label4, which spans 3210 to 6390: the button spans 3450 to 6150, leaving 240
        // twips on each side.
        setTwipsGeometry(button, 3450, item.top, 2700, 400);
        if (previous != nullptr) setTabOrder(previous, button);
        previous = button;
    }
    // Finds a button by its name in kButtons. A name changed in the table must be changed in the
    // calls below too, or the lookup gives null.
    const auto button = [this](const char* name) {
        return findChild<QPushButton*>(QLatin1StringView(name));
    };
    connect(button("ToBudget"), &QPushButton::clicked, this,
            [this] { Q_EMIT plannerChosen(Planner::Budget); });
    connect(button("Savings"), &QPushButton::clicked, this,
            [this] { Q_EMIT plannerChosen(Planner::Savings); });
    connect(button("LoanPmt"), &QPushButton::clicked, this,
            [this] { Q_EMIT plannerChosen(Planner::Loan); });
    connect(button("Canadian"), &QPushButton::clicked, this,
            [this] { Q_EMIT plannerChosen(Planner::Mortgage); });
    connect(button("Networth"), &QPushButton::clicked, this,
            [this] { Q_EMIT plannerChosen(Planner::NetWorth); });
    connect(button("HowTo"), &QPushButton::clicked, this, &MenuMain::helpChosen);
    connect(button("About"), &QPushButton::clicked, this, &MenuMain::about);
    connect(button("PTrFnt"), &QPushButton::clicked, this, &MenuMain::personalize);
    connect(button("ExitButten"), &QPushButton::clicked, this, &MenuMain::exitChosen);

    // Right of the commands, last in the Tab order.
    mRecentCaption = new QLabel(tr("&Recent Files"), this);
    mRecentCaption->setObjectName(QStringLiteral("RecentCaption"));
    setTwipsGeometry(mRecentCaption, 6900, 1305, 2460, 300);
    mRecent = new QListWidget(this);
    mRecent->setObjectName(QStringLiteral("RecentFiles"));
    mRecent->setAccessibleName(spokenCaption(mRecentCaption->text()));
    setPaintedColour(mRecent, QPalette::Base, Palette::kWhiteRecords);
    setTwipsGeometry(mRecent, 6900, 1605, 2460, 3645);
    mRecentCaption->setBuddy(mRecent);
    // After the loop, previous is the last button of the table, Networth, so the list follows it.
    setTabOrder(previous, mRecent);
    // The item shows only a file name, so the full path is taken from its UserRole data.
    connect(mRecent, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) {
        Q_EMIT recentFileChosen(item->data(Qt::UserRole).toString());
    });
    showRecentFiles({});

    mName = new QLabel(this);
    mName->setObjectName(QStringLiteral("MyName"));
    mName->setVisible(false);
    // Auto-sized and centred: placed again at every zoom.
    connect(&zoomNotifier(), &ZoomNotifier::zoomChanged, this, &MenuMain::showName);

    // Comes after mName is made, since load() ends in showName(), which writes to that label.
    load();
    // The container reads the page's focusWidget() when it adds the page, so this choice decides
    // where the keyboard starts.
    button("ToBudget")->setFocus();
}

// Makes the settings folder the current one, so relative paths start there, then fills the
// settings object shared with the container.
void MenuMain::load() {
    // A folder that cannot be made current changes nothing else.
    QDir::setCurrent(mStore.folder());
    mStore.load(mSettings);
    showName();
}

void MenuMain::showName() {
    mName->setText(mSettings.userName);
    mName->setAccessibleName(mSettings.userName);
    mName->adjustSize();
    // Uses the width adjustSize() has just set: a page 634 pixels wide and a name of 100 give 267.
    // The top, 6420 twips, lies below the Label3 panel, which ends at 330 + 5940 = 6270.
    const int left = (width() - mName->width()) / 2;
    mName->move(left, twipsToPixels(6420));
    mName->setVisible(!mSettings.userName.isEmpty());
}

// Replaces the whole list, keeping the order of the paths; an empty list hides both the box and
// its caption.
void MenuMain::showRecentFiles(const QStringList& paths) {
    mRecent->clear();
    for (const QString& path : paths) {
        // Passing mRecent as parent appends the item and gives the list ownership, so clear()
        // deletes it next time.
        auto* item = new QListWidgetItem(QFileInfo(path).fileName(), mRecent);
        const QString shown = QDir::toNativeSeparators(path);
        // Kept as given, without native separators, so that the path sent out by recentFileChosen
        // equals the one passed in.
        item->setData(Qt::UserRole, path);
        item->setToolTip(shown);
        item->setData(Qt::AccessibleDescriptionRole, shown);
    }
    // Gives the keyboard a starting row, so that Enter works as soon as the list has the focus.
    if (!paths.isEmpty()) mRecent->setCurrentRow(0);
    mRecentCaption->setVisible(!paths.isEmpty());
    mRecent->setVisible(!paths.isEmpty());
}

void MenuMain::about() {
    AboutBox box(placementContainer());
    showModal(box);
}

void MenuMain::personalize() {
    ChangeFnt window(mSettings, mStore, placementContainer());
    // The name label is the one part of this page that shows a setting, so it alone is refreshed,
    // and only when the dialog was accepted.
    if (showModal(window) == QDialog::Accepted) showName();
}
