#include "changefnt.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFocusEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include "modal.h"
#include "placement.h"
#include "rightalign.h"
#include "settingsfile.h"
#include "standardmessage.h"

namespace {

constexpr int kSymbolLength = 2;
constexpr int kNameLength = 97;

QLabel* makeLabel(const QString& text, const char* name, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1StringView(name));
    label->setAccessibleName(text.trimmed());
    return label;
}

QLineEdit* makeBox(const char* name, int maxLength, QLabel* label, QWidget* parent) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(QLatin1StringView(name));
    box->setMaxLength(maxLength);
    box->setAccessibleName(label->text().trimmed());
    box->setStyleSheet(QStringLiteral("QLineEdit { background: #ffff80; color: black; }"));
    // The last guard: no way of entering text brings a double quote into the box.
    box->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[^\"]*")), box));
    box->setContextMenuPolicy(Qt::NoContextMenu);
    box->setAcceptDrops(false);
    label->setBuddy(box);
    return box;
}

bool isEnter(const QKeyEvent* key) {
    return key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
}

// A key that types into the box (a character or backspace), as opposed to moving.
bool typesText(const QKeyEvent* key) {
    if (key->key() == Qt::Key_Backspace) return true;
    const QString text = key->text();
    return !text.isEmpty() && text.at(0).isPrint() &&
           !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
}

bool isEditEnd(const QEvent* event) {
    if (event->type() != QEvent::FocusOut) return false;
    const Qt::FocusReason reason = static_cast<const QFocusEvent*>(event)->reason();
    return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
}

}  // namespace

ChangeFnt::ChangeFnt(SharedState& state, PersonalSettingsStore& store, QWidget* parent)
    : QDialog(parent), mState(state), mStore(store) {
    setObjectName(QStringLiteral("ChangeFnt"));
    setWindowTitle(QStringLiteral("Personalize"));

    QLabel* currencyLabel = makeLabel(QStringLiteral(" Change Currency Symbol"), "Label3", this);
    mCurrency = makeBox("InCurrency", kSymbolLength, currencyLabel, this);
    mCurrency->setFixedWidth(twipsToPixels(600));
    QLabel* nameLabel = makeLabel(QStringLiteral(" Type in your name"), "Label2", this);
    mName = makeBox("InMyName", kNameLength, nameLabel, this);
    mName->setMinimumWidth(twipsToPixels(4200));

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
    mExit->setAccessibleName(QStringLiteral("Exit to Menu"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(currencyLabel);
    layout->addWidget(mCurrency);
    layout->addWidget(nameLabel);
    layout->addWidget(mName);
    layout->addWidget(frame);
    layout->addWidget(mExit, 0, Qt::AlignHCenter);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Load: the font choice, the symbol right-aligned in two characters, the name.
    (state.PrinterFontChoice == 0 ? mStandardFont : mCourierFont)->setChecked(true);
    mCurrency->setText(RightAlign(state.CurrencySymbol, kSymbolLength));
    mName->setText(state.UserName);

    connect(mStandardFont, &QRadioButton::toggled, this, [this](bool on) {
        if (on) mState.PrinterFontChoice = 0;
    });
    connect(mCourierFont, &QRadioButton::toggled, this, [this](bool on) {
        if (on) mState.PrinterFontChoice = 1;
    });
    connect(mExit, &QPushButton::clicked, this, &ChangeFnt::exitFonts);
    mCurrency->installEventFilter(this);
    mName->installEventFilter(this);
    setTabOrder(mCurrency, mName);
    setTabOrder(mName, mStandardFont);
    setTabOrder(mStandardFont, mCourierFont);
    setTabOrder(mCourierFont, mExit);

    installPlacement(*this, DialogKind::Personalize, state);
    mCurrency->setFocus();
}

bool ChangeFnt::eventFilter(QObject* watched, QEvent* event) {
    if (watched == mCurrency && filterCurrency(event)) return true;
    if (watched == mName && filterName(event)) return true;
    return QDialog::eventFilter(watched, event);
}

bool ChangeFnt::filterCurrency(QEvent* event) {
    switch (event->type()) {
        case QEvent::MouseButtonPress:
            mState.EditStarted = 1;
            mCurrency->clear();
            return false;
        case QEvent::KeyPress: {
            const auto* key = static_cast<QKeyEvent*>(event);
            if (isEnter(key)) {
                mName->setFocus(Qt::TabFocusReason);
                return true;
            }
            if (key->text() == u"\"") {
                QApplication::beep();
                return true;
            }
            const bool paste = key->matches(QKeySequence::Paste);
            if (!paste && !typesText(key)) return false;
            if (mState.EditStarted == 0) {
                mCurrency->clear();
                mState.EditStarted = 1;
            }
            if (paste) {
                pasteInto(mCurrency);
                return true;
            }
            return false;
        }
        default:
            if (isEditEnd(event) && mState.EditStarted == 1) {
                mCurrency->setText(RightAlign(mCurrency->text(), kSymbolLength));
                mState.EditStarted = 0;
            }
            return false;
    }
}

bool ChangeFnt::filterName(QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (isEnter(key)) {
            mExit->setFocus(Qt::TabFocusReason);
            return true;
        }
        if (key->text() == u"\"") {
            QApplication::beep();
            return true;
        }
        if (key->matches(QKeySequence::Paste)) {
            pasteInto(mName);
            return true;
        }
        return false;
    }
    if (isEditEnd(event)) {
        mState.UserName = mName->text();
        mState.EditStarted = 0;
    }
    return false;
}

void ChangeFnt::pasteInto(QLineEdit* box) {
    const QString pasted = QGuiApplication::clipboard()->text();
    QString accepted;
    for (const QChar c : pasted) {
        if (c == u'"' || c == u'\r' || c == u'\n') {
            QApplication::beep();
            continue;
        }
        accepted += c;
    }
    box->insert(accepted);
}

void ChangeFnt::exitFonts() {
    QString symbol = mCurrency->text();
    while (!symbol.isEmpty() && symbol.front().isSpace()) symbol.remove(0, 1);
    mState.CurrencySymbol = symbol.trimmed();
    mState.UserName = mName->text();
    if (!mStore.save(mState)) {
        showStandardMessage(
            QStringLiteral("Personalize"),
            QStringLiteral("The settings could not be saved: %1 could not be written. "
                           "They stay in effect until you leave the program.")
                .arg(QDir::toNativeSeparators(mStore.filePath())));
    }
    accept();
}
