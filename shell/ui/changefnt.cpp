/*
 * Lets the user edit the currency symbol, name and printer font directly in the settings object
 * the caller passed in. The constructor reloads it from the store, keeps a copy of what is shown,
 * fills the controls and only then connects them. A font choice reaches the settings at once and a
 * name when its edit ends, but the symbol only on leaving, when exitFonts has the store save the
 * changes against that copy. Both entry boxes share one edit session.
 */
#include "changefnt.h"

#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "accessiblename.h"
#include "entrybox.h"
#include "placement.h"
#include "rightalign.h"
#include "settingsfile.h"
#include "standardmessage.h"
#include "zoom.h"

namespace {

// Both lengths equal those the settings reader cuts its fields to; a longer text would be saved
// but come back shortened.
constexpr int kSymbolLength = 2;
constexpr int kNameLength = 97;

QLabel* makeLabel(const QString& text, const char* name, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1StringView(name));
    label->setAccessibleName(spokenCaption(text));
    return label;
}

EntryBox* makeBox(EditSession& edit, const char* name, int maxLength, QLabel* label,
                  QWidget* parent) {
    auto* box = new EntryBox(edit, EntryKind::Text, parent);
    box->setObjectName(QLatin1StringView(name));
    box->setMaxLength(maxLength);
    // The settings file puts its texts between double quotes and drops any quote inside them.
    box->setRefuseDoubleQuote(true);
    box->setAccessibleName(spokenCaption(label->text()));
    label->setBuddy(box);
    return box;
}

}  // namespace

ChangeFnt::ChangeFnt(PersonalSettings& settings, PersonalSettingsStore& store, QWidget* parent)
    : QDialog(parent), mSettings(settings), mStore(store) {
    setObjectName(QStringLiteral("ChangeFnt"));
    // What another running copy saved since the menu loaded is what the window shows.
    store.load(settings);
    // Taken after the load and before any edit: saveChanges counts a field as changed by the user
    // only when it differs from this copy.
    mShown = settings;
    setWindowTitle(QStringLiteral("Personalize"));

    QLabel* currencyLabel = makeLabel(QStringLiteral(" Change Currency Symbol"), "Label3", this);
    mCurrency = makeBox(mEdit, "InCurrency", kSymbolLength, currencyLabel, this);
    setTwipsFixedWidth(mCurrency, 600);
    QLabel* nameLabel = makeLabel(QStringLiteral(" Type in your name"), "Label2", this);
    mName = makeBox(mEdit, "InMyName", kNameLength, nameLabel, this);
    mName->setFirstKeyReplaces(false);
    setTwipsMinimumSize(mName, 4200, 0);

    auto* frame = new QGroupBox(QStringLiteral("Change Printer Font"), this);
    frame->setObjectName(QStringLiteral("Frame1"));
    frame->setAccessibleName(frame->title());
    mStandardFont = new QRadioButton(QStringLiteral("Standard Printer Font"), frame);
    mStandardFont->setObjectName(QStringLiteral("Option1"));
    mStandardFont->setAccessibleName(mStandardFont->text());
    mCourierFont = new QRadioButton(QStringLiteral("Courier New 11 Point Font"), frame);
    mCourierFont->setObjectName(QStringLiteral("Option2"));
    mCourierFont->setAccessibleName(mCourierFont->text());
    auto* frameLayout = new QVBoxLayout(frame);
    frameLayout->addWidget(mStandardFont);
    frameLayout->addWidget(mCourierFont);

    mExit = new QPushButton(QStringLiteral("E&xit to Menu"), this);
    mExit->setObjectName(QStringLiteral("ExitFonts"));
    mExit->setAccessibleName(spokenCaption(mExit->text()));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(currencyLabel);
    layout->addWidget(mCurrency);
    layout->addWidget(nameLabel);
    layout->addWidget(mName);
    layout->addWidget(frame);
    layout->addWidget(mExit, 0, Qt::AlignHCenter);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Load: the font choice, the symbol right-aligned in two characters, the name.
    (settings.printerFontChoice == 0 ? mStandardFont : mCourierFont)->setChecked(true);
    // A symbol of one character, such as "$", is shown as " $"; exitFonts trims the blank off
    // again.
    mCurrency->setText(rightAlign(settings.currencySymbol, kSymbolLength));
    mName->setText(settings.userName);

    // Connected after setChecked, so filling the window does not write to the settings. A switch
    // makes both buttons emit toggled, and the one going off is ignored.
    connect(mStandardFont, &QRadioButton::toggled, this, [this](bool on) {
        if (on) mSettings.printerFontChoice = 0;
    });
    connect(mCourierFont, &QRadioButton::toggled, this, [this](bool on) {
        if (on) mSettings.printerFontChoice = 1;
    });
    connect(mExit, &QPushButton::clicked, this, &ChangeFnt::exitFonts);
    // Clicking into the symbol box empties it; the first key typed replaces the symbol.
    mCurrency->installEventFilter(this);
    connect(mCurrency, &EntryBox::enterPressed, this,
            [this] { mName->setFocus(Qt::TabFocusReason); });
    // Without a started session the box is left as it is. The aligned symbol is only shown here;
    // mSettings keeps the old one until exitFonts.
    connect(mCurrency, &EntryBox::editEnded, this, [this] {
        if (!mEdit.started()) return;
        mCurrency->setText(rightAlign(mCurrency->text(), kSymbolLength));
        mEdit.end();
    });
    connect(mName, &EntryBox::enterPressed, this, [this] { mExit->setFocus(Qt::TabFocusReason); });
    connect(mName, &EntryBox::editEnded, this, [this] {
        mSettings.userName = mName->text();
        mEdit.end();
    });
    setTabOrder(mCurrency, mName);
    setTabOrder(mName, mStandardFont);
    setTabOrder(mStandardFont, mCourierFont);
    setTabOrder(mCourierFont, mExit);

    installPlacement(*this, DialogKind::Personalize);
    mCurrency->setFocus();
}

// The press is passed on, so the box still handles the click itself. Starting the session lets the
// editEnded handler align what is typed next.
bool ChangeFnt::eventFilter(QObject* watched, QEvent* event) {
    if (watched == mCurrency && event->type() == QEvent::MouseButtonPress) {
        mEdit.start();
        mCurrency->clear();
    }
    return QDialog::eventFilter(watched, event);
}

// Reads both boxes itself, so text whose edit has not ended is saved too. An emptied symbol is
// stored as empty and becomes "$" at the store's next load.
void ChangeFnt::exitFonts() {
    // Blanks around the symbol are not part of it.
    mSettings.currencySymbol = mCurrency->text().trimmed();
    mSettings.userName = mName->text();
    // On success mSettings takes the merged values, with what another copy saved meanwhile. On
    // failure it keeps the user's values, the store stops later loads from replacing them, and the
    // window still closes.
    if (const WriteOutcome outcome = mStore.saveChanges(mShown, mSettings); !outcome.ok) {
        showStandardMessage(QStringLiteral("Personalize"),
                            QStringLiteral("The settings could not be saved. They stay in "
                                           "effect until you leave the program.\n") +
                                writeFailureLine(mStore.filePath(), outcome));
    }
    accept();
}
