#include <gtest/gtest.h>

#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyleOption>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "aboutbox.h"
#include "changefnt.h"
#include "filedir.h"
#include "filekinds.h"
#include "filememory.h"
#include "fundcurvalinput.h"
#include "inrecnum.h"
#include "mdicontainer.h"
#include "menumain.h"
#include "messagebox.h"
#include "modal.h"
#include "placeholderwindow.h"
#include "printerheaderinput.h"
#include "settingsfile.h"
#include "windowtesting.h"
#include "zoomcheck.h"
#include "zoomsetting.h"
#include "zoomsteps.h"

TEST(ZoomSteps, StepUpAndDownThroughTheListAndStopAtItsEnds) {
    // The last pair in each table starts between two steps: from 1.3 the way up leads to 1.5 and
    // the way down to 1.25, so the result is again a value of the list. At 3 and at 1 the zoom
    // stays where it is.
    const double up[][2] = {{1.0, 1.25}, {1.25, 1.5}, {1.5, 1.75}, {1.75, 2.0},
                            {2.0, 2.5},  {2.5, 3.0},  {3.0, 3.0},  {1.3, 1.5}};
    for (const auto& [from, to] : up) EXPECT_EQ(zoomStepUp(from), to) << from;
    const double down[][2] = {{3.0, 2.5},  {2.5, 2.0},  {2.0, 1.75}, {1.75, 1.5},
                              {1.5, 1.25}, {1.25, 1.0}, {1.0, 1.0},  {1.3, 1.25}};
    for (const auto& [from, to] : down) EXPECT_EQ(zoomStepDown(from), to) << from;
}

TEST(ZoomSteps, TheFittingZoomIsTheLargestStepWithinTheScreenAndItsFrame) {
    // The container is 642 x 482 pixels at zoom 1 on a 96 dpi screen.
    struct Case {
        QSize available;
        QSize frame;
        double zoom;
    };
    const Case cases[] = {
        {{1920, 1080}, {0, 0}, 2.0},    // 1284 x 964; 2.5 would be 1205 high
        {{1920, 1050}, {2, 30}, 2.0},   // 964 + 30 fits 1050
        {{1920, 990}, {2, 30}, 1.75},   // 964 + 30 would not fit 990
        {{1280, 770}, {0, 0}, 1.5},     // 963 x 723; 1.75 would be 844 high
        {{1290, 1000}, {8, 30}, 1.75},  // 1284 + 8 would not fit 1290
        {{3840, 2110}, {0, 0}, 3.0},    // the largest step
        {{1926, 1446}, {0, 0}, 3.0},    // exactly the screen
        {{640, 480}, {0, 0}, 1.0},      // nothing fits: the design size
    };
    for (const Case& c : cases) {
        EXPECT_EQ(fittingZoom(QSize(642, 482), c.available, c.frame), c.zoom)
            << c.available.width() << "x" << c.available.height();
    }
}

TEST(ZoomSteps, TheCommandLineTakesAFactorFromOneToThree) {
    EXPECT_EQ(parseZoom(QStringLiteral("2")), 2.0);
    EXPECT_EQ(parseZoom(QStringLiteral("1.5")), 1.5);
    EXPECT_EQ(parseZoom(QStringLiteral(" 3 ")), 3.0);
    // Qt's number parsing accepts "nan", and both nan < 1 and nan > 3 are false, so a check that
    // only looks for values outside the range would let it through. The decimal comma is refused
    // whatever the user's language.
    for (const char* bad : {"0.5", "3.5", "two", "", "nan", "1,5"}) {
        EXPECT_FALSE(parseZoom(QLatin1StringView(bad)).has_value()) << bad;
    }
}

TEST(ZoomSetting, TheChoiceSurvivesARestartAndCanBeForgotten) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("kestrova.conf"));
    // Each line makes a new ZoomSetting on the same path, as a restart would, so a value can only
    // come back through the file.
    EXPECT_FALSE(ZoomSetting(path).load().has_value());
    ZoomSetting(path).save(1.75);
    EXPECT_EQ(ZoomSetting(path).load(), 1.75);
    ZoomSetting(path).clear();
    EXPECT_FALSE(ZoomSetting(path).load().has_value());
    // A hand-edited value out of range is not taken.
    ZoomSetting(path).save(9.0);
    EXPECT_FALSE(ZoomSetting(path).load().has_value());
}

namespace {

class ShellZoom : public ::testing::Test {
protected:
    void SetUp() override { ModalScripts::setEnabled(true); }
    void TearDown() override {
        container.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        setZoomFactor(1.0);
        EXPECT_EQ(ModalScripts::pending(), 0);
    }
    void start() {
        container = std::make_unique<MDIContainer>(settings, store, PlannerFactories{});
        container->setZoomSetting(&setting);
        showActive(container.get());
    }
    static void press(QWidget* widget, Qt::Key key, Qt::KeyboardModifiers modifiers) {
        QTest::keyClick(widget, key, modifiers);
    }

    QTemporaryDir dir;
    PersonalSettingsStore store{dir.path()};
    ZoomSetting setting{dir.filePath(QStringLiteral("kestrova.conf"))};
    PersonalSettings settings;
    std::unique_ptr<MDIContainer> container;
};

}  // namespace

TEST_F(ShellZoom, TheMenuDoublesAtZoomTwo) {
    settings.userName = QStringLiteral("Ana Ortega");
    start();
    expectZoomDoublesEverything(*container->menu());
}

TEST_F(ShellZoom, ControlPlusAndMinusStepTheZoomAndKeepIt) {
    start();
    // The window's design area; the menu bar above it keeps its margins.
    const QSize atOne = container->area()->size();
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    press(focus, Qt::Key_Plus, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(zoomFactor(), 1.25);
    press(focus, Qt::Key_Equal, Qt::ControlModifier);  // the same key without Shift
    EXPECT_EQ(zoomFactor(), 1.5);
    press(focus, Qt::Key_Plus, Qt::ControlModifier | Qt::KeypadModifier);
    EXPECT_EQ(zoomFactor(), 1.75);
    press(focus, Qt::Key_Minus, Qt::ControlModifier);
    EXPECT_EQ(zoomFactor(), 1.5);
    EXPECT_EQ(ZoomSetting(dir.filePath(QStringLiteral("kestrova.conf"))).load(), 1.5);
    // The container and the menu in it are laid out again at once.
    EXPECT_NEAR(container->area()->width(), 1.5 * atOne.width(), 2);
    EXPECT_NEAR(container->area()->height(), 1.5 * atOne.height(), 2);
    QWidget* menuFrame = container->menu()->parentWidget();
    EXPECT_EQ(menuFrame->size(), container->menu()->size());

    // Ctrl+0 goes back to the size that fits the screen and forgets the choice.
    press(QApplication::focusWidget(), Qt::Key_0, Qt::ControlModifier);
    EXPECT_EQ(zoomFactor(), container->fittingZoom());
    EXPECT_FALSE(setting.load().has_value());
    // Other keys with Ctrl, and the plain keys, are left to the controls.
    setZoomFactor(1.0);
    press(QApplication::focusWidget(), Qt::Key_Plus, Qt::AltModifier | Qt::ControlModifier);
    press(QApplication::focusWidget(), Qt::Key_Minus, Qt::NoModifier);
    EXPECT_EQ(zoomFactor(), 1.0);
}

// Each run is a start of the program: a new container and a new reading of the
// settings, at the zoom the start chooses.
TEST_F(ShellZoom, TheChoiceSurvivesARestartAndTheCommandLineCountsForItsRunOnly) {
    enum Key { Plus, Minus, Zero };
    struct Case {
        const char* name;
        std::vector<Key> keys;                // pressed in the first run, started at zoom 1
        std::optional<double> secondCommand;  // --zoom of the second run
        double second;                        // its zoom; 0 for the fitting one
        double third;                         // the zoom of a third run without --zoom
    };
    const Case cases[] = {
        {"nothing chosen", {}, std::nullopt, 0, 0},
        {"three steps up", {Plus, Plus, Plus}, std::nullopt, 1.75, 1.75},
        {"up and down again", {Plus, Plus, Minus}, std::nullopt, 1.25, 1.25},
        {"down at the bottom", {Minus}, std::nullopt, 1.0, 1.0},
        {"fitted again", {Plus, Zero}, std::nullopt, 0, 0},
        {"the command line wins", {Plus, Plus, Plus}, 1.5, 1.5, 1.75},
        {"the command line alone", {}, 1.25, 1.25, 0},
        // The test screen is 1280 pixels wide: zoom 3 would be 1926.
        {"a command line past the screen", {}, 3.0, 0, 0},
    };
    const QString path = dir.filePath(QStringLiteral("restart.conf"));
    std::unique_ptr<ZoomSetting> kept;
    QSize sizeAtOne;
    auto run = [&](std::optional<double> commandLine) {
        container.reset();
        setZoomFactor(1.0);  // a new process starts at the design size
        kept = std::make_unique<ZoomSetting>(path);
        container = std::make_unique<MDIContainer>(settings, store, PlannerFactories{});
        container->setZoomSetting(kept.get());
        setZoomFactor(container->startZoom(commandLine));
        showActive(container.get());
        if (sizeAtOne.isEmpty()) sizeAtOne = container->area()->size();
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(path);
        run(1.0);
        for (Key key : c.keys) {
            const Qt::Key pressed = key == Plus    ? Qt::Key_Plus
                                    : key == Minus ? Qt::Key_Minus
                                                   : Qt::Key_0;
            press(QApplication::focusWidget(), pressed, Qt::ControlModifier);
        }
        run(c.secondCommand);
        const double second = c.second > 0 ? c.second : container->fittingZoom();
        EXPECT_EQ(zoomFactor(), second);
        EXPECT_NEAR(container->area()->width(), second * sizeAtOne.width(), 2);
        EXPECT_NEAR(container->area()->height(), second * sizeAtOne.height(), 2);
        run(std::nullopt);
        EXPECT_EQ(zoomFactor(), c.third > 0 ? c.third : container->fittingZoom());
    }
    container.reset();
    kept.reset();
}

TEST_F(ShellZoom, AZoomPastTheScreenIsNeverTaken) {
    // Kept on a larger screen.
    setting.save(3.0);
    start();
    const double fitting = container->fittingZoom();
    ASSERT_LT(fitting, 3.0);
    EXPECT_EQ(container->startZoom(std::nullopt), fitting);
    setZoomFactor(1.0);
    for (int i = 0; i < 8; ++i) {
        press(QApplication::focusWidget(), Qt::Key_Plus, Qt::ControlModifier);
    }
    EXPECT_EQ(zoomFactor(), fitting);
    EXPECT_EQ(setting.load(), fitting);
    const QRect available = container->screen()->availableGeometry();
    EXPECT_LE(container->frameGeometry().width(), available.width());
    EXPECT_LE(container->frameGeometry().height(), available.height());
}

TEST_F(ShellZoom, TheKeysWorkInADialogAndLayItOutAgain) {
    start();
    QSize before;
    QSize after;
    double zoomInDialog = 0.0;
    ModalScripts::push([&](QDialog& dialog) {
        dialog.show();
        QCoreApplication::processEvents();
        before = dialog.size();
        press(dialog.focusWidget() != nullptr ? dialog.focusWidget() : &dialog, Qt::Key_Plus,
              Qt::ControlModifier | Qt::ShiftModifier);
        press(QApplication::focusWidget(), Qt::Key_Plus, Qt::ControlModifier | Qt::ShiftModifier);
        press(QApplication::focusWidget(), Qt::Key_Plus, Qt::ControlModifier | Qt::ShiftModifier);
        press(QApplication::focusWidget(), Qt::Key_Plus, Qt::ControlModifier | Qt::ShiftModifier);
        zoomInDialog = zoomFactor();
        after = dialog.size();
    });
    showMessage(13, QStringLiteral("x.UMD could not be read: line 1 is short"));
    // The steps stop at the largest that fits the screen (1.75 on a 1280 x 1024 one).
    EXPECT_EQ(zoomInDialog, container->fittingZoom());
    EXPECT_GE(zoomInDialog, 1.75);
    // Margins and frames of the style do not grow; the texts and the twips places do.
    EXPECT_GE(after.width(), 1.4 * before.width());
    EXPECT_GE(after.height(), 1.4 * before.height());
}

TEST_F(ShellZoom, TheDialogsGrowWithTheirTextsAndEveryTextFits) {
    start();
    PersonalSettings s;
    s.currencySymbol = QStringLiteral("$");
    setLastChosenFolder(dir.path() + u'/');  // the file window lists a folder of the test's own
    const std::function<std::unique_ptr<QDialog>()> makers[] = {
        [&] {
            return std::make_unique<Amsgbox>(13, nullptr,
                                             QStringLiteral("x.BGT could not be read: line 3"));
        },
        [&] { return std::make_unique<AllYesNo>(3); },
        [&] { return std::make_unique<AboutBox>(); },
        [&] { return std::make_unique<ChangeFnt>(s, store); },
        [&] { return std::make_unique<FileDir>(kFileKindBudget, false, QString()); },
        [&] { return std::make_unique<PrinterHeaderInput>(); },
        [&] { return std::make_unique<InRecNum>(RecordNumberRequest()); },
        [&] { return std::make_unique<FundCurValInput>(0); },
    };
    for (const auto& make : makers) {
        setZoomFactor(1.0);
        std::unique_ptr<QDialog> dialog = make();
        SCOPED_TRACE(dialog->objectName().toStdString());
        dialog->show();
        QCoreApplication::processEvents();
        const QSize atOne = dialog->size();
        expectTextsFit(*dialog, "zoom 1");
        setZoomFactor(2.0);
        QCoreApplication::processEvents();
        // The texts, the twips sizes and the least width of a button double; only the
        // style's margins and frames stay, so no dialog is kept at its size at 1 by a
        // part of a fixed number of pixels whatever the names of the machine's drives
        // and folders.
        EXPECT_GE(dialog->width(), 1.6 * atOne.width());
        EXPECT_GE(dialog->height(), 1.25 * atOne.height());
        expectTextsFit(*dialog, "zoom 2");
        dialog->hide();
    }
}

namespace {

// The height in pixels of the dark marks (arrows) drawn inside `area` of `widget`.
int markHeight(QWidget& widget, const QRect& area) {
    const QImage image = widget.grab().toImage();
    int top = -1;
    int bottom = -1;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (image.rect().contains(x, y) && image.pixelColor(x, y).lightness() < 170) {
                if (top < 0) top = y;
                bottom = y;
                break;
            }
        }
    }
    return top < 0 ? 0 : bottom - top + 1;
}

}  // namespace

TEST(ZoomedStyle, TheArrowsOfListsAndScrollBarsGrowWithTheZoom) {
    struct Measured {
        int comboArrowWidth;
        int comboMark;
        int scrollMark;
    };
    auto measure = [](double zoom) {
        ScopedZoom scoped(zoom);
        QWidget window;
        auto* combo = new QComboBox(&window);
        combo->addItems({QStringLiteral("Monthly"), QStringLiteral("Weekly")});
        combo->setGeometry(0, 0, 300, combo->sizeHint().height());
        auto* bar = new QScrollBar(Qt::Horizontal, &window);
        bar->setGeometry(0, 100, 300, bar->sizeHint().height());
        window.resize(320, 200);
        window.show();
        QCoreApplication::processEvents();
        QStyleOptionComboBox comboOption;
        comboOption.initFrom(combo);
        const QRect arrow = combo->style()->subControlRect(QStyle::CC_ComboBox, &comboOption,
                                                           QStyle::SC_ComboBoxArrow, combo);
        // The arrows are the only dark marks of a scroll bar.
        return Measured{arrow.width(), markHeight(*combo, arrow), markHeight(*bar, bar->rect())};
    };
    const Measured one = measure(1.0);
    const Measured two = measure(2.0);
    ASSERT_GT(one.comboMark, 0);
    ASSERT_GT(one.scrollMark, 0);
    EXPECT_GE(two.comboArrowWidth, 2 * one.comboArrowWidth - 2);
    EXPECT_GE(two.comboMark, 2 * one.comboMark - 2);
    EXPECT_GE(two.scrollMark, 2 * one.scrollMark - 2);
}
