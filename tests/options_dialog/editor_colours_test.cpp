// The editor colours and the underline in the Options dialog: each colour
// button shows its option and opens the chooser on it; OK puts the colours
// and the underline in use, Save writes them as the dialog shows them, and
// the preferences file gives back what was written. A colour in the file
// that is not one shows and applies as its default.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QImage>
#include <QPushButton>
#include <QTest>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "editor/tape_colours.h"
#include "options/option_table.h"
#include "options/preferences.h"
#include "options/prefs_file.h"
#include "options_dialog/options_dialog.h"

namespace edsac {
namespace {

struct ColourRig {
    explicit ColourRig(Settings start = PreferenceDefaults()) : settings(std::move(start)) {
        OptionsDialogServices services;
        services.fontFamilies = [] { return QStringList{QStringLiteral("Courier New")}; };
        services.chooseColour = [this](const QColor& initial, const QString& title) {
            offered.push_back(initial);
            titles.push_back(title);
            return nextChoice;
        };
        dialog = std::make_unique<TfmEdOptions>(settings, services);
        QObject::connect(dialog.get(), &TfmEdOptions::writeRequested,
                         [this](const Settings& values) { written.push_back(values); });
        QObject::connect(dialog.get(), &TfmEdOptions::editorLookApplied, [this] { applied.push_back(settings); });
    }
    QPushButton* Button(const char* name) { return dialog->findChild<QPushButton*>(QString::fromLatin1(name)); }
    // The colour in the middle of the button's swatch.
    QColor Swatch(const char* name) {
        const QImage swatch = Button(name)->icon().pixmap(Button(name)->iconSize()).toImage();
        return swatch.pixelColor(swatch.width() / 2, swatch.height() / 2);
    }
    void Click(const char* name) { QTest::mouseClick(Button(name), Qt::LeftButton); }

    UserOptions settings;
    std::vector<Settings> written, applied;
    std::vector<QColor> offered;
    QStringList titles;
    QColor nextChoice;
    std::unique_ptr<TfmEdOptions> dialog;
};

TEST(EditorColours, EachButtonShowsItsColourAndChoosesFromIt) {
    Settings start = PreferenceDefaults();
    start.ColourNumber = "#102030";
    start.ColourComment = "green";  // not "#rrggbb": the default
    ColourRig rig(start);
    rig.dialog->show();
    EXPECT_EQ(rig.Swatch("buColourNumber"), QColor(0x10, 0x20, 0x30));
    EXPECT_EQ(rig.Swatch("buColourComment"), QColor(0x2e, 0x7d, 0x32));
    EXPECT_EQ(rig.Swatch("buColourLetter"), QColor(0x00, 0x00, 0xc0));

    rig.nextChoice = QColor(0xaa, 0xbb, 0xcc);
    rig.Click("buColourNumber");
    EXPECT_EQ(rig.offered, (std::vector<QColor>{QColor(0x10, 0x20, 0x30)}));
    EXPECT_EQ(rig.titles, QStringList{QStringLiteral("Colour of the number")});
    EXPECT_EQ(rig.Swatch("buColourNumber"), QColor(0xaa, 0xbb, 0xcc));
    EXPECT_EQ(rig.settings.Values().ColourNumber, "#102030") << "in use only after OK";

    rig.nextChoice = QColor();  // the chooser cancelled
    rig.Click("buColourControl");
    EXPECT_EQ(rig.Swatch("buColourControl"), QColor(0xb3, 0x59, 0x00));

    // Cancel forgets the choice: the next opening shows the option again.
    QTest::mouseClick(rig.dialog->findChild<QPushButton*>(QStringLiteral("cbCancel")), Qt::LeftButton);
    rig.dialog->show();
    EXPECT_EQ(rig.Swatch("buColourNumber"), QColor(0x10, 0x20, 0x30));
    EXPECT_TRUE(rig.applied.empty());
}

TEST(EditorColours, OkAppliesSaveWritesAndTheFileGivesThemBack) {
    ColourRig rig;
    rig.dialog->show();
    rig.nextChoice = QColor(0x01, 0x02, 0x03);
    rig.Click("buColourTerminator");
    rig.dialog->findChild<QCheckBox*>(QStringLiteral("cbUnderline"))->setChecked(false);

    rig.Click("buSave");
    ASSERT_EQ(rig.written.size(), 1u);
    EXPECT_EQ(rig.written[0].ColourTerminator, "#010203");
    EXPECT_FALSE(rig.written[0].EditorUnderline);
    EXPECT_TRUE(rig.settings.Values().EditorUnderline) << "Save writes; OK puts in use";
    EXPECT_TRUE(rig.applied.empty());

    PrefsFile file;
    WriteOptions(file, rig.written[0]);
    const PrefsFile reread = PrefsFile::FromText(file.ToText());
    EXPECT_EQ(reread.ReadString("EditorColours", "Terminator", ""), "#010203");
    EXPECT_EQ(reread.ReadString("Font", "Underline", ""), "0");
    Settings read;
    ReadOptions(reread, read);
    EXPECT_EQ(read, rig.written[0]);

    rig.Click("buOK");
    ASSERT_EQ(rig.applied.size(), 1u);
    EXPECT_EQ(rig.applied[0].ColourTerminator, "#010203") << "the settings changed before the editors follow";
    EXPECT_FALSE(rig.applied[0].EditorUnderline);
    EXPECT_EQ(TapeColoursOf(rig.settings).terminator, QColor(0x01, 0x02, 0x03));
}

// Each colour setting reaches its own part of the editors' colours, and
// only that part: a table row joining a setting to the wrong part would
// colour the wrong characters.
TEST(EditorColours, EachSettingColoursItsOwnPartAlone) {
    struct Case {
        std::string Settings::*field;
        QColor TapeColours::*part;
    };
    const Case cases[] = {
        {&Settings::ColourOrderLetter, &TapeColours::letter},    {&Settings::ColourNumber, &TapeColours::number},
        {&Settings::ColourTerminator, &TapeColours::terminator}, {&Settings::ColourComment, &TapeColours::comment},
        {&Settings::ColourControl, &TapeColours::control},
    };
    const TapeColours defaults = TapeColoursOf(PreferenceDefaults());
    const QColor chosen(0x01, 0x02, 0x03);
    for (const Case& c : cases) {
        Settings settings = PreferenceDefaults();
        settings.*c.field = "#010203";
        TapeColours expected = defaults;
        expected.*c.part = chosen;
        EXPECT_EQ(TapeColoursOf(settings), expected) << OptionRowOf(c.field).caption;
    }
}

// A file without the editor section gives the defaults, which differ from
// one another so that each part can be told apart, and read well on white.
TEST(EditorColours, DefaultsAreDistinctAndDarkEnoughForAWhitePage) {
    Settings read;
    ReadOptions(PrefsFile::FromText(""), read);
    EXPECT_TRUE(read.EditorUnderline);
    const TapeColours c = TapeColoursOf(read);
    const std::vector<QColor> all = {c.letter, c.number, c.terminator, c.comment, c.control};
    for (std::size_t i = 0; i < all.size(); ++i) {
        // Contrast with white at least 4.5 : 1, as for body text.
        const auto linear = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        const double lum =
            0.2126 * linear(all[i].redF()) + 0.7152 * linear(all[i].greenF()) + 0.0722 * linear(all[i].blueF());
        EXPECT_GE(1.05 / (lum + 0.05), 4.5) << all[i].name().toStdString();
        for (std::size_t j = i + 1; j < all.size(); ++j) EXPECT_NE(all[i], all[j]) << i << " " << j;
    }
}

}  // namespace
}  // namespace edsac
