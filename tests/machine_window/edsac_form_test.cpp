// The assembled machine window: its controls on the layout at every scale,
// the console's buttons and dial as the user presses them, the stop lamp,
// the output pane, the long-tank selector, the hot-spots and the hints they
// report, files dropped on the window, and whole runs driven by the window's
// own timers. Sounds, error boxes, hints and drops go to recorders, so a run
// goes at full speed and nothing waits for a user.
#include "machine_window/edsac_form.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCloseEvent>
#include <QEnterEvent>
#include <QFile>
#include <QFontInfo>
#include <QLabel>
#include <QMimeData>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QUrl>
#include <QWindow>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "../support/recording_host.h"
#include "../support/text_program.h"
#include "desktop/program_source.h"
#include "display/geometry_values.h"
#include "display/monitor_display.h"
#include "fonts/tape_font.h"
#include "machine_window/machine_window_layout.h"
#include "machine_window/output_pane.h"
#include "machine_window/panel_picture.h"
#include "machine_window/stop_lamp.h"
#include "machine_window/symbol_font.h"
#include "options/user_options.h"
#include "peripherals/tape_code.h"
#include "qt_print.h"

static void PrintTo(const QColor& c, std::ostream* os) {
    *os << "QColor(" << c.red() << ", " << c.green() << ", " << c.blue() << ")";
}

namespace edsac {
namespace {

constexpr std::array<int, 5> kScales = {83, 100, 133, 150, 200};

constexpr QRgb kLime = 0xff00ff00u;
constexpr QRgb kBlack = 0xff000000u;
const QColor kLampLit(255, 0, 0);
const QColor kLampDim(128, 0, 0);

// Teleprinter codes: A, and the controls the tape alphabet names.
constexpr int kLetterA = 28;
using tape_code::kCarriageReturn;
using tape_code::kLineFeed;
using tape_code::kSpace;

using test::TextProgram;

// Everything the machine compares as "unchanged" after a refused command.
struct Snapshot {
    std::array<std::int32_t, kStoreSize> Store;
    std::int32_t SequenceControlTank, OrderAddress, OrderTank, SimTime;
    Quad Accumulator;
    Pair Multiplier, Multiplicand;
    bool Running, Halted, Resumable, Loading;
    bool operator==(const Snapshot&) const = default;
};

// One machine window on a controller of its own, with recorders in place of
// the speaker, the error box, the main window's menus and status bar, and
// the opening of dropped files.
struct FormRig {
    explicit FormRig(int scale = 100) : settings(PreferenceDefaults()) {
        settings.Set(&Settings::EdsacFormScaleFactor, scale);
        controller = std::make_unique<DesktopController>(settings);
        QObject::connect(controller.get(), &DesktopController::soundRequested,
                         [this](SoundEffectId effect) { sounds.push_back(effect); });
        // The machine's messages are raw bytes, kept so.
        QObject::connect(controller.get(), &DesktopController::errorRaised,
                         [this](const QString& message) { errors.push_back(message.toLatin1().toStdString()); });
        QObject::connect(controller.get(), &DesktopController::menusStale, [this] { ++menuUpdates; });
        form = std::make_unique<TEdsacForm>(*controller);
        QObject::connect(form.get(), &TEdsacForm::hintShown,
                         [this](const QString& text) { hints.push_back(text.toStdString()); });
        QObject::connect(form.get(), &TEdsacForm::filesDropped,
                         [this](const QStringList& paths) { drops.push_back(paths); });
    }
    FormRig(const FormRig&) = delete;
    FormRig& operator=(const FormRig&) = delete;

    MachineState& State() { return controller->Machine().state; }
    Console& ConsoleOf() { return controller->Machine().console; }

    template <typename W = QWidget>
    W* Child(const QString& name) {
        W* w = form->findChild<W*>(name);
        EXPECT_NE(w, nullptr) << name.toStdString();
        return w;
    }

    void Click(const QString& name) {
        QWidget* w = Child(name);
        if (w) QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, w->rect().center());
    }

    QColor Lamp() { return Child<StopLamp>(QStringLiteral("shapeStopLight"))->BrushColour(); }
    QString PaneText() { return Child<QPlainTextEdit>(QStringLiteral("memoEdsacOutput"))->toPlainText(); }

    void LoadProgram(std::string text) {
        program = std::make_unique<TextProgram>(std::move(text));
        controller->SetProgramSource(program.get());
        controller->SetProgram(QStringLiteral("Test"));
    }

    Snapshot Take() {
        const MachineState& m = State();
        return {m.Store,      m.SequenceControlTank, m.OrderAddress, m.OrderTank, m.SimTime,   m.Accumulator,
                m.Multiplier, m.Multiplicand,        m.Running,      m.Halted,    m.Resumable, ConsoleOf().Loading()};
    }

    // Stops at cell 0; the order after it does nothing, and from cell 2 on
    // every order stops again.
    void StopAtZ() {
        MachineState& m = State();
        for (int a = 0; a < 32; ++a) m.Store[a] = MakeOrder(FunctionCode::Z, 0, false);
        m.Store[1] = MakeOrder(FunctionCode::X, 0, false);
        m.Running = true;
        m.Halted = false;
        controller->RunLoopTick();
        ASSERT_TRUE(m.Halted && m.Resumable && !m.Running);
    }

    // A loop that never ends and changes the store and the accumulator on
    // every pass; cell 0 holds the constant 1 and never changes.
    void StartEndlessLoop() {
        MachineState& m = State();
        m.Store[0] = 1;
        m.Store[2] = MakeOrder(FunctionCode::A, 11, false);  // acc = counter
        m.Store[3] = MakeOrder(FunctionCode::A, 0, false);   // + 1
        m.Store[4] = MakeOrder(FunctionCode::U, 11, false);  // counter = acc
        m.Store[5] = MakeOrder(FunctionCode::T, 13, false);  // copy, acc = 0
        m.Store[6] = MakeOrder(FunctionCode::E, 2, false);   // acc is 0: always back
        m.SequenceControlTank = 2;
        m.Running = true;
        m.Halted = false;
    }

    UserOptions settings;
    std::vector<int> sounds;
    std::vector<std::string> errors;
    int menuUpdates = 0;
    std::vector<std::string> hints;
    std::vector<QStringList> drops;
    std::unique_ptr<TextProgram> program;
    std::unique_ptr<DesktopController> controller;
    std::unique_ptr<TEdsacForm> form;
};

QString TapePath(const char* name) {
    return QCoreApplication::applicationDirPath() + QStringLiteral("/Edsac Tapes/") + QString::fromLatin1(name);
}

std::string ReadTape(const char* name) {
    QFile file(TapePath(name));
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll().toStdString();
}

// The bitmap a window shown once with a cleared machine and then shown the
// state `state` would hold: the panel picture with every digit drawn.
QImage ExpectedDisplays(const MachineState& state, int scale, int tank) {
    const MachineWindowLayout layout = ComputeLayout(scale, SymbolFontMissing());
    QImage picture(layout.ClientSize, QImage::Format_RGB32);
    picture.fill(Qt::black);
    {
        QPainter painter(&picture);
        painter.drawImage(0, 0, LoadPanelPicture(layout.PictureResource));
    }
    MachineState shown;
    MonitorDisplay display(shown);
    display.SetGeometry(ComputeGeometry(scale));
    display.SetBitmap(&picture);
    display.SelectLongTank(tank);
    display.InitDisplays();
    shown = state;
    display.RefreshLongTank();
    display.RefreshShortTanks();
    return picture;
}

// The pixels the large monitor's 16 rows of 35 dots can touch.
QRect LongTankArea(const GeometryValues& g) {
    const int left = g.LongTankRightX - 34 * g.DotPitch - 2;
    const int top = g.LongTankBaseY - 15 * g.LongTankRowPitch - 2;
    return QRect(QPoint(left, top), QPoint(g.LongTankRightX + 2, g.LongTankBaseY + 2));
}

// The pixels the short tanks can touch.
QRect ShortTanksArea(const GeometryValues& g) {
    return QRect(QPoint(0, g.SctY - 2), QPoint(g.AccumulatorRightX + 2, g.AccumulatorY + 2));
}

int DifferingPixels(const QImage& a, const QImage& b, const QRect& area) {
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) ++n;
    return n;
}

// ---------------------------------------------------------------------------
// Layout

const char* const kPlainControls[] = {
    "buClear",         "buReset",   "buStart",   "buStop",         "buSingleEP",  "laMemo",
    "memoEdsacOutput", "LT_UpDown", "stLTindex", "shapeStopLight", "hsREGSouter", "hsSCR",
    "hsOrder",         "hsMPR",     "hsMPD",     "hsACC",          "hsLT",        "hsLTouter"};

QRect LayoutRect(const MachineWindowLayout& l, const QString& name) {
    const std::pair<const char*, QRect> rects[] = {{"buClear", l.buClear},
                                                   {"buReset", l.buReset},
                                                   {"buStart", l.buStart},
                                                   {"buStop", l.buStop},
                                                   {"buSingleEP", l.buSingleEP},
                                                   {"laMemo", l.laMemo},
                                                   {"memoEdsacOutput", l.memoEdsacOutput},
                                                   {"LT_UpDown", l.LT_UpDown},
                                                   {"stLTindex", l.stLTindex},
                                                   {"shapeStopLight", l.shapeStopLight},
                                                   {"hsREGSouter", l.hsREGSouter},
                                                   {"hsSCR", l.hsSCR},
                                                   {"hsOrder", l.hsOrder},
                                                   {"hsMPR", l.hsMPR},
                                                   {"hsMPD", l.hsMPD},
                                                   {"hsACC", l.hsACC},
                                                   {"hsLT", l.hsLT},
                                                   {"hsLTouter", l.hsLTouter}};
    for (const auto& [n, r] : rects)
        if (name == QLatin1String(n)) return r;
    ADD_FAILURE() << "no layout rectangle for " << name.toStdString();
    return {};
}

void ExpectLaidOut(FormRig& rig, int scale) {
    SCOPED_TRACE("scale " + std::to_string(scale));
    const MachineWindowLayout l = ComputeLayout(scale, SymbolFontMissing());
    TEdsacForm& form = *rig.form;
    for (const char* name : kPlainControls) {
        const QString n = QString::fromLatin1(name);
        if (QWidget* w = rig.Child(n)) {
            EXPECT_EQ(w->geometry(), LayoutRect(l, n)) << name;
        }
    }
    for (int i = 1; i <= 10; ++i) {
        auto* digit = rig.Child<QLabel>(QStringLiteral("stDial%1").arg(i));
        if (!digit) continue;
        EXPECT_EQ(digit->geometry(), l.Dial[i - 1].Bounds) << "stDial" << i;
        EXPECT_EQ(digit->text(), l.Dial[i - 1].Caption) << "stDial" << i;
        EXPECT_EQ(digit->font().pointSize(), l.Dial[i - 1].FontSize) << "stDial" << i;
    }
    for (const char* name : {"buClear", "buReset", "buStart", "buStop", "buSingleEP"}) {
        if (QWidget* b = rig.Child(QString::fromLatin1(name))) {
            EXPECT_EQ(b->font().pointSize(), l.ButtonFontSize) << name;
            EXPECT_TRUE(b->font().bold()) << name;
        }
    }
    if (QWidget* stop = rig.Child(QStringLiteral("buStop"))) {
        EXPECT_EQ(stop->palette().color(QPalette::ButtonText), QColor(128, 0, 0));
    }
    if (QWidget* index = rig.Child(QStringLiteral("stLTindex"))) {
        EXPECT_EQ(index->font().pointSize(), l.stLTindexFontSize);
        EXPECT_EQ(index->font().family(), QStringLiteral("Courier New"));
        EXPECT_TRUE(index->font().bold());
    }
    // Nothing lies over the controls a user clicks.
    std::vector<QWidget*> clickable;
    for (const char* name : {"buClear", "buReset", "buStart", "buStop", "buSingleEP"})
        clickable.push_back(rig.Child(QString::fromLatin1(name)));
    for (int i = 1; i <= 10; ++i) clickable.push_back(rig.Child(QStringLiteral("stDial%1").arg(i)));
    if (QWidget* arrows = rig.Child(QStringLiteral("LT_UpDown")))
        for (QWidget* arrow : arrows->findChildren<QToolButton*>()) clickable.push_back(arrow);
    for (QWidget* w : clickable) {
        if (!w) continue;
        const QPoint centre = w->mapTo(&form, w->rect().center());
        EXPECT_EQ(form.childAt(centre), w) << w->objectName().toStdString() << " is covered";
    }
    if (QWidget* picture = rig.Child(QStringLiteral("imMediumScreen"))) {
        EXPECT_EQ(picture->geometry(), QRect(QPoint(0, 0), l.ClientSize));
        // What the picture area paints is the working bitmap, all of it.
        EXPECT_TRUE(picture->grab().toImage().convertToFormat(QImage::Format_RGB32) == form.Bitmap());
    }
    EXPECT_EQ(form.size(), l.ClientSize);
    EXPECT_EQ(form.minimumSize(), l.ClientSize);
    EXPECT_EQ(form.maximumSize(), l.ClientSize);
    EXPECT_EQ(form.Bitmap().size(), l.ClientSize);
    EXPECT_EQ(form.Layout().ScaleFactor, scale);
    EXPECT_EQ(form.Geometry().DotPitch, ComputeGeometry(scale).DotPitch);
    EXPECT_TRUE(form.isVisible());
}

class EdsacFormAtScale : public ::testing::TestWithParam<int> {};

// The first showing at a scale, and a later showing that moves to it from
// another scale, both put every control where the layout model says.
TEST_P(EdsacFormAtScale, ControlsFollowTheLayoutModel) {
    const int scale = GetParam();
    FormRig first(scale);
    first.form->FormShow();
    ExpectLaidOut(first, scale);

    FormRig later(scale == 100 ? 200 : 100);
    later.form->FormShow();
    later.form->move(40, 30);
    const QPoint position = later.form->pos();
    later.settings.Set(&Settings::EdsacFormScaleFactor, scale);
    later.form->FormShow();
    ExpectLaidOut(later, scale);
    EXPECT_EQ(later.form->pos(), position);
}

INSTANTIATE_TEST_SUITE_P(AllScales, EdsacFormAtScale, ::testing::ValuesIn(kScales));

// Shown, scaled through every factor and destroyed: no control is created
// twice, and the sanitizer build reports no leak or stale access.
TEST(EdsacForm, ScalingThroughEveryFactorAndDestroyingLeavesNothingBehind) {
    auto rig = std::make_unique<FormRig>(100);
    rig->form->FormShow();
    const QImage first = rig->form->Bitmap().copy();
    const auto children = rig->form->findChildren<QObject*>().size();
    QPointer<QWidget> pane = rig->Child(QStringLiteral("memoEdsacOutput"));
    for (int scale : {83, 100, 133, 150, 200, 100}) {
        rig->settings.Set(&Settings::EdsacFormScaleFactor, scale);
        rig->form->FormShow();
        QCoreApplication::processEvents();  // paint the new picture
        EXPECT_EQ(rig->form->findChildren<QObject*>().size(), children) << scale;
        EXPECT_EQ(rig->form->Bitmap().size(), ComputeLayout(scale, SymbolFontMissing()).ClientSize);
    }
    // Back at the first scale with the machine untouched, the picture is
    // the one first shown.
    EXPECT_TRUE(rig->form->Bitmap() == first);
    rig.reset();
    EXPECT_TRUE(pane.isNull());
}

// ---------------------------------------------------------------------------
// Closing

TEST(EdsacForm, RefusesToClose) {
    FormRig rig;
    rig.form->FormShow();
    rig.controller->RunTimer()->stop();
    rig.StartEndlessLoop();
    rig.controller->RunLoopTick();
    rig.controller->RunTimer()->stop();
    const Snapshot before = rig.Take();

    EXPECT_FALSE(rig.form->close());
    QCloseEvent event;
    QApplication::sendEvent(rig.form.get(), &event);
    EXPECT_FALSE(event.isAccepted());

    EXPECT_TRUE(rig.form->isVisible());
    EXPECT_TRUE(rig.form->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_TRUE(rig.Take() == before);
    EXPECT_TRUE(rig.sounds.empty());
}

// ---------------------------------------------------------------------------
// The console's refusals

enum class Arrange { Fresh, Running, Loading, StoppedUnresumably };

struct RefusalCase {
    const char* name;
    Arrange arrange;
    bool programPresent;
    const char* control;
    std::vector<int> sounds;
    std::vector<std::string> errors;
};

void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.name; }

const RefusalCase kRefusals[] = {
    {"StartWithoutProgram", Arrange::Fresh, false, "buStart", {kSoundRefusal}, {"Please load a program "}},
    {"StartWithoutProgramWhileRunning",
     Arrange::Running,
     false,
     "buStart",
     {kSoundRefusal},
     {"Please load a program "}},
    {"StartWhileRunning", Arrange::Running, true, "buStart", {kSoundRefusal}, {}},
    {"ResetNotResumable", Arrange::Fresh, true, "buReset", {kSoundRefusal}, {}},
    {"ResetAfterNoOrderStop", Arrange::StoppedUnresumably, true, "buReset", {kSoundRefusal}, {}},
    {"ResetWhileRunning", Arrange::Running, true, "buReset", {kSoundRefusal}, {}},
    {"ResetWhileLoading", Arrange::Loading, true, "buReset", {kSoundRefusal}, {}},
    {"DialNotResumable", Arrange::Fresh, true, "stDial5", {kSoundRefusal}, {}},
    {"DialAfterNoOrderStop", Arrange::StoppedUnresumably, true, "stDial10", {kSoundRefusal}, {}},
    {"DialWhileRunning", Arrange::Running, true, "stDial1", {kSoundRefusal}, {}},
    {"DialWhileLoading", Arrange::Loading, true, "stDial3", {kSoundRefusal}, {}},
    {"ClearWhileRunning", Arrange::Running, true, "buClear", {kSoundRefusal}, {}},
    {"ClearWhileLoading", Arrange::Loading, true, "buClear", {kSoundRefusal}, {}},
    {"SingleEPWhileRunning", Arrange::Running, true, "buSingleEP", {kSoundRefusal}, {}},
    {"SingleEPWhileLoading", Arrange::Loading, true, "buSingleEP", {kSoundRefusal}, {}},
    {"StopWhenIdle", Arrange::Fresh, true, "buStop", {}, {}},
    {"StopWhileLoading", Arrange::Loading, true, "buStop", {kSoundRefusal}, {}},
};

class ConsoleRefusal : public ::testing::TestWithParam<RefusalCase> {};

// A refused command plays only its sound (and, for Start without a program,
// shows the one message) and changes nothing: not the machine, not the load,
// not the lamp.
TEST_P(ConsoleRefusal, PlaysItsSoundAndChangesNothing) {
    const RefusalCase& c = GetParam();
    FormRig rig;
    rig.form->FormShow();
    // The test drives the run loop itself.
    rig.controller->RunTimer()->stop();
    if (c.programPresent) rig.LoadProgram(ReadTape("Hello.txt"));
    switch (c.arrange) {
        case Arrange::Fresh: break;
        case Arrange::Running:
            rig.StartEndlessLoop();
            rig.controller->RunLoopTick();
            rig.controller->RunTimer()->stop();
            ASSERT_TRUE(rig.State().Running);
            break;
        case Arrange::Loading:
            rig.Click(QStringLiteral("buStart"));
            rig.controller->LoaderTimer()->stop();  // hold the load where it is
            ASSERT_TRUE(rig.ConsoleOf().Loading());
            break;
        case Arrange::StoppedUnresumably:
            rig.State().Store[0] = MakeOrder(1, 0, false);  // Q: names no order
            rig.State().Running = true;
            rig.controller->RunLoopTick();
            rig.controller->RunTimer()->stop();
            ASSERT_TRUE(!rig.State().Running && !rig.State().Resumable);
            break;
    }
    rig.sounds.clear();
    rig.errors.clear();
    const Snapshot before = rig.Take();
    const QColor lamp = rig.Lamp();
    const QString caption = rig.form->ProgramCaption();

    rig.Click(QString::fromLatin1(c.control));

    EXPECT_EQ(rig.sounds, c.sounds);
    EXPECT_EQ(rig.errors, c.errors);
    EXPECT_TRUE(rig.Take() == before);
    EXPECT_EQ(rig.Lamp(), lamp);
    EXPECT_EQ(rig.form->ProgramCaption(), caption);
}

INSTANTIATE_TEST_SUITE_P(Console, ConsoleRefusal, ::testing::ValuesIn(kRefusals),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------
// The dial

struct DialCase {
    int digit;  // 1..10, the control stDial<digit>
    std::int32_t before, after;
};

const DialCase kDials[] = {
    {3, 0x00010, 0x00016}, {10, 0x00000, 0x00014}, {1, 0x1fffe, 0x00000},
    {7, 0x1fff0, 0x1fffe}, {5, 0x12345, 0x1234f},  {9, 0x00001, 0x00013},
};

void PrintTo(const DialCase& c, std::ostream* os) { *os << "stDial" << c.digit << " from " << c.before; }

class DialDigitClick : public ::testing::TestWithParam<DialCase> {};

// After a stop order, clicking a digit adds twice its number to the
// accumulator's top part, within 17 bits, rings the dial, puts the lamp out
// and sets the machine going again from the order after the stop.
TEST_P(DialDigitClick, AddsTwiceTheDigitAndContinues) {
    const DialCase& c = GetParam();
    FormRig rig;
    rig.form->FormShow();
    rig.controller->RunTimer()->stop();
    rig.StopAtZ();
    ASSERT_EQ(rig.Lamp(), kLampLit);
    rig.State().Accumulator = {c.before, 0x2aaaa, 0x15555, 0x3ffff};
    rig.sounds.clear();

    rig.Click(QStringLiteral("stDial%1").arg(c.digit));

    EXPECT_EQ(rig.State().Accumulator, (Quad{c.after, 0x2aaaa, 0x15555, 0x3ffff}));
    EXPECT_EQ(rig.sounds, std::vector<int>{kSoundDial});
    EXPECT_TRUE(rig.State().Running);
    EXPECT_FALSE(rig.State().Halted);
    EXPECT_EQ(rig.Lamp(), kLampDim);
    EXPECT_EQ(rig.State().SequenceControlTank, 1);
}

INSTANTIATE_TEST_SUITE_P(Digits, DialDigitClick, ::testing::ValuesIn(kDials), [](const auto& info) {
    return "Digit" + std::to_string(info.param.digit) + "From" + std::to_string(info.param.before);
});

// Every digit lights white under the pointer and turns silver when it leaves.
TEST(EdsacForm, DialDigitsLightUnderThePointer) {
    FormRig rig;
    rig.form->FormShow();
    const QColor white(255, 255, 255), silver(192, 192, 192);
    for (int i = 1; i <= 10; ++i) {
        auto* digit = rig.Child<QLabel>(QStringLiteral("stDial%1").arg(i));
        ASSERT_NE(digit, nullptr);
        EXPECT_NE(digit->palette().color(QPalette::WindowText), white) << i;
        const QPointF centre = QRectF(digit->rect()).center();
        QEnterEvent enter(centre, digit->mapTo(rig.form.get(), centre), digit->mapToGlobal(centre));
        QApplication::sendEvent(digit, &enter);
        EXPECT_EQ(digit->palette().color(QPalette::WindowText), white) << i;
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(digit, &leave);
        EXPECT_EQ(digit->palette().color(QPalette::WindowText), silver) << i;
        QApplication::sendEvent(digit, &enter);
        EXPECT_EQ(digit->palette().color(QPalette::WindowText), white) << i;
    }
    EXPECT_TRUE(rig.sounds.empty());
}

// ---------------------------------------------------------------------------
// The stop lamp

struct LampCase {
    const char* name;
    const char* control;
    bool programPresent;
};

void PrintTo(const LampCase& c, std::ostream* os) { *os << c.name; }

const LampCase kLampCases[] = {
    {"Start", "buStart", true},  {"Reset", "buReset", false},       {"Dial", "stDial4", false},
    {"Clear", "buClear", false}, {"SingleEP", "buSingleEP", false},
};

class StopLampAfter : public ::testing::TestWithParam<LampCase> {};

// Dim when first shown, lit by a stop order, dim again after any console
// command that goes ahead.
TEST_P(StopLampAfter, ConsoleCommandPutsTheLitLampOut) {
    const LampCase& c = GetParam();
    FormRig rig;
    rig.form->FormShow();
    rig.controller->RunTimer()->stop();
    if (c.programPresent) rig.LoadProgram(ReadTape("Hello.txt"));
    EXPECT_EQ(rig.Lamp(), kLampDim);
    rig.StopAtZ();
    EXPECT_EQ(rig.Lamp(), kLampLit);
    EXPECT_EQ(rig.sounds, std::vector<int>{kSoundStopBell});
    rig.sounds.clear();

    rig.Click(QString::fromLatin1(c.control));

    EXPECT_EQ(rig.Lamp(), kLampDim);
    EXPECT_TRUE(std::find(rig.sounds.begin(), rig.sounds.end(), kSoundRefusal) == rig.sounds.end());
    EXPECT_TRUE(rig.errors.empty());
}

INSTANTIATE_TEST_SUITE_P(Commands, StopLampAfter, ::testing::ValuesIn(kLampCases),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------
// Whole runs on the window's own timers

// Start loads the initial orders on the loading timer, the run timer obeys
// the program, and the pane ends up with what the teleprinter printed; the
// large monitor shows the store.
TEST(EdsacForm, RunsASampleTapeFromStartToItsOutput) {
    const std::string tape = ReadTape("Hello.txt");
    ASSERT_FALSE(tape.empty()) << TapePath("Hello.txt").toStdString();
    FormRig rig;
    rig.form->FormShow();
    rig.LoadProgram(tape);

    rig.Click(QStringLiteral("buStart"));
    EXPECT_TRUE(rig.ConsoleOf().Loading());
    EXPECT_TRUE(rig.controller->LoaderTimer()->isActive());

    bool loaderActiveWhileLoading = true;
    bool sawLoading = false;
    const bool stopped = QTest::qWaitFor(
        [&] {
            if (rig.ConsoleOf().Loading()) {
                sawLoading = true;
                loaderActiveWhileLoading = loaderActiveWhileLoading && rig.controller->LoaderTimer()->isActive();
            }
            return !rig.ConsoleOf().Loading() && rig.State().Halted && !rig.State().Running;
        },
        60000);
    ASSERT_TRUE(stopped) << "still running after 60 s";
    EXPECT_TRUE(sawLoading);
    EXPECT_TRUE(loaderActiveWhileLoading);
    EXPECT_FALSE(rig.controller->LoaderTimer()->isActive());
    EXPECT_TRUE(rig.controller->RunTimer()->isActive());
    EXPECT_TRUE(rig.State().Resumable);
    EXPECT_EQ(rig.Lamp(), kLampLit);
    EXPECT_TRUE(rig.errors.empty());

    const QString printed = rig.PaneText();
    EXPECT_EQ(printed.toStdString(), rig.controller->Machine().teleprinter.OutputText());
    EXPECT_TRUE(printed.startsWith(QStringLiteral("HELLO, WORLD.\n"))) << printed.toStdString();
    EXPECT_EQ(printed, QStringLiteral("HELLO, WORLD.\nTHIS LINE WAS READ FROM THE TAPE BY THE PROGRAM.\n1 + 2 = 3\n"));

    const GeometryValues& g = rig.form->Geometry();
    const QImage expected = ExpectedDisplays(rig.State(), 100, 0);
    const QImage bare = LoadPanelPicture(rig.form->Layout().PictureResource).convertToFormat(QImage::Format_RGB32);
    EXPECT_GT(DifferingPixels(rig.form->Bitmap(), bare, LongTankArea(g)), 0);
    EXPECT_EQ(DifferingPixels(rig.form->Bitmap(), expected, LongTankArea(g)), 0);
    EXPECT_EQ(DifferingPixels(rig.form->Bitmap(), expected, ShortTanksArea(g)), 0);
}

class ScaleWhileRunning : public ::testing::TestWithParam<int> {};

// A new scale factor applied in the middle of a run: the run goes on with
// its clock and output, and the displays show the store and the registers
// at the new size.
TEST_P(ScaleWhileRunning, RunGoesOnAndTheDisplaysFollow) {
    const int scale = GetParam();
    FormRig rig(100);
    rig.form->FormShow();
    for (int code : {kLetterA, kSpace, kLetterA}) rig.controller->Machine().teleprinter.PrintCode(code);
    rig.StartEndlessLoop();
    ASSERT_TRUE(QTest::qWaitFor([&] { return rig.ConsoleOf().OrdersObeyed() >= 2000; }, 60000));
    const std::int32_t simTime = rig.State().SimTime;
    const QString output = rig.PaneText();
    ASSERT_EQ(output, QStringLiteral("A A"));

    rig.settings.Set(&Settings::EdsacFormScaleFactor, scale);
    rig.form->FormShow();

    EXPECT_TRUE(rig.State().Running);
    EXPECT_GE(rig.State().SimTime, simTime);
    EXPECT_EQ(rig.PaneText(), output);
    const MachineWindowLayout layout = ComputeLayout(scale, SymbolFontMissing());
    EXPECT_EQ(rig.form->Bitmap().size(), layout.ClientSize);
    EXPECT_EQ(rig.form->size(), layout.ClientSize);

    // Cell 0 holds 1: bit 0 a large dot, bit 1 a small one, at the new size.
    const GeometryValues g = ComputeGeometry(scale);
    const QImage& bitmap = rig.form->Bitmap();
    EXPECT_EQ(bitmap.pixel(g.LongTankRightX, g.LongTankBaseY), kLime);
    EXPECT_EQ(bitmap.pixel(g.LongTankRightX, g.LongTankBaseY - 1), kLime);
    EXPECT_EQ(bitmap.pixel(g.LongTankRightX - g.DotPitch, g.LongTankBaseY - 1), kBlack);

    const std::uint64_t orders = rig.ConsoleOf().OrdersObeyed();
    EXPECT_TRUE(QTest::qWaitFor([&] { return rig.ConsoleOf().OrdersObeyed() >= orders + 2000; }, 60000));
    EXPECT_GT(rig.State().SimTime, simTime);

    rig.sounds.clear();
    rig.Click(QStringLiteral("buStop"));
    EXPECT_EQ(rig.sounds, std::vector<int>{kSoundStopBell});
    ASSERT_FALSE(rig.State().Running);
    const QImage expected = ExpectedDisplays(rig.State(), scale, 0);
    EXPECT_EQ(DifferingPixels(rig.form->Bitmap(), expected, LongTankArea(g)), 0);
    EXPECT_EQ(DifferingPixels(rig.form->Bitmap(), expected, ShortTanksArea(g)), 0);
    EXPECT_EQ(rig.PaneText(), output);
}

INSTANTIATE_TEST_SUITE_P(AllScales, ScaleWhileRunning, ::testing::ValuesIn(kScales));

// ---------------------------------------------------------------------------
// The output pane

struct ScrollCase {
    const char* name;
    int before;           // letters printed first
    bool carriageReturn;  // then a carriage return
    int after;            // then this many letters
    bool discard;         // then the output discarded
    bool horizontalBar;
};

void PrintTo(const ScrollCase& c, std::ostream* os) { *os << c.name; }

const ScrollCase kScrollCases[] = {
    {"ThirtyFourCharacters", 34, false, 0, false, false},
    {"ThirtyFifthCharacter", 35, false, 0, false, true},
    {"CarriageReturnBeforeTheThirtyFifth", 34, true, 34, false, false},
    {"ThirtyFiveAfterACarriageReturn", 20, true, 35, false, true},
    {"DiscardDoesNotTakeTheBarAway", 40, false, 0, true, true},
};

class OutputPaneScroll : public ::testing::TestWithParam<ScrollCase> {};

// The pane starts without a horizontal scroll bar and shows one from the 35th
// character of a line on.
TEST_P(OutputPaneScroll, HorizontalBarFromTheThirtyFifthCharacter) {
    const ScrollCase& c = GetParam();
    FormRig rig;
    rig.form->FormShow();
    auto* pane = rig.Child<QPlainTextEdit>(QStringLiteral("memoEdsacOutput"));
    ASSERT_NE(pane, nullptr);
    EXPECT_EQ(pane->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(pane->verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);

    Teleprinter& printer = rig.controller->Machine().teleprinter;
    // Spaces are characters too: every fifth one is a space.
    auto print = [&](int n) {
        for (int i = 1; i <= n; ++i) printer.PrintCode(i % 5 == 0 ? kSpace : kLetterA);
    };
    print(c.before);
    if (c.carriageReturn) printer.PrintCode(kCarriageReturn);
    print(c.after);
    if (c.discard) printer.DiscardOutput();

    EXPECT_EQ(pane->horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOn, c.horizontalBar);
    EXPECT_EQ(pane->toPlainText().toStdString(), printer.OutputText());
}

INSTANTIATE_TEST_SUITE_P(Lines, OutputPaneScroll, ::testing::ValuesIn(kScrollCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The program sets the pane's size from the settings; a size of 0 (no
// preference read) keeps the design size rather than an unreadable font.
TEST(EdsacForm, OutputPaneFontFollowsTheSettingsSize) {
    FormRig rig;
    rig.form->FormShow();
    auto* pane = rig.Child<QPlainTextEdit>(QStringLiteral("memoEdsacOutput"));
    ASSERT_NE(pane, nullptr);
    for (const auto& [size, expected] : {std::pair{12, 12}, std::pair{7, 7}, std::pair{0, 9}}) {
        rig.form->SetOutputFontSize(size);
        EXPECT_EQ(pane->font().pointSize(), expected) << size;
        EXPECT_TRUE(IsMonospaced(pane->font())) << QFontInfo(pane->font()).family().toStdString();
    }
}

// The pane redraws only the lines about the print position; whatever the
// teleprinter does, literal groups, overprinting, line feeds and discards
// mixed at random, the pane must read exactly as the paper.
TEST(EdsacForm, OutputPaneFollowsThePaperWhateverIsPrinted) {
    FormRig rig;
    rig.form->FormShow();
    Teleprinter& printer = rig.controller->Machine().teleprinter;
    std::uint32_t seed = 1949;
    auto next = [&seed] { return (seed = seed * 1103515245u + 12345u) >> 16; };
    for (int i = 0; i < 3000; ++i) {
        const std::uint32_t r = next();
        if (r % 97 == 0) printer.SetLiteralOutput(!printer.LiteralOutput());
        if (r % 389 == 0) printer.DiscardOutput();
        printer.PrintCode(static_cast<int>(next() % 32));
        ASSERT_EQ(rig.PaneText().toStdString(), printer.OutputText()) << "after code " << i;
    }
}

// The pane keeps what the paper keeps. Synced after a few codes or after
// many, with more lines torn off the paper between two syncs than it keeps,
// it reads as the paper's saved text, notice line and all, and never holds
// more lines than the paper.
TEST(EdsacForm, OutputPaneKeepsWhatThePaperKeeps) {
    test::RecordingHost host;
    constexpr std::size_t kKept = 6;
    Teleprinter printer(host, kKept);
    OutputPane pane(nullptr);
    std::uint32_t seed = 1953;
    auto next = [&seed] { return (seed = seed * 1103515245u + 12345u) >> 16; };
    std::uint64_t mostDroppedAtOnce = 0;
    for (int i = 0; i < 400; ++i) {
        const std::uint32_t r = next();
        if (r % 41 == 0) printer.SetLiteralOutput(!printer.LiteralOutput());
        if (r % 151 == 0) printer.DiscardOutput();
        const std::uint64_t droppedBefore = printer.Paper().DroppedLines;
        const int codes = static_cast<int>(r % 7 == 0 ? next() % 60 : next() % 4);
        for (int c = 0; c < codes; ++c) printer.PrintCode(next() % 3 == 0 ? kLineFeed : static_cast<int>(next() % 32));
        if (printer.Paper().DroppedLines > droppedBefore)
            mostDroppedAtOnce = std::max(mostDroppedAtOnce, printer.Paper().DroppedLines - droppedBefore);
        pane.Sync(printer.Paper());
        ASSERT_EQ(pane.toPlainText().toStdString(), printer.OutputText()) << "after sync " << i;
        ASSERT_LE(static_cast<std::size_t>(pane.document()->blockCount()), kKept + 1) << "after sync " << i;
    }
    EXPECT_GT(mostDroppedAtOnce, kKept) << "the fixture should tear off more than the pane shows at once";
}

// At Full Speed the pane catches up once a tick, after thousands of lines.
TEST(EdsacForm, AnEndlessPrinterAtFullSpeedKeepsThePaneBounded) {
    FormRig rig;
    rig.settings.Set(&Settings::FullSpeed, true);
    rig.form->FormShow();
    Teleprinter& printer = rig.controller->Machine().teleprinter;
    printer.SetKeptLines(50);
    MachineState& m = rig.State();
    const std::int32_t program[] = {MakeOrder(FunctionCode::O, 4, false),
                                    MakeOrder(FunctionCode::O, 5, false),
                                    MakeOrder(FunctionCode::O, 6, false),
                                    MakeOrder(FunctionCode::E, 0, false),
                                    kLetterA << 12,
                                    kCarriageReturn << 12,
                                    kLineFeed << 12};
    std::copy(std::begin(program), std::end(program), m.Store.begin());
    m.SequenceControlTank = 0;
    m.Running = true;
    m.Halted = false;
    for (int tick = 0; tick < 5; ++tick) rig.controller->RunLoopTick();
    EXPECT_GT(printer.Paper().DroppedLines, 1000u);
    auto* pane = rig.Child<QPlainTextEdit>(QStringLiteral("memoEdsacOutput"));
    EXPECT_EQ(pane->toPlainText().toStdString(), printer.OutputText());
    EXPECT_LE(pane->document()->blockCount(), 51);
    EXPECT_TRUE(pane->toPlainText().startsWith(
        QStringLiteral("[%1 earlier lines dropped]\n").arg(printer.Paper().DroppedLines)));
    m.Running = false;
}

// ---------------------------------------------------------------------------
// Choosing the long tank

enum class TankCommand { Up, Down, UpArrow, DownArrow };

struct TankCase {
    const char* name;
    int from;  // reached with the menu commands first
    TankCommand command;
    int expected;
};

void PrintTo(const TankCase& c, std::ostream* os) { *os << c.name; }

const TankCase kTankCases[] = {
    {"UpAtTheTop", 31, TankCommand::Up, 31},
    {"DownAtTheBottom", 0, TankCommand::Down, 0},
    {"UpFromTheBottom", 0, TankCommand::Up, 1},
    {"DownFromTheTop", 31, TankCommand::Down, 30},
    {"UpArrowFromTheBottom", 0, TankCommand::UpArrow, 1},
    {"DownArrowAtTheBottom", 0, TankCommand::DownArrow, 0},
};

class LongTankChoice : public ::testing::TestWithParam<TankCase> {};

// The menu commands stop at the ends of the range; the selector's arrows
// step from their own position. Whatever moves also redraws the monitor
// and the captions; what cannot move changes nothing at all.
TEST_P(LongTankChoice, MovesWithinTheRange) {
    const TankCase& c = GetParam();
    FormRig rig;
    rig.form->FormShow();
    rig.controller->RunTimer()->stop();
    // Every tank holds its own number in every cell, so any tank change
    // shows on the monitor.
    for (int a = 0; a < kStoreSize; ++a) rig.State().Store[a] = a / 32 + 1;
    for (int i = 0; i < c.from; ++i) rig.form->LongTankUp();
    rig.form->Monitor().RefreshLongTank();
    ASSERT_EQ(rig.form->Monitor().SelectedLongTank(), c.from);
    auto* index = rig.Child<QLabel>(QStringLiteral("stLTindex"));
    auto* indicator = rig.Child<QLabel>(QStringLiteral("LTindicator"));
    ASSERT_TRUE(index && indicator);
    ASSERT_EQ(index->text(), QString::number(c.from));
    const QImage before = rig.form->Bitmap().copy();

    switch (c.command) {
        case TankCommand::Up: rig.form->LongTankUp(); break;
        case TankCommand::Down: rig.form->LongTankDown(); break;
        case TankCommand::UpArrow:
        case TankCommand::DownArrow: {
            const Qt::ArrowType arrow = c.command == TankCommand::UpArrow ? Qt::UpArrow : Qt::DownArrow;
            QToolButton* button = nullptr;
            for (QToolButton* b : rig.Child(QStringLiteral("LT_UpDown"))->findChildren<QToolButton*>())
                if (b->arrowType() == arrow) button = b;
            ASSERT_NE(button, nullptr);
            QTest::mouseClick(button, Qt::LeftButton);
            break;
        }
    }

    EXPECT_EQ(rig.form->Monitor().SelectedLongTank(), c.expected);
    EXPECT_EQ(index->text(), QString::number(c.expected));
    EXPECT_EQ(indicator->text(), QString::number(c.expected));
    const int changed = DifferingPixels(before, rig.form->Bitmap(), before.rect());
    if (c.expected == c.from) {
        EXPECT_EQ(changed, 0);
    } else {
        EXPECT_EQ(DifferingPixels(rig.form->Bitmap(), ExpectedDisplays(rig.State(), 100, c.expected),
                                  LongTankArea(rig.form->Geometry())),
                  0);
    }
    EXPECT_TRUE(rig.sounds.empty());
}

INSTANTIATE_TEST_SUITE_P(Commands, LongTankChoice, ::testing::ValuesIn(kTankCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Start shows the tank the selector stands at, whatever the menu commands
// chose since; the captions stay as the menu commands left them.
TEST(EdsacForm, StartShowsTheSelectorsTank) {
    FormRig rig;
    rig.form->FormShow();
    rig.controller->RunTimer()->stop();
    rig.LoadProgram(ReadTape("Hello.txt"));
    QToolButton* up = nullptr;
    for (QToolButton* b : rig.Child(QStringLiteral("LT_UpDown"))->findChildren<QToolButton*>())
        if (b->arrowType() == Qt::UpArrow) up = b;
    ASSERT_NE(up, nullptr);
    QTest::mouseClick(up, Qt::LeftButton);
    QTest::mouseClick(up, Qt::LeftButton);
    for (int i = 0; i < 3; ++i) rig.form->LongTankUp();
    ASSERT_EQ(rig.form->Monitor().SelectedLongTank(), 5);

    rig.Click(QStringLiteral("buStart"));
    rig.controller->LoaderTimer()->stop();

    EXPECT_EQ(rig.form->Monitor().SelectedLongTank(), 2);
    EXPECT_EQ(rig.Child<QLabel>(QStringLiteral("stLTindex"))->text(), QStringLiteral("5"));
    EXPECT_TRUE(rig.ConsoleOf().Loading());
}

// The dark pixels of a button's picture: the arrow, not the bevel or its face.
QRect ArrowExtent(const QImage& image) {
    QRect extent;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (QColor(image.pixel(x, y)).lightness() < 96) extent |= QRect(x, y, 1, 1);
    return extent;
}

// How wide the arrow's dark pixels are on its first and last rows.
std::pair<int, int> EndRowWidths(const QImage& image, const QRect& extent) {
    auto width = [&](int y) {
        int n = 0;
        for (int x = extent.left(); x <= extent.right(); ++x)
            if (QColor(image.pixel(x, y)).lightness() < 96) ++n;
        return n;
    };
    return {width(extent.top()), width(extent.bottom())};
}

// Toolkit arrows keep one size whatever the window's scale: smudges at the
// smallest, lost in the buttons at the largest.
TEST(EdsacForm, LongTankArrowsAreDrawnToTheWindowsScale) {
    for (int scale : kScales) {
        FormRig rig(scale);
        rig.form->FormShow();
        rig.controller->RunTimer()->stop();
        QWidget* arrows = rig.Child(QStringLiteral("LT_UpDown"));
        ASSERT_NE(arrows, nullptr);
        const auto buttons = arrows->findChildren<QToolButton*>();
        ASSERT_EQ(buttons.size(), 2);
        for (QToolButton* b : buttons) {
            const QImage image = b->grab().toImage();
            const QRect extent = ArrowExtent(image);
            const bool up = b->arrowType() == Qt::UpArrow;
            SCOPED_TRACE(testing::Message() << scale << " per cent, " << (up ? "up" : "down") << " arrow in a "
                                            << b->width() << " x " << b->height() << " button");
            ASSERT_FALSE(extent.isEmpty());
            EXPECT_GE(extent.width() * 100, b->width() * 40);
            EXPECT_LE(extent.width() * 100, b->width() * 75);
            EXPECT_GE(extent.height() * 100, b->height() * 35);
            EXPECT_LE(extent.height() * 100, b->height() * 75);
            EXPECT_NEAR(extent.center().x(), b->width() / 2, 1);
            EXPECT_NEAR(extent.center().y(), b->height() / 2, 1);
            // An up arrow is narrow at the top, a down arrow at the bottom.
            const auto [first, last] = EndRowWidths(image, extent);
            if (up)
                EXPECT_LT(first * 2, last);
            else
                EXPECT_LT(last * 2, first);
        }
    }
}

// The dial's black face, where the pictures draw it: a digit's own black
// ground must stay inside it and leave the chrome rim as the picture has it.
TEST(EdsacForm, DialDigitsLeaveTheRimAsThePictureDrawsIt) {
    constexpr double kFaceCentreX = 555, kFaceCentreY = 333, kOuterRimRadius = 49, kInnerRimRadius = 24;
    for (int scale : kScales) {
        FormRig rig(scale);
        rig.form->FormShow();
        rig.controller->RunTimer()->stop();
        const QImage shown = rig.form->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QImage picture = rig.form->Bitmap().convertToFormat(QImage::Format_RGB32);
        const double k = scale / 100.0;
        for (int i = 1; i <= 10; ++i) {
            const QRect bounds = rig.Child(QStringLiteral("stDial%1").arg(i))->geometry();
            int covered = 0;
            for (int y = bounds.top(); y <= bounds.bottom(); ++y)
                for (int x = bounds.left(); x <= bounds.right(); ++x)
                    if (const double r = std::hypot(x + 0.5 - kFaceCentreX * k, y + 0.5 - kFaceCentreY * k);
                        (r >= kOuterRimRadius * k || r <= kInnerRimRadius * k) &&
                        shown.pixel(x, y) != picture.pixel(x, y))
                        ++covered;
            EXPECT_EQ(covered, 0) << "digit " << i % 10 << " at " << scale << " per cent";
        }
    }
}

// ---------------------------------------------------------------------------
// Hot-spots

struct HintsCase {
    bool hints, shortTanks;
    bool shortTanksFirst;  // which of the two switches changes last
};

void PrintTo(const HintsCase& c, std::ostream* os) {
    *os << "hints " << c.hints << ", short tanks " << c.shortTanks << (c.shortTanksFirst ? ", hints last" : "");
}

class HotSpots : public ::testing::TestWithParam<HintsCase> {};

// The register hot-spots respond only while hints are on and the short tanks
// are shown; the long-tank ones whenever hints are on; the outer register
// area always.
TEST_P(HotSpots, FollowTheHintsAndShortTanksSwitches) {
    const HintsCase& c = GetParam();
    FormRig rig;
    rig.form->FormShow();
    for (const char* name : {"hsSCR", "hsOrder", "hsMPR", "hsMPD", "hsACC", "hsLT", "hsLTouter"})
        EXPECT_FALSE(rig.Child(QString::fromLatin1(name))->isEnabled()) << name << " before any switch";

    if (c.shortTanksFirst) {
        rig.form->ShortTanksChanged(c.shortTanks);
        rig.form->SetHints(c.hints);
    } else {
        rig.form->SetHints(c.hints);
        rig.form->ShortTanksChanged(c.shortTanks);
    }

    EXPECT_EQ(rig.settings.Values().Hints, c.hints);
    EXPECT_EQ(rig.settings.Values().ShortTanks, c.shortTanks);
    for (const char* name : {"hsSCR", "hsOrder", "hsMPR", "hsMPD", "hsACC"})
        EXPECT_EQ(rig.Child(QString::fromLatin1(name))->isEnabled(), c.hints && c.shortTanks) << name;
    for (const char* name : {"hsLT", "hsLTouter"})
        EXPECT_EQ(rig.Child(QString::fromLatin1(name))->isEnabled(), c.hints) << name;
    EXPECT_TRUE(rig.Child(QStringLiteral("hsREGSouter"))->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(Switches, HotSpots,
                         ::testing::Values(HintsCase{true, false, false}, HintsCase{true, false, true},
                                           HintsCase{true, true, false}, HintsCase{true, true, true},
                                           HintsCase{false, true, false}, HintsCase{false, true, true},
                                           HintsCase{false, false, true}),
                         [](const auto& info) {
                             return std::string(info.param.hints ? "HintsOn" : "HintsOff") +
                                    (info.param.shortTanks ? "ShortTanksOn" : "ShortTanksOff") +
                                    (info.param.shortTanksFirst ? "HintsLast" : "ShortTanksLast");
                         });

// ---------------------------------------------------------------------------
// Hints under the pointer

// What the status bar is told as the pointer moves, without a button, onto
// a point of one hot-spot's rectangle. The machine holds the same words for
// every case, the monitor shows tank 3.
struct HoverCase {
    const char* name;
    int scale;
    bool hints, shortTanks;
    int initialOrders;
    const char* spot;  // the hot-spot whose rectangle holds the point
    QPoint at;         // in that rectangle's coordinates
    std::vector<std::string> reported;
};

void PrintTo(const HoverCase& c, std::ostream* os) { *os << c.name; }

const char kWord126[] = "      WORD 126   Order = A 5 F   Integer 126F = -16374   Fraction 126F = -0.249847";

const HoverCase kHoverCases[] = {
    {"TopRowRightHalfIsTheEvenWord", 100, true, true, 2, "hsLT", {150, 5}, {kWord126}},
    {"BottomRowLeftHalfIsTheOddWord",
     100,
     true,
     true,
     2,
     "hsLT",
     {110, 175},
     {"      WORD 97   Order = P 0 F   Integer 97F = 0   Fraction 96D = 0.00000762939"}},
    {"InitialOrdersOneLetters",
     100,
     true,
     true,
     1,
     "hsLT",
     {150, 5},
     {"      WORD 126   Order = A 5 S   Integer 126S = -16374   Fraction 126S = -0.249847"}},
    {"RowsAtDoubleSize",
     200,
     true,
     true,
     2,
     "hsLT",
     {221, 22},
     {"      WORD 124   Order = & 0 F   Integer 124F = -32768   Fraction 124F = -0.500000"}},
    {"LongTankFrameClears", 100, true, true, 2, "hsLTouter", {3, 3}, {""}},
    {"SequenceControl",
     100,
     true,
     true,
     2,
     "hsSCR",
     {48, 8},
     {"      SEQUENCE CONTROL TANK    Last order = 37    Next order = 38"}},
    {"OrderTank", 100, true, true, 2, "hsOrder", {99, 8}, {"      ORDER TANK = A 5 F"}},
    {"OrderTankUnderInitialOrdersOne", 100, true, true, 1, "hsOrder", {99, 8}, {"      ORDER TANK = A 5 S"}},
    {"Multiplier",
     100,
     true,
     true,
     2,
     "hsMPR",
     {160, 8},
     {"      MULTIPLIER    Integer = -1    Fraction = -0.00000000006"}},
    {"Multiplicand",
     100,
     true,
     true,
     2,
     "hsMPD",
     {160, 8},
     {"      MULTIPLICAND    Integer = 1    Fraction = 0.00003051752"}},
    {"Accumulator",
     100,
     true,
     true,
     2,
     "hsACC",
     {237, 8},
     {"       ACCUMULATOR  Integer = 16384    Fraction = 0.250003814697265625000"}},
    {"RegisterFrameClears", 100, true, true, 2, "hsREGSouter", {2, 2}, {""}},
    // Hints off: the long-tank spots are not there for the mouse, the frame
    // about the registers still clears, also through the register spots.
    {"HintsOffLongTankSilent", 100, false, true, 2, "hsLT", {150, 5}, {}},
    {"HintsOffLongTankFrameSilent", 100, false, true, 2, "hsLTouter", {3, 3}, {}},
    {"HintsOffRegisterFrameClears", 100, false, true, 2, "hsREGSouter", {2, 2}, {""}},
    {"HintsOffRegisterSpotClears", 100, false, true, 2, "hsACC", {237, 8}, {""}},
    // Short tanks off: no register reading, but the long tank still reads.
    {"ShortTanksOffSequenceControl", 100, true, false, 2, "hsSCR", {48, 8}, {""}},
    {"ShortTanksOffMultiplier", 100, true, false, 2, "hsMPR", {160, 8}, {""}},
    {"ShortTanksOffLongTank", 100, true, false, 2, "hsLT", {150, 5}, {kWord126}},
};

// Moves the pointer onto the window's caption label, where nothing reports,
// so that the next movement is a real one: the toolkit drops a movement to
// the place where the pointer already is.
void PointerToRest(FormRig& rig) {
    if (QWidget* label = rig.Child(QStringLiteral("laMemo"))) {
        const QPoint centre = label->mapTo(rig.form.get(), label->rect().center());
        QTest::mouseMove(rig.form->windowHandle(), centre);
    }
    rig.hints.clear();
}

class HintUnderPointer : public ::testing::TestWithParam<HoverCase> {};

TEST_P(HintUnderPointer, ReportsThroughTheStatusBar) {
    const HoverCase& c = GetParam();
    FormRig rig(c.scale);
    rig.settings.Set(&Settings::InitialOrders, c.initialOrders);
    rig.form->FormShow();
    rig.controller->RunTimer()->stop();
    rig.form->ShortTanksChanged(c.shortTanks);
    rig.form->SetHints(c.hints);
    for (int i = 0; i < 3; ++i) rig.form->LongTankUp();
    MachineState& m = rig.State();
    m.Store[126] = MakeOrder(FunctionCode::A, 5, false);
    m.Store[124] = 0x18000;
    m.Store[96] = 0x20000;  // the sandwich digit alone
    m.OrderAddress = 37;
    m.SequenceControlTank = 38;
    m.OrderTank = MakeOrder(FunctionCode::A, 5, false);
    m.Multiplier = {0x1FFFF, 0x3FFFF};
    m.Multiplicand = {0x00001, 0x3FFFF};
    m.Accumulator = {0x04000, 0x10000, 0, 0};

    QWidget* spot = rig.Child(QString::fromLatin1(c.spot));
    ASSERT_NE(spot, nullptr);
    ASSERT_TRUE(spot->rect().contains(c.at));
    QWindow* window = rig.form->windowHandle();
    ASSERT_NE(window, nullptr);
    PointerToRest(rig);
    // Delivered as the desktop would: to whatever the window finds under the
    // pointer, which only sees it if it tracks the mouse.
    QTest::mouseMove(window, spot->mapTo(rig.form.get(), c.at));

    EXPECT_EQ(rig.hints, c.reported);
}

INSTANTIATE_TEST_SUITE_P(Spots, HintUnderPointer, ::testing::ValuesIn(kHoverCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The hint is read when the pointer moves, from the machine as it is then.
TEST(EdsacForm, HintFollowsThePointerAcrossTheLongTank) {
    FormRig rig;
    rig.form->FormShow();
    rig.controller->RunTimer()->stop();
    rig.form->SetHints(true);
    QWidget* lt = rig.Child(QStringLiteral("hsLT"));
    ASSERT_NE(lt, nullptr);
    QWindow* window = rig.form->windowHandle();
    ASSERT_NE(window, nullptr);
    PointerToRest(rig);
    rig.State().Store[0] = 1;
    rig.State().Store[1] = MakeOrder(FunctionCode::T, 0, true);
    QTest::mouseMove(window, lt->mapTo(rig.form.get(), QPoint(200, 170)));
    QTest::mouseMove(window, lt->mapTo(rig.form.get(), QPoint(10, 170)));
    rig.State().Store[0] = 0;
    QTest::mouseMove(window, lt->mapTo(rig.form.get(), QPoint(11, 171)));
    QTest::mouseMove(window, lt->mapTo(rig.form.get(), lt->rect().topLeft()) - QPoint(5, 5));
    const std::vector<std::string> expected = {
        "      WORD 0   Order = P 0 D   Integer 0F = 1   Fraction 0F = 0.000015",
        "      WORD 1   Order = T 0 D   Integer 1F = 20481   Fraction 0D = 0.31251525885",
        "      WORD 1   Order = T 0 D   Integer 1F = 20481   Fraction 0D = 0.31251525879", ""};
    EXPECT_EQ(rig.hints, expected);
}

// ---------------------------------------------------------------------------
// Dropped files

// The widget a drag is handed to: the one under the pointer, or the nearest
// of its parents that takes drops.
QWidget* DropTargetAt(QWidget& window, QPoint at) {
    QWidget* w = window.childAt(at);
    if (!w) w = &window;
    while (!w->isWindow() && !w->acceptDrops()) w = w->parentWidget();
    return w->acceptDrops() ? w : nullptr;
}

// Anywhere on the picture, over the hot-spots and over the output pane, a
// drop goes to the window.
TEST(EdsacForm, TheWholeWindowTakesDrops) {
    FormRig rig;
    rig.form->FormShow();
    rig.form->SetHints(true);
    for (const char* name : {"imMediumScreen", "hsLT", "hsLTouter", "hsACC", "hsREGSouter", "memoEdsacOutput", "laMemo",
                             "shapeStopLight"}) {
        QWidget* w = rig.Child(QString::fromLatin1(name));
        if (!w) continue;
        const QPoint centre = w->mapTo(rig.form.get(), w->rect().center());
        EXPECT_EQ(DropTargetAt(*rig.form, centre), rig.form.get()) << name;
    }
}

struct DropCase {
    const char* name;
    std::function<void(QMimeData&)> fill;
    Qt::DropActions offered;
    Qt::KeyboardModifiers modifiers;  // Shift proposes a move
    Qt::DropAction taken;             // IgnoreAction: refused
    std::vector<QStringList> delivered;
};

void PrintTo(const DropCase& c, std::ostream* os) { *os << c.name; }

QList<QUrl> FileUrls(const QStringList& paths) {
    QList<QUrl> urls;
    for (const QString& p : paths) urls.append(QUrl::fromLocalFile(p));
    return urls;
}

const QStringList kThreeFiles = {QStringLiteral("/tapes/squares.txt"), QStringLiteral("/tapes/a b/Hello.txt"),
                                 QStringLiteral("/tapes/abc")};
const QStringList kOneFile = {QStringLiteral("/tapes/squares.txt")};

void SetThreeFiles(QMimeData& d) { d.setUrls(FileUrls(kThreeFiles)); }
void SetOneFile(QMimeData& d) { d.setUrls(FileUrls(kOneFile)); }

constexpr Qt::DropActions kCopyOrMove = Qt::CopyAction | Qt::MoveAction;

const DropCase kDropCases[] = {
    {"ThreeFilesInOrder", SetThreeFiles, kCopyOrMove, Qt::NoModifier, Qt::CopyAction, {kThreeFiles}},
    // The source's files are never moved away from it.
    {"ProposedMoveTakenAsCopy", SetOneFile, kCopyOrMove, Qt::ShiftModifier, Qt::CopyAction, {kOneFile}},
    {"LinkOnly", SetOneFile, Qt::LinkAction, Qt::NoModifier, Qt::LinkAction, {kOneFile}},
    {"MoveOnlyIsRefused", SetOneFile, Qt::MoveAction, Qt::NoModifier, Qt::IgnoreAction, {}},
    {"TextIsRefused",
     [](QMimeData& d) { d.setText(QStringLiteral("/tapes/squares.txt")); },
     kCopyOrMove,
     Qt::NoModifier,
     Qt::IgnoreAction,
     {}},
    {"WebAddressIsRefused",
     [](QMimeData& d) { d.setUrls({QUrl(QStringLiteral("https://example.org/x.txt"))}); },
     kCopyOrMove,
     Qt::NoModifier,
     Qt::IgnoreAction,
     {}},
    // Part of a drop quietly left behind would be lost without a word.
    {"FileWithWebAddressIsRefused",
     [](QMimeData& d) {
         d.setUrls({QUrl::fromLocalFile(QStringLiteral("/tapes/squares.txt")),
                    QUrl(QStringLiteral("https://example.org/x.txt"))});
     },
     kCopyOrMove,
     Qt::NoModifier,
     Qt::IgnoreAction,
     {}},
};

class FileDrop : public ::testing::TestWithParam<DropCase> {};

// Each step of the drag is answered alike; only the drop hands the paths on.
TEST_P(FileDrop, LocalFilesAreHandedOn) {
    const DropCase& c = GetParam();
    FormRig rig;
    rig.form->FormShow();
    rig.controller->RunTimer()->stop();
    QMimeData data;
    c.fill(data);
    const QPoint at = rig.form->rect().center();
    const bool accepted = c.taken != Qt::IgnoreAction;

    QDragEnterEvent enter(at, c.offered, &data, Qt::LeftButton, c.modifiers);
    QDragMoveEvent move(at, c.offered, &data, Qt::LeftButton, c.modifiers);
    QDropEvent drop(at, c.offered, &data, Qt::LeftButton, c.modifiers);
    for (QDropEvent* event : {static_cast<QDropEvent*>(&enter), static_cast<QDropEvent*>(&move), &drop}) {
        SCOPED_TRACE(event->type());
        QApplication::sendEvent(rig.form.get(), event);
        EXPECT_EQ(event->isAccepted(), accepted);
        if (accepted) {
            EXPECT_EQ(event->dropAction(), c.taken);
        }
        if (event != &drop) {
            EXPECT_TRUE(rig.drops.empty());
        }
    }
    QCoreApplication::processEvents();

    EXPECT_EQ(rig.drops, c.delivered);
    EXPECT_TRUE(rig.sounds.empty());
    EXPECT_TRUE(rig.errors.empty());
}

INSTANTIATE_TEST_SUITE_P(Drags, FileDrop, ::testing::ValuesIn(kDropCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace edsac
