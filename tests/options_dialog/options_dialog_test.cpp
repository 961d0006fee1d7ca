// The Options dialog driven through its controls: what each opening shows,
// what OK, Save, Cancel and the two Applys change in the settings and ask of
// the program, and captions that fit at the desktop's font sizes. Also the
// tool-button pictures. Recorders stand in for the preferences file, the
// main window, the machine window and the editors.
#include "options_dialog/options_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontInfo>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>

#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "main_window/option_switches.h"
#include "main_window/tool_icons.h"
#include "options/option_table.h"
#include "options/user_options.h"

namespace edsac {
namespace {

// The tuple holds references into s, so it must not outlive it; a temporary passed inside one
// comparison lives just long enough. Colours, the editor underline and full speed are not part of
// the tuple, so a difference in those goes unnoticed here.
auto Fields(const Settings& s) {
    return std::tie(s.RealTime, s.Sound, s.Hints, s.ShortTanks, s.AutoOpenRecent, s.InitialOrders, s.IgnoreCase,
                    s.Teleprinter, s.DigitalClock, s.StopBell, s.FontSize, s.FontName, s.EdsacFormScaleFactor,
                    s.EdsacFontSize);
}

// Joins a check box, by object name, to the setting it stands for. The tests loop over these
// pairs, so a new switch on the dialog needs a row in the table below to be covered.
struct Switch {
    const char* box;
    bool Settings::*field;
};

constexpr Switch kSwitches[] = {
    {"cbSound", &Settings::Sound},
    {"cbHints", &Settings::Hints},
    {"cbRealTime", &Settings::RealTime},
    {"cbShortTanks", &Settings::ShortTanks},
    {"cbIgnoreCase", &Settings::IgnoreCase},
    {"cbTeleprinter", &Settings::Teleprinter},
    {"cbOpenRecent", &Settings::AutoOpenRecent},
    {"cbDigClock", &Settings::DigitalClock},
    {"cbStopBell", &Settings::StopBell},
};

// Several switches are on by default. Clearing them lets a test turn on a single one and see at
// once whether another box or option moved with it.
Settings SwitchesOff() {
    Settings s = PreferenceDefaults();
    for (const Switch& sw : kSwitches) s.*sw.field = false;
    return s;
}

// One dialog on its own settings, with every request to the program
// recorded in the order made.
struct DialogRig {
    // The handlers capture this, so a rig must stay where it was built and not be copied or moved.
    // The font list is read from the member when the dialog asks for it, so a test can change
    // families after construction and before opening.
    explicit DialogRig(Settings start = PreferenceDefaults()) : settings(std::move(start)) {
        OptionsDialogServices services;
        services.fontFamilies = [this] { return families; };
        dialog = std::make_unique<TfmEdOptions>(settings, services);
        TfmEdOptions* d = dialog.get();
        QObject::connect(d, &TfmEdOptions::writeRequested, [this](const Settings& values) {
            calls.push_back("writeOptions");
            written.push_back(values);
        });
        QObject::connect(d, &TfmEdOptions::menusStale, [this] { calls.push_back("updateMenus"); });
        QObject::connect(d, &TfmEdOptions::initialOrdersChosen,
                         [this](int io) { calls.push_back("selectInitialOrders " + std::to_string(io)); });
        QObject::connect(d, &TfmEdOptions::edsacApplied, [this] {
            calls.push_back("edsacApply");
            // A copy taken while the signal is being handled. It proves that the settings were
            // already changed when the program was asked to act on them.
            seenByApply = settings;
        });
        QObject::connect(d, &TfmEdOptions::editorFontApplied, [this](bool withFontName) {
            calls.push_back(withFontName ? "editorFontApply with name" : "editorFontApply size only");
            seenByApply = settings;
        });
    }

    // A missing child records a failure and gives null, because an ASSERT cannot be used in a
    // function that returns a value. Callers test the pointer, so one missing control does not
    // bring down the whole run.
    template <typename W = QWidget>
    W* Child(const char* name) {
        W* w = dialog->findChild<W*>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }

    // Opening again after a hide counts as a new opening, at which the controls are filled afresh
    // from the settings. A failed ASSERT here leaves only this helper, not the test that called
    // it.
    void Open() {
        dialog->show();
        ASSERT_TRUE(dialog->isVisible());
    }
    void Press(const char* button) {
        if (auto* b = Child<QPushButton>(button)) QTest::mouseClick(b, Qt::LeftButton);
    }
    // A click toggles a check box, so it is sent only when the state differs from the one wanted.
    // A ticked radio button is not cleared by a click, so for those the helper is of use with true
    // alone.
    void Tick(const char* box, bool on) {
        if (auto* b = Child<QAbstractButton>(box); b && b->isChecked() != on) b->click();
    }
    bool Ticked(const char* box) {
        auto* b = Child<QAbstractButton>(box);
        return b && b->isChecked();
    }
    // The search needs the exact text. Stopping on -1 matters, since setting that index would
    // clear the selection and the test would go on with an empty list.
    void Choose(const char* list, const char* item) {
        auto* c = Child<QComboBox>(list);
        const int index = c ? c->findText(QString::fromLatin1(item)) : -1;
        ASSERT_GE(index, 0) << item;
        c->setCurrentIndex(index);
    }
    QString Chosen(const char* list) {
        auto* c = Child<QComboBox>(list);
        return c ? c->currentText() : QString();
    }
    void Enter(const char* numberBox, int value) {
        if (auto* s = Child<QSpinBox>(numberBox)) s->setValue(value);
    }
    // The answer of -1 for a missing box lies outside the range of 6 to 18, so it cannot agree
    // with an expected size.
    int Shown(const char* numberBox) {
        auto* s = Child<QSpinBox>(numberBox);
        return s ? s->value() : -1;
    }

    // dialog is the last member and therefore the first to be destroyed, while the settings, the
    // font list and the records that it and its handlers use still exist. Keep it last.
    UserOptions settings;
    QStringList families{"Courier New", "DejaVu Sans Mono", "Liberation Mono"};
    std::vector<std::string> calls;
    std::vector<Settings> written;
    std::optional<Settings> seenByApply;
    std::unique_ptr<TfmEdOptions> dialog;
};

using Calls = std::vector<std::string>;

// ---- Layout --------------------------------------------------------------

TEST(OptionsDialogLayout, WindowControlsAndCaptionsAreTheDesigns) {
    DialogRig rig;
    EXPECT_EQ(rig.dialog->windowTitle(), "Edsac Options");
    // Equal least and greatest sizes mean that the window cannot be resized, on which the fixed
    // places of the controls depend.
    EXPECT_EQ(rig.dialog->minimumSize(), QSize(353, 498));
    EXPECT_EQ(rig.dialog->maximumSize(), QSize(353, 498));

    const struct {
        const char* name;
        const char* caption;
    } kCaptions[] = {
        {"rbIO1", "Initial Orders 1"},
        {"rbIO2", "Initial Orders 2"},
        {"cbSound", "Sound"},
        {"cbHints", "Hints"},
        {"cbRealTime", "Real Time"},
        {"cbShortTanks", "Short Tanks"},
        {"cbIgnoreCase", "Ignore Case"},
        {"cbTeleprinter", "Teleprinter Sound"},
        {"cbOpenRecent", "Open Recent"},
        {"cbDigClock", "Digital Clock"},
        {"cbStopBell", "Stop Bell"},
        {"buEdsacApply", "Apply"},
        {"buEditApply", "Apply"},
        {"buOK", "OK"},
        {"buSave", "Save"},
        {"cbCancel", "Cancel"},
    };
    // QAbstractButton is the common base of radio buttons, check boxes and push buttons, so one
    // table serves for all three.
    for (const auto& c : kCaptions) {
        if (auto* b = rig.Child<QAbstractButton>(c.name)) {
            EXPECT_EQ(b->text(), c.caption) << c.name;
        }
    }

    const struct {
        const char* name;
        const char* title;
    } kGroups[] = {{"RadioGroup1", "Initial Orders"},
                   {"CheckGroup1", "Toolbar"},
                   {"CheckGroup2", "Other"},
                   {"ComboEdsacSize", "Resize Edsac"},
                   {"GroupBox1", "Editor Font"}};
    for (const auto& g : kGroups) {
        if (auto* box = rig.Child<QGroupBox>(g.name)) {
            EXPECT_EQ(box->title(), g.title) << g.name;
        }
    }

    for (const auto& [name, text] :
         {std::pair{"Label4", "Scale Factor:"}, std::pair{"Label3", "Font Size:"}, std::pair{"Label2", "Size:"}}) {
        if (auto* l = rig.Child<QLabel>(name)) {
            EXPECT_EQ(l->text(), text) << name;
        }
    }

    auto* scale = rig.Child<QComboBox>("ComboEdResize");
    ASSERT_NE(scale, nullptr);
    QStringList items;
    for (int i = 0; i < scale->count(); ++i) items << scale->itemText(i);
    EXPECT_EQ(items, QStringList({"83", "100", "133", "150", "200"}));
    for (const char* box : {"seEdsacFontSize", "seFontSize"}) {
        if (auto* s = rig.Child<QSpinBox>(box)) {
            EXPECT_EQ(s->minimum(), 6) << box;
            EXPECT_EQ(s->maximum(), 18) << box;
        }
    }
}

// Every option the table gives a control is in the dialog under that name,
// with the table's caption, choices and range.
TEST(OptionsDialogLayout, EveryOptionWithAControlShowsAsTheTableDeclares) {
    // The kind of widget found decides what is compared: a check box must belong to a bool field,
    // a group box brings its radio buttons, a number box its range, a list its values, and a push
    // button a text field. Any other kind fails, so a new sort of control needs a branch here.
    DialogRig rig;
    auto text = [](std::string_view s) { return QString::fromUtf8(s); };
    for (const OptionRow& row : OptionTable()) {
        if (row.control.empty()) continue;
        SCOPED_TRACE(std::string(row.control));
        // The name is a string_view, which need not end in a NUL, so it is copied into a string
        // before its characters are passed on. The copy lives until the call is over.
        QWidget* control = rig.Child(std::string(row.control).c_str());
        if (!control) continue;
        if (auto* box = qobject_cast<QCheckBox*>(control)) {
            EXPECT_TRUE(std::holds_alternative<bool Settings::*>(row.field));
            EXPECT_EQ(box->text(), text(row.caption));
        } else if (auto* group = qobject_cast<QGroupBox*>(control)) {
            EXPECT_EQ(group->title(), text(row.caption));
            for (const OptionChoice& c : OptionChoices(row)) {
                if (auto* b = rig.Child<QRadioButton>(std::string(c.control).c_str())) {
                    EXPECT_EQ(b->text(), text(c.caption));
                }
            }
        } else if (auto* number = qobject_cast<QSpinBox*>(control)) {
            EXPECT_EQ(number->minimum(), row.offered.least);
            EXPECT_EQ(number->maximum(), row.offered.most);
        } else if (auto* list = qobject_cast<QComboBox*>(control)) {
            const auto choices = OptionChoices(row);
            if (choices.empty()) continue;  // the installed fonts
            ASSERT_EQ(list->count(), static_cast<int>(choices.size()));
            for (std::size_t i = 0; i < choices.size(); ++i)
                EXPECT_EQ(list->itemText(static_cast<int>(i)).toInt(), choices[i].value);
        } else if (auto* button = qobject_cast<QPushButton*>(control)) {
            // A tape colour, named on the button that shows and chooses it.
            EXPECT_TRUE(std::holds_alternative<std::string Settings::*>(row.field));
            EXPECT_EQ(button->text(), text(row.caption));
        } else {
            ADD_FAILURE() << "a control of an unexpected kind";
        }
        // A number box or list is captioned by the label that lines up with it.
        if (qobject_cast<QSpinBox*>(control) || (qobject_cast<QComboBox*>(control) && !row.caption.empty())) {
            // The label is looked for among the widgets with the same parent, so a label with the
            // right text in another frame does not count. A list whose row has no caption is let
            // off.
            bool captioned = false;
            for (const QLabel* l : control->parentWidget()->findChildren<QLabel*>())
                captioned = captioned || l->text() == text(row.caption);
            EXPECT_TRUE(captioned);
        }
    }
}

// The places are fixed pixels in a window of fixed size, so a larger desktop
// font is where captions would be cut short or controls pushed out of their
// frames. The desktop font is a sans-serif face of the test environment's
// (fonts/), from the design's 9 points up.
TEST(OptionsDialogLayout, CaptionsFitAndControlsStayInsideTheirFramesAtDesktopFontSizes) {
    // The application font is shared by every test in the program, so it is put back at the end.
    // The ASSERT on the font comes before the first change, and leaving there needs no restoring.
    const QFont before = QApplication::font();
    const QFont desktop(QStringLiteral("Liberation Sans"), 9);
    // QFontInfo reports the font really used. If the face were not installed Qt would pick
    // another, and the widths measured below would say nothing about the intended one.
    ASSERT_EQ(QFontInfo(desktop).family(), QStringLiteral("Liberation Sans"));
    for (double points : {9.0, 10.0, 11.0, 12.0}) {
        SCOPED_TRACE(points);
        QFont font = desktop;
        font.setPointSizeF(points);
        // Set before the rig is made, so that the dialog is built and laid out under this font.
        QApplication::setFont(font);
        DialogRig rig;
        rig.Open();

        for (const QAbstractButton* b : rig.dialog->findChildren<QAbstractButton*>()) {
            const std::string name = b->objectName().toStdString();
            // The size hint of a push button includes padding around the caption, so its bare text
            // width is measured instead. For check boxes and radio buttons the hint is the right
            // measure, because it includes the indicator beside the text.
            if (qobject_cast<const QPushButton*>(b))
                EXPECT_LT(b->fontMetrics().horizontalAdvance(b->text()), b->width()) << name;
            else
                EXPECT_LE(b->sizeHint().width(), b->width()) << name;
        }
        for (const QLabel* l : rig.dialog->findChildren<QLabel*>())
            EXPECT_LE(l->sizeHint().width(), l->width()) << l->objectName().toStdString();

        for (const QWidget* w : rig.dialog->findChildren<QWidget*>()) {
            const QWidget* parent = w->parentWidget();
            // Pop-up lists are windows of their own, and hidden controls take no room on the
            // dialog, so neither is measured.
            if (w->isWindow() || w->isHidden()) continue;
            const auto* group = qobject_cast<const QGroupBox*>(parent);
            // Only widgets placed directly in a group box or in the dialog are checked; the inner
            // parts of lists and number boxes are passed over.
            if (!group && parent != rig.dialog.get()) continue;
            // A widget's geometry is given in its parent's coordinates, and so is this rectangle,
            // so the two compare without any mapping.
            const QRect frame = group ? group->contentsRect() : parent->rect();
            EXPECT_TRUE(frame.contains(w->geometry())) << w->objectName().toStdString();
        }
        // The design's font is kept when it fits.
        if (points == desktop.pointSizeF()) {
            // This holds at 9 points alone. At the larger sizes the dialog may choose another
            // font, as long as the captions fit.
            EXPECT_EQ(rig.dialog->font().pointSizeF(), points);
        }
    }
    QApplication::setFont(before);
}

// ---- Filling on every opening ---------------------------------------------

TEST(OptionsDialogFill, EachSwitchShowsItsOwnOption) {
    // With one option on at a time, a box joined to the wrong option fails twice: its own box
    // stays clear and another is ticked.
    for (const Switch& only : kSwitches) {
        SCOPED_TRACE(only.box);
        Settings start = SwitchesOff();
        start.*only.field = true;
        DialogRig rig(start);
        rig.Open();
        for (const Switch& sw : kSwitches) EXPECT_EQ(rig.Ticked(sw.box), sw.box == only.box) << sw.box;
    }
}

// For a stored 3 the dialog first opens on 1, with rbIO1 ticked, and must then open with both
// buttons clear. Radio buttons that exclude one another do not clear themselves, so the tick has
// to be taken away on purpose.
TEST(OptionsDialogFill, InitialOrdersShowOnlyAChoiceTheButtonsOffer) {
    const struct {
        int stored;
        bool io1, io2;
    } kCases[] = {{1, true, false}, {2, false, true}, {3, false, false}, {0, false, false}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.stored);
        // A dialog shown before with the other choice, so a stale tick would show.
        Settings start = PreferenceDefaults();
        start.InitialOrders = c.io1 ? 2 : 1;
        DialogRig rig(start);
        rig.Open();
        rig.dialog->hide();
        // Changed while the dialog is hidden, so the new value can show only if the next opening
        // reads the settings again.
        rig.settings.Set(&Settings::InitialOrders, c.stored);
        rig.Open();
        EXPECT_EQ(rig.Ticked("rbIO1"), c.io1);
        EXPECT_EQ(rig.Ticked("rbIO2"), c.io2);
    }
}

// Both boxes get the same stored size and must show the nearest one they allow: 5 and 0 become 6,
// while 19 and 72 become 18.
TEST(OptionsDialogFill, FontSizesOutsideTheBoxesRangeShowClamped) {
    const struct { int stored, shown; } kCases[] = {{6, 6}, {12, 12}, {18, 18}, {5, 6}, {0, 6}, {19, 18}, {72, 18}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.stored);
        Settings start = PreferenceDefaults();
        start.FontSize = c.stored;
        start.EdsacFontSize = c.stored;
        DialogRig rig(start);
        rig.Open();
        EXPECT_EQ(rig.Shown("seFontSize"), c.shown);
        EXPECT_EQ(rig.Shown("seEdsacFontSize"), c.shown);
    }
}

// The second half stores 120, which is not in the list. A new dialog then shows 100; one that has
// been opened at 150 in the meantime goes on showing 150.
TEST(OptionsDialogFill, ScaleFactorSelectsItsItemAndAnyOtherKeepsTheLastShown) {
    for (const char* factor : {"83", "100", "133", "150", "200"}) {
        Settings start = PreferenceDefaults();
        start.EdsacFormScaleFactor = QString::fromLatin1(factor).toInt();
        DialogRig rig(start);
        rig.Open();
        EXPECT_EQ(rig.Chosen("ComboEdResize"), factor);
    }

    Settings odd = PreferenceDefaults();
    odd.EdsacFormScaleFactor = 120;
    DialogRig rig(odd);
    rig.Open();
    EXPECT_EQ(rig.Chosen("ComboEdResize"), "100") << "first opening";
    rig.dialog->hide();
    rig.settings.Set(&Settings::EdsacFormScaleFactor, 150);
    rig.Open();
    rig.dialog->hide();
    rig.settings.Set(&Settings::EdsacFormScaleFactor, 120);
    rig.Open();
    EXPECT_EQ(rig.Chosen("ComboEdResize"), "150") << "after an opening at 150";
}

TEST(OptionsDialogFill, FontListShowsOnlyWhenTheEditorFontIsInstalled) {
    // The list is shown with a font selected or hidden with nothing selected. When a family is
    // listed twice, as in the last row, the later entry at index 2 is the one selected.
    const QStringList kInstalled{"Courier New", "DejaVu Sans Mono", "Liberation Mono"};
    const struct {
        const char* fontName;
        QStringList families;
        bool visible;
        int selected;
    } kCases[] = {
        {"Liberation Mono", kInstalled, true, 2},
        {"Courier New", kInstalled, true, 0},
        // Names differing from the one listed only in case or length; the
        // families they may stand for on this system are not listed.
        {"courier new", {"Courier New", "Some Mono"}, false, -1},
        {"Courier", {"Courier New", "Some Mono"}, false, -1},
        {"", kInstalled, false, -1},
        {"Courier New", {}, false, -1},
        {"Courier New", {"Courier New", "Liberation Mono", "Courier New", "Mono"}, true, 2},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.fontName);
        Settings start = PreferenceDefaults();
        start.FontName = c.fontName;
        DialogRig rig(start);
        // The rig is already built here, but the families are not asked for until the dialog
        // opens.
        rig.families = c.families;
        rig.Open();
        auto* list = rig.Child<QComboBox>("ComboBox2");
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->isVisible(), c.visible);
        EXPECT_EQ(list->count(), c.families.size());
        EXPECT_EQ(list->currentIndex(), c.selected);
    }
}

// A name the system knows only as another name for a monospaced family it
// has (as "Courier New" is on many desktops) selects that family, so the
// default font stays choosable; a name that stands for a proportional font
// leaves the list hidden. In the test environment (fonts/) "monospace" is
// another name for Liberation Mono, while "sans-serif" and "Courier New",
// missing there, resolve to Liberation Sans.
TEST(OptionsDialogFill, ANameForAnInstalledMonospacedFontSelectsThatFont) {
    // The match stands at index 2, between other fonts, so a list that simply fell back on its
    // first or last entry would fail. Liberation Sans is listed too, yet a name that resolves to
    // it still hides the list because it is proportional.
    const QStringList families{"First Font", "Liberation Sans", "Liberation Mono", "Last Font"};
    const struct {
        const char* fontName;
        int selected;  // -1: the list is hidden
    } kCases[] = {{"monospace", 2}, {"sans-serif", -1}, {"Courier New", -1}, {"No Such Family 8471", -1}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.fontName);
        Settings start = PreferenceDefaults();
        start.FontName = c.fontName;
        DialogRig rig(start);
        rig.families = families;
        rig.Open();
        auto* list = rig.Child<QComboBox>("ComboBox2");
        EXPECT_EQ(list->isVisible(), c.selected >= 0);
        EXPECT_EQ(list->currentIndex(), c.selected);
    }
}

// Every kind of control is moved away from its setting before Cancel, so anything the next opening
// fails to fill again stands out.
TEST(OptionsDialogFill, ReopeningAfterCancelShowsTheSettingsAgain) {
    DialogRig rig;
    rig.Open();
    // A copy, not a reference, so it keeps the old values even if the settings should change.
    const Settings before = rig.settings;
    rig.Tick("rbIO1", true);
    // Each box is set to the opposite of its option, whatever the default is.
    for (const Switch& sw : kSwitches) rig.Tick(sw.box, !(before.*sw.field));
    rig.Choose("ComboEdResize", "200");
    rig.Enter("seEdsacFontSize", 16);
    rig.Choose("ComboBox2", "Liberation Mono");
    rig.Enter("seFontSize", 14);
    rig.Press("cbCancel");
    EXPECT_FALSE(rig.dialog->isVisible());
    EXPECT_EQ(Fields(rig.settings), Fields(before));
    EXPECT_TRUE(rig.calls.empty());

    // The font list is asked again at every opening.
    rig.families = {"Courier New", "Noto Mono"};
    // Opened with open() instead of show(): the controls must be filled again whichever way the
    // dialog is brought up.
    rig.dialog->open();
    EXPECT_TRUE(rig.Ticked("rbIO2"));
    EXPECT_FALSE(rig.Ticked("rbIO1"));
    for (const Switch& sw : kSwitches) EXPECT_EQ(rig.Ticked(sw.box), before.*sw.field) << sw.box;
    EXPECT_EQ(rig.Chosen("ComboEdResize"), "100");
    EXPECT_EQ(rig.Shown("seEdsacFontSize"), 9);
    EXPECT_EQ(rig.Chosen("ComboBox2"), "Courier New");
    EXPECT_EQ(rig.Child<QComboBox>("ComboBox2")->count(), 2);
    EXPECT_EQ(rig.Shown("seFontSize"), 9);
}

// ---- OK ------------------------------------------------------------------

TEST(OptionsDialogOK, EachSwitchReachesItsOwnOption) {
    // The dialog starts with every switch off and one is ticked, so the settings after OK must
    // differ from the start in that single option.
    for (const Switch& only : kSwitches) {
        SCOPED_TRACE(only.box);
        DialogRig rig(SwitchesOff());
        rig.Open();
        rig.Tick(only.box, true);
        rig.Press("buOK");
        Settings expected = SwitchesOff();
        expected.*only.field = true;
        EXPECT_EQ(Fields(rig.settings), Fields(expected));
    }
}

// OK takes over the initial orders and the switches alone. The sizes and fonts chosen here are
// dropped, since those take effect through their own Apply buttons.
TEST(OptionsDialogOK, AppliesInitialOrdersAndSwitchesButNeitherWritesNorAppliesSizesAndFonts) {
    DialogRig rig;
    rig.Open();
    rig.Tick("rbIO1", true);
    rig.Tick("cbSound", false);
    rig.Tick("cbStopBell", true);
    rig.Choose("ComboEdResize", "150");
    rig.Enter("seEdsacFontSize", 12);
    rig.Choose("ComboBox2", "DejaVu Sans Mono");
    rig.Enter("seFontSize", 11);
    rig.Press("buOK");

    Settings expected = PreferenceDefaults();
    expected.InitialOrders = 1;
    expected.Sound = false;
    expected.StopBell = true;
    EXPECT_EQ(Fields(rig.settings), Fields(expected));
    // The order counts, and the list being exact also proves that nothing was written and neither
    // Apply was asked for.
    EXPECT_EQ(rig.calls, (Calls{"selectInitialOrders 1", "updateMenus"}));
    EXPECT_FALSE(rig.dialog->isVisible());
    EXPECT_EQ(rig.dialog->result(), QDialog::Accepted);
}

// ---- Save ----------------------------------------------------------------

TEST(OptionsDialogSave, WritesEachSwitchAsTheDialogShowsItWithoutPuttingItInUse) {
    // Two results are compared: the values handed over for writing hold the ticked switch, while
    // the settings in use remain all off.
    for (const Switch& only : kSwitches) {
        SCOPED_TRACE(only.box);
        DialogRig rig(SwitchesOff());
        rig.Open();
        rig.Tick(only.box, true);
        rig.Press("buSave");
        Settings expected = SwitchesOff();
        expected.*only.field = true;
        ASSERT_EQ(rig.written.size(), 1u);
        EXPECT_EQ(Fields(rig.written[0]), Fields(expected));
        EXPECT_EQ(Fields(rig.settings), Fields(SwitchesOff()));
    }
}

// Applied are 133, 14, Liberation Mono and 12; left standing in the controls are 200, 7, DejaVu
// Sans Mono and 8. Save must hand over the first set, because it takes sizes and fonts from the
// settings and not from the controls.
TEST(OptionsDialogSave, SizesAndFontsAreWrittenAsLastAppliedNotAsTheyStand) {
    DialogRig rig;
    rig.Open();
    rig.Choose("ComboEdResize", "133");
    rig.Enter("seEdsacFontSize", 14);
    rig.Press("buEdsacApply");
    rig.Choose("ComboBox2", "Liberation Mono");
    rig.Enter("seFontSize", 12);
    rig.Press("buEditApply");
    // Changed again but not applied.
    rig.Choose("ComboEdResize", "200");
    rig.Enter("seEdsacFontSize", 7);
    rig.Choose("ComboBox2", "DejaVu Sans Mono");
    rig.Enter("seFontSize", 8);
    // Drops the two Apply requests, so the list below holds what Save itself asked for.
    rig.calls.clear();
    rig.Press("buSave");

    ASSERT_EQ(rig.written.size(), 1u);
    Settings expected = PreferenceDefaults();
    expected.EdsacFormScaleFactor = 133;
    expected.EdsacFontSize = 14;
    expected.FontName = "Liberation Mono";
    expected.FontSize = 12;
    EXPECT_EQ(Fields(rig.written[0]), Fields(expected));
    EXPECT_EQ(Fields(rig.settings), Fields(expected));
    // The initial orders are announced although they have not changed from 2, and they come after
    // the writing. The dialog stays open.
    EXPECT_EQ(rig.calls, (Calls{"writeOptions", "selectInitialOrders 2", "updateMenus"}));
    EXPECT_TRUE(rig.dialog->isVisible());
}

// Cancel does not take back what Save has handed over, and it does not put the cleared switch in
// use either. The written values and those in use therefore differ until the options are next read
// or confirmed.
TEST(OptionsDialogSave, ClearedSoundSavedThenCancelledIsWrittenOffButStaysOn) {
    DialogRig rig;
    rig.Open();
    rig.Tick("cbSound", false);
    rig.Press("buSave");
    rig.Press("cbCancel");
    ASSERT_EQ(rig.written.size(), 1u);
    EXPECT_FALSE(rig.written[0].Sound);
    EXPECT_TRUE(rig.settings.Values().Sound);
    EXPECT_FALSE(rig.dialog->isVisible());
}

// The initial orders saved are put in use at once, and the main window's
// selector and menu ticks are told, so they never show another choice.
TEST(OptionsDialogSave, InitialOrdersSavedBecomeTheChoiceInUseEverywhere) {
    // In the last row the button picked is already ticked, so the helper sends no click; Save must
    // still write, announce the choice and refresh the menus. Cancel afterwards leaves the saved
    // choice in use.
    const struct {
        int stored;
        const char* pick;
        int saved;
    } kCases[] = {{2, "rbIO1", 1}, {1, "rbIO2", 2}, {2, "rbIO2", 2}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.pick);
        Settings start = PreferenceDefaults();
        start.InitialOrders = c.stored;
        DialogRig rig(start);
        rig.Open();
        rig.Tick(c.pick, true);
        rig.Press("buSave");
        rig.Press("cbCancel");
        ASSERT_EQ(rig.written.size(), 1u);
        EXPECT_EQ(rig.written[0].InitialOrders, c.saved);
        EXPECT_EQ(rig.settings.Values().InitialOrders, c.saved);
        const Calls expected{"writeOptions", "selectInitialOrders " + std::to_string(c.saved), "updateMenus"};
        EXPECT_EQ(rig.calls, expected);
    }
}

// ---- Cancel and Apply of "Resize Edsac" ------------------------------------

TEST(OptionsDialogCancel, ChangesNothingAndAsksNothing) {
    DialogRig rig;
    rig.Open();
    rig.Tick("rbIO1", true);
    rig.Tick("cbHints", true);
    rig.Choose("ComboEdResize", "83");
    rig.Enter("seEdsacFontSize", 18);
    rig.Press("cbCancel");
    EXPECT_EQ(Fields(rig.settings), Fields(PreferenceDefaults()));
    EXPECT_TRUE(rig.calls.empty());
    EXPECT_FALSE(rig.dialog->isVisible());
    EXPECT_EQ(rig.dialog->result(), QDialog::Rejected);
}

// Real Time and the editor's font size are changed as well but lie outside this Apply, so they
// must be missing from the settings both at the signal and after Cancel.
TEST(OptionsDialogEdsacApply, AppliedSizeOutlastsCancelAndTouchesNothingElse) {
    DialogRig rig;
    rig.Open();
    rig.Tick("cbRealTime", true);
    rig.Choose("ComboEdResize", "150");
    rig.Enter("seEdsacFontSize", 12);
    rig.Enter("seFontSize", 15);
    rig.Press("buEdsacApply");
    EXPECT_TRUE(rig.dialog->isVisible());
    rig.Press("cbCancel");

    Settings expected = PreferenceDefaults();
    expected.EdsacFormScaleFactor = 150;
    expected.EdsacFontSize = 12;
    EXPECT_EQ(Fields(rig.settings), Fields(expected));
    EXPECT_EQ(rig.calls, (Calls{"edsacApply"}));
    ASSERT_TRUE(rig.seenByApply.has_value());
    EXPECT_EQ(Fields(*rig.seenByApply), Fields(expected)) << "the window lays out from the new settings";
}

// The stored 120 cannot be selected, so the list shows 100. Apply takes what is shown: the odd
// factor is replaced although the user never touched the list.
TEST(OptionsDialogEdsacApply, FactorOutsideTheListAppliesTheItemShown) {
    Settings start = PreferenceDefaults();
    start.EdsacFormScaleFactor = 120;
    DialogRig rig(start);
    rig.Open();
    rig.Press("buEdsacApply");
    EXPECT_EQ(rig.settings.Values().EdsacFormScaleFactor, 100);
    EXPECT_EQ(rig.calls, (Calls{"edsacApply"}));
}

// ---- Apply of "Editor Font" ------------------------------------------------

TEST(OptionsDialogEditorApply, NameIsAppliedOnlyWhenTheFontListShows) {
    // In the first two rows the stored font is among the families, so the name goes with the size
    // even when no other font is picked. Comic Mono is not listed: its name stays as stored, and
    // the signal tells the editors to take the size alone.
    const struct {
        const char* stored;
        const char* pick;  // nullptr: the list is hidden
        const char* applied;
        const char* call;
    } kCases[] = {
        {"Courier New", "Liberation Mono", "Liberation Mono", "editorFontApply with name"},
        {"Courier New", nullptr, "Courier New", "editorFontApply with name"},
        {"Comic Mono", nullptr, "Comic Mono", "editorFontApply size only"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.stored);
        Settings start = PreferenceDefaults();
        start.FontName = c.stored;
        DialogRig rig(start);
        rig.Open();
        // With no pick the list is left on whatever the opening selected.
        if (c.pick) rig.Choose("ComboBox2", c.pick);
        rig.Enter("seFontSize", 14);
        rig.Enter("seEdsacFontSize", 17);
        rig.Press("buEditApply");
        EXPECT_TRUE(rig.dialog->isVisible());

        Settings expected = start;
        expected.FontSize = 14;
        expected.FontName = c.applied;
        EXPECT_EQ(Fields(rig.settings), Fields(expected));
        EXPECT_EQ(rig.calls, (Calls{c.call}));
        ASSERT_TRUE(rig.seenByApply.has_value());
        EXPECT_EQ(Fields(*rig.seenByApply), Fields(expected)) << "the editors take the new settings";
    }
}

// ---- Tool-button pictures ---------------------------------------------------

constexpr ToolPicture kPictures[] = {
    ToolPicture::New,       ToolPicture::Open,          ToolPicture::Save,          ToolPicture::Print,
    ToolPicture::Options,   ToolPicture::Clock,         ToolPicture::DiscardOutput, ToolPicture::Undo,
    ToolPicture::Redo,      ToolPicture::TutorialGuide, ToolPicture::Documentation, ToolPicture::Store,
    ToolPicture::FullSpeed, ToolPicture::StepBack,      ToolPicture::RunBack,
};

// A fixed format with an alpha channel lets pixels be examined and two images be compared without
// a difference in format counting as one in the picture.
QImage Drawn(ToolPicture picture, int size) {
    return ToolIcon(picture).pixmap(size, size).toImage().convertToFormat(QImage::Format_ARGB32);
}

TEST(ToolIcons, EveryPictureIsDrawnAtBothSizesOnAClearGroundWithAnOutline) {
    for (ToolPicture picture : kPictures) {
        SCOPED_TRACE(static_cast<int>(picture));
        const QList<QSize> sizes = ToolIcon(picture).availableSizes();
        EXPECT_TRUE(sizes.contains(QSize(16, 16)));
        EXPECT_TRUE(sizes.contains(QSize(32, 32)));
        for (int size : {16, 32}) {
            const QImage image = Drawn(picture, size);
            ASSERT_EQ(image.size(), QSize(size, size));
            // Each pixel adds 0 or 1 to a count. Clear means fully transparent, inked means nearly
            // opaque, and dark means inked and of low lightness, as an outline would be.
            int clear = 0, inked = 0, dark = 0;
            for (int y = 0; y < size; ++y) {
                for (int x = 0; x < size; ++x) {
                    const QColor c = image.pixelColor(x, y);
                    clear += c.alpha() == 0;
                    inked += c.alpha() >= 192;
                    dark += c.alpha() >= 192 && c.lightness() < 100;
                }
            }
            // The limits grow with the picture. At 16 pixels the area is 256, so more than 25 must
            // be clear, more than 42 inked and more than 16 dark; at 32 pixels the limits are 102,
            // 170 and 32.
            const int area = size * size;
            EXPECT_GT(clear, area / 10) << size;
            EXPECT_GT(inked, area / 6) << size;
            EXPECT_GT(dark, size) << size;
        }
    }
}

TEST(ToolIcons, NoTwoPicturesAreAlike) {
    for (ToolPicture a : kPictures) {
        for (ToolPicture b : kPictures) {
            // Takes each pair once and leaves out a picture against itself, which makes 105
            // comparisons for the 15 pictures. They are made at 16 pixels, where there is the
            // least room to differ.
            if (a < b) {
                EXPECT_NE(Drawn(a, 16), Drawn(b, 16)) << static_cast<int>(a) << " " << static_cast<int>(b);
            }
        }
    }
}

// Above the curve only the arrowhead shows, so the top rows tell which way
// the arrow points.
TEST(ToolIcons, UndoPointsLeftAndRedoRight) {
    // Adds up the opacity in the top seven of 32 rows, over columns 0 to 15 or 16 to 31. A sum of
    // 0 therefore means that every pixel there is fully transparent.
    auto inkInTopRows = [](ToolPicture picture, bool leftHalf) {
        const QImage image = Drawn(picture, 32);
        int ink = 0;
        for (int y = 0; y < 7; ++y)
            for (int x = leftHalf ? 0 : 16; x < (leftHalf ? 16 : 32); ++x) ink += image.pixelColor(x, y).alpha();
        return ink;
    };
    EXPECT_GT(inkInTopRows(ToolPicture::Undo, true), 0);
    EXPECT_EQ(inkInTopRows(ToolPicture::Undo, false), 0);
    EXPECT_GT(inkInTopRows(ToolPicture::Redo, false), 0);
    EXPECT_EQ(inkInTopRows(ToolPicture::Redo, true), 0);
}

// ---- The main window's switches --------------------------------------------

struct SwitchRowRig {
    SwitchRowRig() {
        // Hints is named as a switch with an action of its own. A tick on it is reported through
        // the signal, and the handler below sets the option, where the other boxes set theirs
        // directly.
        switches = new OptionSwitches(&row, settings, {&Settings::Hints});
        QObject::connect(switches, &OptionSwitches::switched, [this](SwitchField field, bool on) {
            if (field != &Settings::Hints) return;
            hintsActions.push_back(on);
            settings.Set(&Settings::Hints, on);
        });
    }
    QCheckBox* Box(const char* name) {
        auto* b = row.findChild<QCheckBox*>(QString::fromLatin1(name));
        EXPECT_NE(b, nullptr) << name;
        return b;
    }

    QWidget row;
    UserOptions settings;
    std::vector<bool> hintsActions;
    OptionSwitches* switches = nullptr;
};

// Named, captioned and first ticked from the table, left to right as the
// design places them.
TEST(OptionSwitches, BoxesComeFromTheTableInTheDesignsOrder) {
    SwitchRowRig rig;
    const std::vector<bool Settings::*> order = {&Settings::StopBell, &Settings::RealTime, &Settings::Sound,
                                                 &Settings::Hints, &Settings::ShortTanks};
    // Starts below any valid position so that the first box passes; after that each box must lie
    // strictly to the right of the one before.
    int left = -1;
    for (bool Settings::*field : order) {
        const OptionRow& row = OptionRowOf(field);
        QCheckBox* box = rig.Box(std::string(row.control).c_str());
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->text().toStdString(), row.caption);
        // Compared with the preference in the table and not with the rig's settings, which are
        // default-made and can differ from it.
        EXPECT_EQ(box->isChecked(), std::get<bool>(row.preference)) << row.control;
        EXPECT_GT(box->x(), left) << row.control;
        left = box->x();
    }
    // Guards against a box that the list above does not know of.
    EXPECT_EQ(rig.row.findChildren<QCheckBox*>().size(), order.size());
    EXPECT_EQ(rig.Box("cbStopBell")->x(), 132);
    EXPECT_EQ(rig.Box("cbShortTanks")->x(), 436);
}

// The boxes are changed in code, not by a mouse click, and must act all the same. Hints has to run
// its action exactly once, and its option is on afterwards because the rig's handler set it.
TEST(OptionSwitches, ATickSetsItsOptionOrRunsItsAction) {
    SwitchRowRig rig;
    rig.Box("cbStopBell")->setChecked(true);
    EXPECT_TRUE(rig.settings.Values().StopBell);
    rig.Box("cbSound")->setChecked(false);
    EXPECT_FALSE(rig.settings.Values().Sound);
    rig.Box("cbHints")->setChecked(true);
    EXPECT_EQ(rig.hintsActions, std::vector<bool>{true});
    EXPECT_TRUE(rig.settings.Values().Hints);
}

// Following the settings changes only the boxes that differ, each through
// its own action.
TEST(OptionSwitches, FollowTicksEachBoxAsItsOptionStands) {
    SwitchRowRig rig;
    // The settings are changed behind the switches' backs. Real Time and Hints then differ from
    // their boxes, while Sound and Stop Bell agree, and nothing is expected of the boxes until
    // Follow is called.
    rig.settings.SetAll(PreferenceDefaults());
    rig.settings.Set(&Settings::RealTime, true);
    rig.settings.Set(&Settings::Hints, true);
    rig.switches->Follow();
    EXPECT_TRUE(rig.Box("cbRealTime")->isChecked());
    EXPECT_TRUE(rig.Box("cbHints")->isChecked());
    EXPECT_TRUE(rig.Box("cbSound")->isChecked());
    EXPECT_FALSE(rig.Box("cbStopBell")->isChecked());
    // By now the Hints box agrees with its option, so this second call must leave the record at
    // one entry.
    rig.switches->Follow();
    EXPECT_EQ(rig.hintsActions, std::vector<bool>{true}) << "an unchanged box runs nothing";
}

TEST(OptionSwitches, CaptionsOfTheOtherOptionControls) {
    EXPECT_EQ(OptionCaption(&Settings::FullSpeed), "Full Speed");
    EXPECT_EQ(OptionChoiceCaptions(&Settings::InitialOrders), QStringList({"Initial Orders 1", "Initial Orders 2"}));
    // The scale factors have no captions of their own, so the number itself serves as the text.
    EXPECT_EQ(OptionChoiceCaptions(&Settings::EdsacFormScaleFactor).first(), "83") << "a value without a caption";
}

// The initial-orders selector's items stand for the choices in order; a
// stored value none offers selects nothing.
TEST(OptionSwitches, AListPlaceAndItsChoiceCorrespond) {
    const auto choices = OptionChoices(OptionRowOf(&Settings::InitialOrders));
    // Going both ways catches a mismatch between place and value. The loop would pass with the
    // choices in any order, so the two checks after it pin 1 to the first place and 2 to the
    // second.
    for (std::size_t i = 0; i < choices.size(); ++i) {
        EXPECT_EQ(ChoiceIndex(&Settings::InitialOrders, choices[i].value), static_cast<int>(i));
        EXPECT_EQ(ChoiceValue(&Settings::InitialOrders, static_cast<int>(i)), choices[i].value);
    }
    EXPECT_EQ(ChoiceIndex(&Settings::InitialOrders, 1), 0);
    EXPECT_EQ(ChoiceIndex(&Settings::InitialOrders, 2), 1);
    for (std::int32_t none : {0, 3, -1}) EXPECT_EQ(ChoiceIndex(&Settings::InitialOrders, none), -1) << none;
}

}  // namespace
}  // namespace edsac
