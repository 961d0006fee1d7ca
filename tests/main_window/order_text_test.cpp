// One way to write an order: edsac-run's trace and listing, the store view
// and the machine window's hints all write a word as an order the same way,
// in the length letters of the initial orders chosen.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "cli/headless_run.h"
#include "core/edsac.h"
#include "display/inspection_hints.h"
#include "store_view/store_model.h"

namespace edsac {
namespace {

namespace fs = std::filesystem;

struct Word {
    std::int32_t value;
    const char* second;  // under initial orders 2
    const char* first;   // under initial orders 1
};

// Each function's letter comes from the tape symbols; the sandwich digit
// (131072) is no part of an order.
const Word kWords[] = {
    {MakeOrder(FunctionCode::T, 0, false), "T 0 F", "T 0 S"},
    {MakeOrder(FunctionCode::A, 5, false), "A 5 F", "A 5 S"},
    {MakeOrder(FunctionCode::A, 5, true), "A 5 D", "A 5 L"},
    {0, "P 0 F", "P 0 S"},
    {131071, "V 1023 D", "V 1023 L"},
    {65536, ". 0 F", ". 0 S"},
    {131072 | MakeOrder(FunctionCode::Z, 0, false), "Z 0 F", "Z 0 S"},
    {MakeOrder(11, 512, true), "# 512 D", "# 512 L"},
};

// The trace line of the word obeyed as the first order of an image, and the
// listing's line for a copy of it in cell 1, out of the way of an order that
// writes cell 0: the order after the address, as edsac-run writes them.
struct RunTexts {
    std::string trace, listing;
};

RunTexts EdsacRunTexts(std::int32_t word, int initialOrders) {
    const fs::path image = fs::temp_directory_path() / ("edsac-order-text-" + std::to_string(::getpid()) + ".img");
    // An odd cell has no sandwich digit.
    std::ofstream(image) << "0 " << word << "\n1 " << (word & 0x1ffff) << "\n";
    std::ostringstream out, err;
    HeadlessRun({"--image", image.string(), "--initial-orders", std::to_string(initialOrders), "--max-orders", "1",
                 "--trace", "--listing", "-"},
                out, err);
    fs::remove(image);
    std::istringstream lines(err.str());
    RunTexts texts;
    std::string trace, listing;
    std::getline(lines, trace);
    std::getline(lines, listing);
    // "0 T 0 F acc 0 0 0 0 t 0"
    const auto acc = trace.find(" acc ");
    if (trace.rfind("0 ", 0) == 0 && acc != std::string::npos) texts.trace = trace.substr(2, acc - 2);
    // "   1  T 0 F          0   0.000000   0.00000000000": the order is
    // left-aligned in 8.
    while (listing.rfind("   1  ", 0) != 0 && std::getline(lines, listing)) {}
    if (listing.rfind("   1  ", 0) == 0) {
        texts.listing = listing.substr(6, 8);
        texts.listing.erase(texts.listing.find_last_not_of(' ') + 1);
    }
    return texts;
}

TEST(OrderText, TraceListingStoreViewAndHintsWriteAnOrderAlike) {
    UserOptions settings;
    DesktopController controller(settings);
    Edsac& machine = controller.Machine();
    StoreModel model(controller, settings);
    for (const int initialOrders : {1, 2}) {
        for (const Word& w : kWords) {
            const std::string expected = initialOrders == 1 ? w.first : w.second;
            SCOPED_TRACE(expected);
            settings.Set(&Settings::InitialOrders, initialOrders);
            machine.state.Store[0] = w.value;
            machine.state.OrderTank = w.value;
            model.Follow();
            const RunTexts run = EdsacRunTexts(w.value, initialOrders);
            EXPECT_EQ(run.trace, expected) << "--trace";
            EXPECT_EQ(run.listing, expected) << "--listing";
            EXPECT_EQ(model.index(0, StoreModel::kOrderColumn).data().toString().toStdString(), expected)
                << "the store view";
            EXPECT_EQ(OrderTankText(machine.state, initialOrders), "      ORDER TANK = " + expected);
            EXPECT_NE(LongTankWordText(machine.state, 0, initialOrders).find("   Order = " + expected + "   "),
                      std::string::npos);
        }
    }
}

}  // namespace
}  // namespace edsac
