/*
 * Obeys the debugger's typed lines, one at a time, by acting on the debugging session and printing
 * replies. Obey splits a line, Find picks a row of Table, and the row's handler gets the rest of
 * the line. A handler prints its own reply and returns an empty string, or returns an error that
 * Obey prints after the command's name. What the session itself has to say comes by two other
 * ways: sentences wait in the listener until SaySentence takes them, and refusals arrive through
 * the host's handler while a command is still at work.
 */
#include "debugger/debug_commands.h"

#include <algorithm>

#include "cli/headless_machine.h"
#include "cli/store_listing.h"
#include "core/registers.h"
#include "core/word_entry.h"
#include "core/word_text.h"
#include "debugger/debug_arguments.h"
#include "debugger/debug_output.h"
#include "debugger/debug_run.h"
#include "debugger/tape_listing.h"
#include "session/debug_sentences.h"
#include "session/debug_session.h"

namespace edsac {

namespace {

constexpr int kListedAround = 5;  // list LINE: the five lines before it, it and the four after

// Short names a person types, besides the prefixes of one name alone.
struct Abbreviation {
    const char* word;
    const char* name;
};
// These are looked up before prefixes, so they settle letters that several names share: "s" begins
// both step and set, and "p" both print and paper. "w" is not here and stays ambiguous between
// watch, who-wrote and write.
constexpr Abbreviation kAbbreviations[] = {
    {"b", "break"}, {"c", "continue"}, {"s", "step"}, {"r", "run"},  {"p", "print"},
    {"l", "list"},  {"i", "info"},     {"h", "help"}, {"q", "quit"}, {"rc", "reverse-continue"},
};

std::string Plural(std::uint64_t n, const char* word) { return OrderCountText(n) + " " + word + (n == 1 ? "" : "s"); }

// "Reset: the machine cannot go on from this stop; press Start", said of
// the debugger's command in its words.
std::string RefusalText(std::string_view reason, const std::string& command) {
    // The command's name takes the place of whatever stands before the first ": ", so for continue
    // the example becomes "continue: the machine cannot go on from this stop; run starts it
    // again". A reason without a colon keeps its beginning.
    std::string text(reason);
    const std::size_t colon = text.find(": ");
    if (colon != std::string::npos) text = command + text.substr(colon);
    const std::string press = "press Start";
    const std::size_t at = text.find(press);
    if (at != std::string::npos) text.replace(at, press.size(), "run starts it again");
    return text;
}

std::string RegisterLine(const char* name, const std::string& value) {
    std::string line = name;
    // Pads the name to 18 columns so that the values line up; a name longer than that would be
    // cut, so the width must stay above the longest name in use.
    line.resize(18, ' ');
    return line + value;
}

std::string PairText(const Pair& pair) {
    // The integer is that of the first part alone, while the fraction takes in both; the two lower
    // parts a pair lacks are passed as 0.
    return "integer " + IntegerText(pair[0]) + ", fraction " +
           FractionText(pair[0], pair[1], 0, 0, kLongFractionDigits);
}

}  // namespace

DebugCommands::DebugCommands(HeadlessMachine& machine, const RunOptions& o, DebugOutput& out)
    : machine_(machine), session_(machine.Session()), options_(o), out_(out), listener_(out),
      tapes_(o.tapes, machine.Tapes(), machine.Host(), machine.Session()) {
    // The session and the host now hold pointers into this object, so it must stay where it is
    // until the destructor has taken them back.
    session_.SetListener(&listener_);
    machine_.Host().SetRefusalHandler([this](std::string_view reason) { SayRefusal(reason); });
    numbers_.Numbered(session_);  // the command line's, numbered in order
}

DebugCommands::~DebugCommands() {
    // The machine outlives this object: DebugCommandLine still writes the results from it after
    // the commands are gone. Without these two calls it would be left with a handler and a
    // listener that no longer exist.
    machine_.Host().SetRefusalHandler({});
    session_.SetListener(nullptr);
}

const std::vector<DebugCommands::Command>& DebugCommands::Table() {
    // Built once, on first use. The order of the rows is the order of the help and of the names in
    // an "Ambiguous command" message. A new name can make a prefix ambiguous that used to work, so
    // check the short forms when adding one.
    static const std::vector<Command> table = {
        {"break", "LINE | TAPE:LINE | @ADDR", "stop before an order that tape line gave, or the order at ADDR",
         &DebugCommands::Break},
        {"watch", "ADDR", "stop after an order writes the cell", &DebugCommands::Watch},
        {"delete", "[N]", "delete breakpoint or watch N (as info breakpoints numbers them), or all",
         &DebugCommands::Delete},
        {"disable", "[N]", "turn breakpoint or watch N off, or all", &DebugCommands::Disable},
        {"enable", "[N]", "turn breakpoint or watch N on again, or all", &DebugCommands::Enable},
        {"info", "breakpoints", "the breakpoints and watches, numbered", &DebugCommands::Info},
        {"run", "", "Start: load the tapes as they now stand and run to the next stop", &DebugCommands::Run},
        {"continue", "", "go on from the stop (Reset; at a Z stop, the next --dial number)", &DebugCommands::Continue},
        {"dial", "N", "at a Z stop: dial N (1..10) and go on", &DebugCommands::Dial},
        {"step", "[N]", "Single E.P. N times (back in time, forward through the history)", &DebugCommands::Step},
        {"back", "[N]", "go back N orders (default 1)", &DebugCommands::Back},
        {"reverse-continue", "", "Run Back: back to the last breakpoint or watch stop, or the start",
         &DebugCommands::ReverseContinue},
        {"goto", "ORDER", "go to order count ORDER in the history", &DebugCommands::GoTo},
        {"who-wrote", "ADDR", "go to just after the order that last wrote the cell; again, the write before",
         &DebugCommands::WhoWrote},
        {"print", "ADDR[..ADDR]", "each cell: address, order, integer, fraction", &DebugCommands::Print},
        {"registers", "", "sequence control, order tank, accumulator, multiplier, multiplicand",
         &DebugCommands::Registers},
        {"set", "ADDR VALUE", "set a cell to an order (A 5 F) or a number (-3, 0.25)", &DebugCommands::Set},
        {"list", "[LINE | TAPE:LINE | TAPE]", "tape lines with the cells they load: ten around LINE, or all",
         &DebugCommands::List},
        {"edit", "LINE TEXT", "replace a tape line (the file is unchanged until write)", &DebugCommands::Edit},
        {"insert", "LINE TEXT", "insert a tape line before LINE", &DebugCommands::Insert},
        {"write", "[FILE]", "write the edited tape to FILE, or to its own file", &DebugCommands::Write},
        {"paper", "", "the teleprinter's output so far", &DebugCommands::Paper},
        {"help", "", "this list", &DebugCommands::Help},
        {"quit", "", "end the session", &DebugCommands::Quit},
    };
    return table;
}

std::vector<std::string> DebugCommands::HelpLines() {
    std::vector<std::string> lines;
    for (const Command& c : Table()) {
        std::string line = std::string(c.name) + (*c.arguments ? " " : "") + c.arguments;
        // The help texts start at column 38, or two spaces after a command and its arguments when
        // these are too long for that, so nothing is cut.
        line.resize(std::max<std::size_t>(line.size() + 2, 38), ' ');
        lines.push_back(line + c.help);
    }
    return lines;
}

const DebugCommands::Command* DebugCommands::Find(const std::string& word, std::string& error) {
    std::string name = word;
    for (const Abbreviation& a : kAbbreviations)
        if (word == a.word) name = a.name;
    std::vector<const Command*> found;
    for (const Command& c : Table()) {
        // A whole name wins at once, even if it also begins another name; otherwise the search
        // goes on through the table, because a prefix counts only when exactly one name has it.
        // "di" finds two and is answered with "Ambiguous command: di (disable, dial)".
        if (name == c.name) return &c;
        if (std::string_view(c.name).starts_with(name)) found.push_back(&c);
    }
    if (found.size() == 1) return found.front();
    if (found.empty()) {
        error = "No such command: " + word + " (try help)";
        return nullptr;
    }
    error = "Ambiguous command: " + word + " (";
    for (std::size_t i = 0; i < found.size(); ++i) error += (i ? ", " : "") + std::string(found[i]->name);
    error += ")";
    return nullptr;
}

bool DebugCommands::Obey(const std::string& line) {
    const CommandWords words = SplitCommand(line);
    // Blank lines and lines that begin with # do nothing and do not end the session, so a script
    // may hold comments.
    if (words.name.empty() || words.name.front() == '#') return true;
    std::string error;
    const Command* command = Find(words.name, error);
    if (command) {
        // Set before the handler runs, because a refusal can come in the middle of it and
        // SayRefusal names the command from here. It is the full name, even when a short form was
        // typed.
        command_ = command->name;
        error = (this->*command->handler)(words.rest);
        if (!error.empty()) error = command_ + ": " + error;
    }
    if (!error.empty()) out_.Say(error);
    // Each command's replies go out before the next line is read, so a person sees them before the
    // prompt and a script's output keeps its order.
    out_.Flush();
    return !quit_;
}

void DebugCommands::SayRefusal(std::string_view reason) { out_.Say(RefusalText(reason, command_)); }

void DebugCommands::SaySentence() {
    // Taking the sentence also removes it from the listener, so a command that leaves it there
    // would let a later one say it. With none waiting nothing is printed.
    const std::string sentence = listener_.TakeSentence();
    if (!sentence.empty()) out_.Say(sentence);
}

// ---------------------------------------------------------------------------
// Breakpoints and watches.

void DebugCommands::SayNew(const char* what, const DebugStopPoint& point) {
    // The new point's number is found by looking for it in the numbered list by kind, tape,
    // address and line. All four are compared, so a caller must also fill the ones its kind does
    // not use: tape 0 for an address, address -1 for a line. If none matches, nothing is said.
    for (const auto& [number, p] : numbers_.Numbered(session_)) {
        if (p.kind != point.kind || p.tape != point.tape || p.address != point.address ||
            p.line.line != point.line.line)
            continue;
        out_.Say(std::string(what) + " " + std::to_string(number) + " " + StopPointPlace(session_, p));
        return;
    }
}

std::string DebugCommands::Break(const std::string& arguments) {
    if (arguments.empty()) return "give a LINE, a TAPE:LINE or an @ADDR";
    if (arguments.front() != '@') return LineBreak(arguments);
    const auto address = ParseAddress(arguments.substr(1));
    if (!address) return "\"" + arguments.substr(1) + "\" is not an address (0..1023)";
    if (session_.StopPointMarks().Has(*address, UserStopPoints::kBreakpoint))
        return "there is a breakpoint at " + std::to_string(*address) + " already";
    session_.SetStopPoint(*address, UserStopPoints::kBreakpoint, true);
    SayNew("Breakpoint", {DebugStopPoint::Kind::Breakpoint, 0, {}, *address, true});
    return {};
}

std::string DebugCommands::LineBreak(const std::string& arguments) {
    DebugTapes::Place place;
    std::string error;
    if (!tapes_.Find(arguments, false, place, error)) return error;
    // Lines count from 0 inside and from 1 in what is typed and printed.
    const std::string line = std::to_string(place.line + 1);
    if (session_.HasLineBreakpoint(place.tapes.front(), place.line))
        return "line " + line + " has a breakpoint already";
    std::optional<int> at;
    // A place may stand for several tapes, and each of them gets the breakpoint. The session
    // answers with the line it used, and it is that line, not the one asked for, that SayNew looks
    // up under the first tape.
    for (const ProgramId tape : place.tapes) at = session_.SetLineBreakpoint(tape, place.line, true);
    // Refused: the session has told why.
    if (!at) return {};
    LineBreakpoint mark;
    mark.line = *at;
    SayNew("Breakpoint", {DebugStopPoint::Kind::Line, place.tapes.front(), mark, -1, true});
    return {};
}

std::string DebugCommands::Watch(const std::string& arguments) {
    const auto address = ParseAddress(arguments);
    if (!address) return arguments.empty() ? "give an ADDR" : "\"" + arguments + "\" is not an address (0..1023)";
    if (session_.StopPointMarks().Has(*address, UserStopPoints::kWatch))
        return "cell " + std::to_string(*address) + " is watched already";
    session_.SetStopPoint(*address, UserStopPoints::kWatch, true);
    SayNew("Watch", {DebugStopPoint::Kind::Watch, 0, {}, *address, true});
    return {};
}

std::string DebugCommands::EachStopPoint(const std::string& arguments, const char* done, std::optional<bool> enabled) {
    // The list is a copy, so taking points off the session in the loop below does not disturb the
    // loop. An empty `enabled` means delete; otherwise it holds the state to set.
    const auto numbered = numbers_.Numbered(session_);
    if (numbered.empty()) return "there are no breakpoints or watches";
    // No number: each of them; no stop point is numbered 0.
    const bool each = arguments.empty();
    // Text that is not a number becomes 0 too. Since no point has that number, it ends in the same
    // "no breakpoint or watch" error as a number not in use, before anything has been changed.
    const std::uint64_t n = each ? 0 : ParseCount(arguments).value_or(0);
    const auto named = [each, n](const auto& entry) { return each || static_cast<std::uint64_t>(entry.first) == n; };
    if (std::none_of(numbered.begin(), numbered.end(), named))
        return "no breakpoint or watch " + arguments + " (info breakpoints lists them)";
    for (auto [number, point] : numbered) {
        if (!named(std::pair<int, DebugStopPoint>(number, point))) continue;
        if (enabled) {
            EnableStopPoint(session_, point, *enabled);
            // The reply is made from this copy and not from the session, so the copy must follow
            // the change. For the same reason a deleted point can still be described after it is
            // gone.
            point.enabled = *enabled;
        } else {
            RemoveStopPoint(session_, point);
        }
        out_.Say(std::string(done) + " " + std::to_string(number) + ": " + StopPointText(session_, point));
    }
    return {};
}

std::string DebugCommands::Delete(const std::string& arguments) { return EachStopPoint(arguments, "Deleted", {}); }

std::string DebugCommands::Disable(const std::string& arguments) { return EachStopPoint(arguments, "Disabled", false); }

std::string DebugCommands::Enable(const std::string& arguments) { return EachStopPoint(arguments, "Enabled", true); }

std::string DebugCommands::Info(const std::string& arguments) {
    // An empty text begins every word, so "info" alone passes, as do "info b" and "info w". All of
    // them print the same list of breakpoints and watches together.
    if (!std::string_view("breakpoints").starts_with(arguments) && !std::string_view("watches").starts_with(arguments))
        return "info breakpoints (or info watches) is the one there is";
    const auto numbered = numbers_.Numbered(session_);
    if (numbered.empty()) out_.Say("No breakpoints or watches");
    for (const auto& [number, point] : numbered)
        out_.Say(std::to_string(number) + ": " + StopPointText(session_, point));
    return {};
}

// ---------------------------------------------------------------------------
// Running.

std::string DebugCommands::RunOn() {
    // The common end of run, continue and dial, once each has started the machine in its own way.
    // The option's order limit is handed over anew each time, and the empty return tells Obey that
    // there is no error to add.
    const std::string sentence =
        RunToNextStop({session_, machine_.Host(), listener_, paper_, out_}, options_.maxOrders);
    if (!sentence.empty()) out_.Say(sentence);
    return {};
}

std::string DebugCommands::Run(const std::string& arguments) {
    if (!arguments.empty()) return "takes no arguments (the tapes are the command line's)";
    // Run, continue and dial all call this before the machine is set going, so that the paper is
    // marked before the new run can print on it.
    paper_.RunsFromHere(session_.Machine().teleprinter);
    tapes_.Loaded();
    // Each run starts the --dial numbers again from the first.
    dialled_ = 0;
    started_ = true;
    machine_.Load();
    return RunOn();
}

std::string DebugCommands::Continue(const std::string& arguments) {
    if (!arguments.empty()) return "takes no arguments";
    if (!started_) return "the machine has not been started; run starts it";
    paper_.RunsFromHere(session_.Machine().teleprinter);
    const Edsac& e = session_.Machine();
    // Both tests are needed: the last stop alone does not show that the machine is still standing
    // at it.
    const bool atZ = e.state.Halted && e.machine.LastStop() == StopReason::StopOrder;
    // At a Z stop the next unused --dial number is dialled, and any other stop, or a Z stop after
    // the numbers have run out, gets Reset. With the numbers 3 and 5, the first Z stop dials 3,
    // the second 5 and the third resets. The dial command uses up none of them.
    if (atZ && dialled_ < options_.dial.size())
        session_.Dial(options_.dial[dialled_++]);
    else
        session_.Reset();
    return RunOn();
}

std::string DebugCommands::Dial(const std::string& arguments) {
    const auto n = ParseCount(arguments);
    if (!n || *n < 1 || *n > 10) return "give a number 1..10";
    if (!started_) return "the machine has not been started; run starts it";
    paper_.RunsFromHere(session_.Machine().teleprinter);
    session_.Dial(static_cast<int>(*n));
    return RunOn();
}

std::string DebugCommands::Step(const std::string& arguments) {
    const auto count = arguments.empty() ? std::optional<std::uint64_t>(1) : ParseCount(arguments);
    if (!count || *count < 1) return "\"" + arguments + "\" is not a number of orders";
    if (!started_) return "the machine has not been started; run starts it";
    std::uint64_t left = *count;
    // Back in time, the steps that the history holds are one move.
    if (session_.InPast() && left > 1) {
        const std::uint64_t from = session_.Position();
        // With the machine at order 100 of a history that ends at 105, "step 8" moves to 105 at
        // once and leaves 3 steps for the loop. If the move is refused, `left` is unchanged and
        // the loop takes all the steps singly.
        const std::uint64_t to = std::min(session_.Last(), from + left);
        if (session_.GoTo(to)) left -= to - from;
    }
    const Edsac& e = session_.Machine();
    for (; left > 0; --left) {
        // These are read before the step because the tests after it compare against them. A step
        // counts as made when either the count of orders obeyed or the position has changed; only
        // when both stand still was it refused.
        const std::uint64_t obeyed = e.console.OrdersObeyed();
        const std::uint64_t at = session_.Position();
        const bool inPast = session_.InPast();
        session_.SingleEP();
        paper_.ShowFinished(e.teleprinter, out_);
        // Refused (and told why), or an order that stopped the machine.
        if (e.console.OrdersObeyed() == obeyed && session_.Position() == at) break;
        // Only an order obeyed in the present ends the count by halting the machine. While
        // stepping through the past a halted state is passed over and the remaining steps go on.
        if (!inPast && e.state.Halted) break;
    }
    // The paper is shown before the sentence, and both come once, after the last step, however
    // many were asked for.
    paper_.ShowAtStop(e.teleprinter, out_);
    SaySentence();
    return {};
}

// ---------------------------------------------------------------------------
// The history.

std::string DebugCommands::NoHistory() const {
    // The answer for every history command when the session cannot move; it tells a machine that
    // was never started from one that has no history yet.
    if (!started_) return "the machine has not run yet; run starts it";
    return "there is no history to move through yet";
}

std::string DebugCommands::Back(const std::string& arguments) {
    const auto count = arguments.empty() ? std::optional<std::uint64_t>(1) : ParseCount(arguments);
    if (!count) return "\"" + arguments + "\" is not a number of orders";
    if (!session_.CanMove()) return NoHistory();
    if (!session_.CanGoBack())
        return "at order " + OrderCountText(session_.Position()) + ", the start of the history: nothing before it";
    const std::string text = session_.GoBack(*count);
    listener_.TakeSentence();  // the move's own; the back's says more
    out_.Say(text);
    return {};
}

std::string DebugCommands::ReverseContinue(const std::string& arguments) {
    if (!arguments.empty()) return "takes no arguments";
    if (!session_.CanMove()) return NoHistory();
    // A false result is taken to mean that there is nothing earlier to go back to, and is told as
    // an error.
    if (!session_.RunBack())
        return "at order " + OrderCountText(session_.Position()) + ", the start of the history: nothing before it";
    SaySentence();
    return {};
}

std::string DebugCommands::GoTo(const std::string& arguments) {
    const auto order = ParseCount(arguments);
    if (!order) return arguments.empty() ? "give an ORDER count" : "\"" + arguments + "\" is not an order count";
    if (!session_.CanMove()) return NoHistory();
    // Checked before the move so that the error can name the orders the history does hold.
    if (!session_.Past().Contains(*order))
        return "order " + OrderCountText(*order) + " is not in the history, which holds orders " +
               OrderCountText(session_.First()) + " to " + OrderCountText(session_.Last());
    session_.GoTo(*order);
    SaySentence();
    return {};
}

std::string DebugCommands::WhoWrote(const std::string& arguments) {
    const auto address = ParseAddress(arguments);
    if (!address) return arguments.empty() ? "give an ADDR" : "\"" + arguments + "\" is not an address (0..1023)";
    if (!session_.CanMove()) return NoHistory();
    // With no answer the session tells why.
    if (session_.WhoWrote(*address)) SaySentence();
    return {};
}

// ---------------------------------------------------------------------------
// The store and the registers.

std::string DebugCommands::Print(const std::string& arguments) {
    const auto range = ParseAddressRange(arguments);
    if (!range)
        return arguments.empty() ? "give an ADDR or ADDR..ADDR"
                                 : "\"" + arguments +
                                       "\" is not an address "
                                       "or a range (0..1023)";
    // Both ends are printed: "print 64..66" gives three lines. ParseAddressRange has put them in
    // order and kept them within 0..1023.
    for (int address = range->first; address <= range->last; ++address)
        out_.Say(ListingLine(session_.Machine().state, address, options_.initialOrders));
    return {};
}

std::string DebugCommands::Registers(const std::string& arguments) {
    if (!arguments.empty()) return "takes no arguments";
    const MachineState& m = session_.Machine().state;
    const Quad& a = m.Accumulator;
    // The mask keeps the tank's address part, as the tank may hold a number past the end of the
    // store: 1030 is shown as 6.
    out_.Say(RegisterLine(kSequenceControlName, "next order at " +
                                                    std::to_string(m.SequenceControlTank & (kStoreSize - 1)) +
                                                    ", last order at " + std::to_string(m.OrderAddress)));
    out_.Say(RegisterLine(RegisterName(RegisterId::kOrderTank), OrderText(m.OrderTank, options_.initialOrders)));
    // The integer is read from the accumulator's first part only; the fraction uses all four.
    out_.Say(RegisterLine(RegisterName(RegisterId::kAccumulator),
                          "integer " + IntegerText(a[0]) + ", fraction " +
                              FractionText(a[0], a[1], a[2], a[3], kAccumulatorFractionDigits)));
    out_.Say(RegisterLine(RegisterName(RegisterId::kMultiplier), PairText(m.Multiplier)));
    out_.Say(RegisterLine(RegisterName(RegisterId::kMultiplicand), PairText(m.Multiplicand)));
    return {};
}

std::string DebugCommands::Set(const std::string& arguments) {
    // Only the first word is split off, so the value keeps its inner spaces: "70 A 5 F" gives the
    // address 70 and the value "A 5 F".
    const CommandWords words = SplitCommand(arguments);
    const auto address = ParseAddress(words.name);
    if (!address || words.rest.empty()) return "give an ADDR and a VALUE (an order such as A 5 F, or a number)";
    const WordEntry entry = ReadWordEntry(words.rest, options_.initialOrders);
    if (!entry.ok) return entry.error;
    session_.EditCell(*address, entry.word);
    // The line is read back from the store, not made from the entry, so it shows what the cell
    // holds after the edit.
    out_.Say(ListingLine(session_.Machine().state, *address, options_.initialOrders));
    return {};
}

// ---------------------------------------------------------------------------
// The tapes.

void DebugCommands::SayListing(ProgramId tape, int first, int last) {
    const TapeLines lines = tapes_.Lines(tape);
    LineCells cells = LoadedLineCells(session_, tape);
    // The cells noted at the load fit the lines only while the text is as it was loaded. Once the
    // tape is edited, or when nothing was loaded from it, the cells are worked out from the
    // present text, and any message that leaves in `stop` follows the listing.
    const bool asLoaded = !cells.empty() && !tapes_.EditedSinceLoad(tape);
    std::string stop;
    if (!asLoaded)
        cells = CheckedLineCells(tapes_.Lines(tape).Text(), {options_.initialOrders, options_.ignoreCase, 0}, stop);
    ListingMarks marks;
    marks.breakpoints = session_.LineBreakpointLines(tape);
    const RunningLine& running = session_.RunningLineNow();
    // The running line's number belongs to the loaded text, so on an edited tape it could mark the
    // wrong line and is left out.
    if (asLoaded && running.Valid() && running.span.tape == tape) marks.running = running.span.line;
    for (const std::string& line : TapeListing(lines, first, last, cells, marks)) out_.Say(line);
    if (!stop.empty()) out_.Say(stop);
}

std::string DebugCommands::List(const std::string& arguments) {
    ProgramId tape = 0;
    std::string error;
    DebugTapes::Place place;
    // An argument with no colon that is not a number is taken as a tape: "list 12" and "list 2:12"
    // mean lines, and anything like "list x" a whole tape, as does "list" alone.
    if (arguments.empty() || (arguments.find(':') == std::string::npos && !ParseCount(arguments))) {
        if (!tapes_.FindTape(arguments, tape, error)) return error;
        const int count = tapes_.Lines(tape).Count();
        if (count == 0) return "the tape is empty";
        SayListing(tape, 0, count - 1);
        return {};
    }
    if (!tapes_.Find(arguments, false, place, error)) return error;
    tape = place.tapes.front();
    const int count = tapes_.Lines(tape).Count();
    const int first = std::max(0, place.line - kListedAround);
    SayListing(tape, first, std::min(count - 1, first + 2 * kListedAround - 1));
    return {};
}

void DebugCommands::SayMovedBreakpoints(ProgramId tape, const std::vector<int>& before, int inserted) {
    const std::vector<int> after = session_.LineBreakpointLines(tape);
    for (const int line : before) {
        if (line < inserted) continue;
        if (std::find(after.begin(), after.end(), line + 1) == after.end()) continue;
        out_.Say("The breakpoint on line " + std::to_string(line + 1) + " is now on line " + std::to_string(line + 2));
    }
}

std::string DebugCommands::Edit(const std::string& arguments) {
    const CommandWords words = SplitCommand(arguments);
    if (words.name.empty()) return "give a LINE and its new TEXT";
    DebugTapes::Place place;
    std::string error;
    if (!tapes_.Find(words.name, false, place, error)) return error;
    // words.rest has lost the spaces at the front of the new text, so the text is taken from the
    // arguments again. With nothing after the line number the line becomes empty.
    tapes_.Replace(place, TextAfterWord(arguments));
    SayListing(place.tapes.front(), place.line, place.line);
    return {};
}

std::string DebugCommands::Insert(const std::string& arguments) {
    const CommandWords words = SplitCommand(arguments);
    if (words.name.empty()) return "give a LINE and the TEXT to put before it";
    DebugTapes::Place place;
    std::string error;
    if (!tapes_.Find(words.name, true, place, error)) return error;
    const ProgramId tape = place.tapes.front();
    // Taken before the insertion, which moves the breakpoints; SayMovedBreakpoints needs the old
    // lines to compare with.
    const std::vector<int> before = session_.LineBreakpointLines(tape);
    // Called for its effect on the numbering, not its result: the numbers must be up to date with
    // the old lines before the insertion. The loop after it then reports no line removed and one
    // added at this place, for each tape the place stands for, so the numbers can follow their
    // breakpoints.
    numbers_.Numbered(session_);
    tapes_.Insert(place, TextAfterWord(arguments));
    for (const ProgramId reading : place.tapes) numbers_.LinesSpliced(reading, place.line, 0, 1);
    SayListing(tape, place.line, place.line);
    SayMovedBreakpoints(tape, before, place.line);
    return {};
}

std::string DebugCommands::Write(const std::string& arguments) {
    // The command takes no tape, so it writes the one that was edited last.
    const ProgramId tape = tapes_.LastEdited();
    if (tapes_.Name(tape).empty()) return "no tape is given";
    std::string written;
    std::string error;
    // Without a FILE the empty optional asks for the tape's own file.
    if (!tapes_.Write(tape, arguments.empty() ? std::nullopt : std::optional<std::string>(arguments), written, error))
        return error;
    const int lines = tapes_.Lines(tape).Count();
    out_.Say("Wrote " + written + " (" + Plural(static_cast<std::uint64_t>(lines), "line") + ")");
    return {};
}

// ---------------------------------------------------------------------------
// The rest.

std::string DebugCommands::Paper(const std::string& arguments) {
    if (!arguments.empty()) return "takes no arguments";
    const std::string text = session_.Machine().teleprinter.OutputText();
    out_.Say(text.empty() ? "The paper is blank" : text);
    return {};
}

std::string DebugCommands::Help(const std::string& arguments) {
    (void)arguments;
    for (const std::string& line : HelpLines()) out_.Say(line);
    return {};
}

std::string DebugCommands::Quit(const std::string& arguments) {
    (void)arguments;
    // Obey returns false once this is set, after flushing the replies, and that ends the reading
    // of lines; the result files are still written afterwards.
    quit_ = true;
    return {};
}

}  // namespace edsac
