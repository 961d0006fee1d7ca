/*
 * Loads a tape in a private machine and reports the words it stored and how the load ended.
 * CheckTape builds a Loader, whose Run starts the machine, ticks the console until it has finished
 * loading, and then obeys orders one at a time. Stored words and changes of θ are collected in
 * separate lists during that loop and joined afterwards by AssignTheta, which also sorts the words
 * into the order that WordsOfLine and WordAt rely on. A Loader serves for one run, since Run moves
 * its result out.
 */
#include "tape_check/tape_check.h"

#include <algorithm>
#include <memory>
#include <tuple>
#include <type_traits>

#include "core/edsac.h"
#include "core/initial_orders.h"
#include "core/order_word.h"
#include "core/stop_announcement.h"

namespace edsac {

namespace {

constexpr ProgramId kCheckedTape = 1;

constexpr std::uint64_t kLeastBound = 1'000'000;
constexpr std::uint64_t kOrdersPerByte = 200;

// Silent: the messages are kept, nothing is shown or sounded.
class CheckHost final : public QuietHost {
public:
    explicit CheckHost(std::string text) : text_(std::move(text)) {}

    // Keeps the latest message only; Illegal and EndOfTape copy it into the result after the
    // machine has stopped.
    void ShowError(std::string_view message) override { lastError = message; }
    void StopPointReached(std::string_view) override {}
    bool NeedsOrderNotices() override { return false; }
    bool ProgramPresent() override { return true; }
    ProgramId CurrentProgram() override { return kCheckedTape; }
    std::string CurrentProgramText() override { return text_; }

    std::string lastError;

private:
    std::string text_;
};

int ThetaOf(std::int32_t word) { return AddressOf(word); }

// A point on the tape: a line and a byte in it.
struct TapePoint {
    int line;
    int column;
    // The line decides first, so {3, 9} comes before {4, 0}.
    friend bool operator<(const TapePoint& a, const TapePoint& b) {
        return std::tie(a.line, a.column) < std::tie(b.line, b.column);
    }
};

struct ThetaChange {
    TapePoint after;  // the last character read when θ changed
    int theta;
};

// The column of byte `index` of the tape in its line.
TapePoint PointOfIndex(const std::string& tape, std::size_t index, int line) {
    // The search starts one byte before `index`, so a line feed at `index` counts as the end of
    // its own line. Index 0 is taken apart because index - 1 would wrap round. In "ab\ncd", index
    // 4 finds the line feed at 2, so the line starts at 3 and the column is 1.
    const std::size_t lineFeed = index == 0 ? std::string::npos : tape.rfind('\n', index - 1);
    const std::size_t start = lineFeed == std::string::npos ? 0 : lineFeed + 1;
    return {line, static_cast<int>(index - start)};
}

// The check's own options, no one else's: the user's stay as they are.
Settings CheckSettings(const TapeCheckOptions& options) {
    Settings s = PreferenceDefaults();
    s.InitialOrders = options.initialOrders;
    s.IgnoreCase = options.ignoreCase;
    s.Sound = false;
    return s;
}

class Loader {
public:
    Loader(std::string_view text, const TapeCheckOptions& options)
        : options_(CheckSettings(options)), host_(std::string(text)), edsac_(options_, host_) {
        bound_ = options.orderBound ? options.orderBound : DefaultOrderBound(text.size());
        result_.initialOrders = options.initialOrders;
    }

    TapeCheck Run() {
        ClearMachine(edsac_.state, host_);
        edsac_.console.Start();
        while (edsac_.console.Loading()) edsac_.console.LoaderTick();
        Obey();
        AssignTheta();
        return std::move(result_);
    }

private:
    void Obey() {
        MachineState& m = edsac_.state;
        Machine& machine = edsac_.machine;
        // The θ cell has its meaning only under table 2; with another table no change of θ is
        // recorded and the words keep -1.
        const bool io2 = InitialOrdersTable(settings_.InitialOrders) == 2;
        std::int32_t theta = m.Store[kInitialOrders2ThetaCell];
        while (m.Running) {
            // The mask wraps the address into the store, which holds only while kStoreSize is a
            // power of two.
            const int at = m.SequenceControlTank & (kStoreSize - 1);
            // Tried before each order. Once the stop points are armed the load is over: the order
            // at `at` is not obeyed, and the result keeps its default end, EndOfLoading, with no
            // message.
            machine.ArmAtOrder(at);
            if (machine.StopPointsArmed()) return;
            if (result_.orders >= bound_) {
                Stopped(TapeCheckEnd::OrderBound, StopAnnouncement(edsac_, StopReason::OrderLimit));
                return;
            }
            // Must be sampled before the order is obeyed: a store is recognised by the span going
            // from pending to taken across that one order.
            const bool spanPending = edsac_.tape.ReadSpan().first >= 0;
            machine.ExecuteOrder();
            ++result_.orders;
            // The load map took the characters read: the order stored a word.
            if (spanPending && edsac_.tape.ReadSpan().first < 0) Stored(at, io2);
            if (io2 && m.Store[kInitialOrders2ThetaCell] != theta) {
                theta = m.Store[kInitialOrders2ThetaCell];
                const TapeSpan read = edsac_.tape.ReadSpan();
                thetaChanges_.push_back({{read.line, read.last}, ThetaOf(theta)});
            }
        }
        // Reached only when the machine is no longer running; the end of loading and the order
        // bound return from inside the loop.
        switch (machine.LastStop()) {
            case StopReason::IllegalCharacter: return Illegal();
            case StopReason::EndOfTape: return EndOfTape();
            case StopReason::NoOrder:
                return Stopped(TapeCheckEnd::NoOrder, StopAnnouncement(edsac_, StopReason::NoOrder));
            default: return Stopped(TapeCheckEnd::OtherStop, LatestStopAnnouncement(edsac_));
        }
    }

    void Stored(int orderAt, bool io2) {
        const std::int32_t order = edsac_.state.OrderTank;
        const int n = AddressOf(order);
        const bool isLong = IsLongOrder(order);
        // A long order fills an even and odd pair: address 67 gives cells 66 and 67. A short one
        // gives its own cell and -1, which the loop skips.
        for (int cell : {isLong ? (n & ~1) : n, isLong ? (n | 1) : -1}) {
            if (cell < 0) continue;
            // A write to the θ cell by any order other than the storing order is left out of the
            // words; Obey notes the new value as a change of θ instead.
            if (io2 && cell == kInitialOrders2ThetaCell && orderAt != kInitialOrders2StoringOrder) continue;
            const LoadMapEntry& entry = edsac_.machine.Map().At(cell);
            if (!entry.span.Valid()) continue;
            result_.words.push_back({cell, entry.word, entry.span.line, entry.span.first, entry.span.last, -1});
        }
    }

    // The words in tape order, each with the θ of the last change before it.
    void AssignTheta() {
        auto& words = result_.words;
        // WordsOfLine searches by halves and needs this order. The sort is stable so that words
        // starting at the same byte stay in the order stored, as when a long number gives two
        // cells.
        std::stable_sort(words.begin(), words.end(), [](const LoadedWord& a, const LoadedWord& b) {
            return std::tie(a.line, a.first) < std::tie(b.line, b.first);
        });
        std::size_t change = 0;
        int theta = -1;
        for (LoadedWord& w : words) {
            const TapePoint at{w.line, w.first};
            // One pass over both lists, so the changes must be in tape order too. The comparison
            // is strict: a change after {3, 5} applies to a word starting at {3, 6}, but not to
            // one starting at {3, 5}.
            while (change < thetaChanges_.size() && thetaChanges_[change].after < at)
                theta = thetaChanges_[change++].theta;
            w.theta = theta;
        }
    }

    void Illegal() {
        const std::string& tape = edsac_.tape.InputTape();
        // Position 5 marks byte 3. The clamp comes before the cast, since a negative value would
        // turn into a huge index.
        const auto index = static_cast<std::size_t>(std::max(edsac_.tape.TapePosition() - 2, 0));
        MarkAt(PointOfIndex(tape, index, edsac_.tape.TapeLine()));
        result_.end = TapeCheckEnd::IllegalCharacter;
        result_.message = host_.lastError;
    }

    void EndOfTape() {
        const std::string& tape = edsac_.tape.InputTape();
        // The index is one past the last byte: "ab" gives column 2, and a tape ending in a line
        // feed gives column 0.
        MarkAt(PointOfIndex(tape, tape.size(), edsac_.tape.TapeLine()));
        result_.end = TapeCheckEnd::EndOfTape;
        result_.message = host_.lastError;
    }

    // At the last character read; at the start before any.
    void Stopped(TapeCheckEnd end, std::string message) {
        const TapeSpan read = edsac_.tape.ReadSpan();
        MarkAt(read.Valid() ? TapePoint{read.line, read.last} : TapePoint{0, 0});
        result_.end = end;
        result_.message = std::move(message);
    }

    void MarkAt(TapePoint point) {
        result_.errorLine = point.line;
        result_.errorColumn = point.column;
    }

    // The order of these members matters: they are constructed as declared, settings_ refers into
    // options_, and edsac_ is built from options_ and host_.
    UserOptions options_;
    const Settings& settings_ = options_.Values();
    CheckHost host_;
    Edsac edsac_;
    std::uint64_t bound_;
    std::vector<ThetaChange> thetaChanges_;
    TapeCheck result_;
};

}  // namespace

// A tape of 1,000 bytes may take 1,200,000 orders; an empty one still gets 1,000,000.
std::uint64_t DefaultOrderBound(std::size_t tapeBytes) { return kLeastBound + kOrdersPerByte * tapeBytes; }

std::span<const LoadedWord> TapeCheck::WordsOfLine(int line) const {
    // equal_range calls the comparison both ways round, word against line and line against word,
    // so the type of the first argument picks the branch. The span returned points into `words`
    // and lasts only as long as that vector is unchanged.
    const auto [from, to] = std::equal_range(words.begin(), words.end(), line, [](const auto& a, const auto& b) {
        if constexpr (std::is_same_v<std::decay_t<decltype(a)>, int>)
            return a < b.line;
        else
            return a.line < b;
    });
    return {from, to};
}

const LoadedWord* TapeCheck::WordAt(int address) const {
    // The last word stored there is the one that stands.
    for (auto it = words.rbegin(); it != words.rend(); ++it)
        if (it->address == address) return &*it;
    return nullptr;
}

TapeCheck CheckTape(std::string_view text, const TapeCheckOptions& options) {
    // The loader's state is large (a whole machine): off the caller's stack.
    auto loader = std::make_unique<Loader>(text, options);
    // The result is moved out by value, so it outlives the loader, which is destroyed on return.
    return loader->Run();
}

}  // namespace edsac
