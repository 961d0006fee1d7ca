/*
 * Checks how UserOptions tells its observers about changes. A Recorder registers with AddObserver
 * and notes the key of each option it is told of, along with the values it can see at that moment.
 * The tests then change options one at a time or in one go, and compare the notes with the changes
 * that really took place.
 */
#include "options/user_options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace edsac {
namespace {

struct Recorder final : OptionsObserver {
    explicit Recorder(const UserOptions& options) : options(options) {}
    void OptionChanged(const OptionField& field) override {
        // What the observer sees is already the new value.
        told.push_back(std::string(OptionRowOf(field).key));
        // Read back during the call itself, so a notification sent before the new value is stored
        // would be caught.
        seenRealTime.push_back(options.Values().RealTime);
    }
    const UserOptions& options;
    std::vector<std::string> told;
    std::vector<bool> seenRealTime;
};

// RealTime is set first and stays on, so all three notes must show it true; a first note of false
// would mean that the observer was told too early.
TEST(UserOptions, EachSetterTellsWhichOptionChangedAndOnlyWhenItDid) {
    UserOptions options(PreferenceDefaults());
    Recorder r(options);
    options.AddObserver(r);

    options.Set(&Settings::RealTime, true);
    options.Set(&Settings::RealTime, true);  // no change: not told
    options.Set(&Settings::InitialOrders, 1);
    options.Set(&Settings::FontName, "No Such Mono");
    options.Set(&Settings::FontName, "No Such Mono");

    EXPECT_EQ(r.told, (std::vector<std::string>{"RealTime", "InitialOrders", "FontName"}));
    EXPECT_EQ(r.seenRealTime, (std::vector<bool>{true, true, true}));
    EXPECT_TRUE(options.Values().RealTime);
    EXPECT_EQ(options.Values().InitialOrders, 1);
    EXPECT_EQ(options.Values().FontName, "No Such Mono");
}

TEST(UserOptions, SetAllTellsEveryOptionThatDiffersInTheTablesOrder) {
    UserOptions options(PreferenceDefaults());
    Recorder r(options);
    options.AddObserver(r);
    // The fields are assigned in a different order from the one expected below, so the order told
    // cannot come from the assignments. The key of ColourComment is Comment.
    Settings wanted = PreferenceDefaults();
    wanted.ColourComment = "#123456";
    wanted.Hints = true;
    wanted.FontSize = 14;

    options.SetAll(wanted);

    EXPECT_EQ(r.told, (std::vector<std::string>{"Hints", "FontSize", "Comment"}));
    EXPECT_EQ(options.Values(), wanted);
    options.SetAll(wanted);
    EXPECT_EQ(r.told.size(), 3u) << "setting the same values again changes nothing";
}

// Sound starts on in a default-made UserOptions, so both calls are real changes. The second
// observer hears of both, which shows that removing one leaves the other registered.
TEST(UserOptions, AnObserverRemovedIsToldNoMore) {
    UserOptions options;
    Recorder first(options);
    Recorder second(options);
    options.AddObserver(first);
    options.AddObserver(second);
    options.Set(&Settings::Sound, false);
    options.RemoveObserver(first);
    options.Set(&Settings::Sound, true);
    EXPECT_EQ(first.told, (std::vector<std::string>{"Sound"}));
    EXPECT_EQ(second.told, (std::vector<std::string>{"Sound", "Sound"}));
}

}  // namespace
}  // namespace edsac
