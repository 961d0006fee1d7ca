// The tapes as the debugger edits them. An edit changes the text the
// session sees (CliTapes) and the reader is given at the next run (the
// host's), and moves the lines' breakpoints as the editor's typing does
// (DebugSession::LinesSpliced); the file on disk is changed only by Write.
// A line is named "LINE" (on the first tape) or "TAPE:LINE", TAPE as the
// command line names it or its file name, lines from 1.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "debugger/tape_lines.h"
#include "host/host.h"

namespace edsac {

class CliHost;
class CliTapes;
class DebugSession;

class DebugTapes {
public:
    DebugTapes(std::vector<std::string> names, CliTapes& book, CliHost& host, DebugSession& session)
        : names_(std::move(names)), book_(book), host_(host), session_(session), edited_(names_.size(), false) {}

    // A line some command names, from 0, on each reading of its tape (a
    // tape given twice is read twice).
    struct Place {
        std::vector<ProgramId> tapes;
        int line = 0;
    };
    // The line `text` names, on a tape given; false with an error.
    // `lineAfter`: the line after the last is one.
    bool Find(const std::string& text, bool lineAfter, Place& place, std::string& error) const;
    // The tape `text` names ("" for the first); false with an error.
    bool FindTape(const std::string& text, ProgramId& tape, std::string& error) const;

    TapeLines Lines(ProgramId tape) const;
    // The tape as the command line names it.
    std::string Name(ProgramId tape) const;

    // The line's text becomes `text`; a new line `text` before the line.
    void Replace(const Place& place, const std::string& text);
    void Insert(const Place& place, const std::string& text);
    // Edited since the last run loaded the tapes.
    bool EditedSinceLoad(ProgramId tape) const;
    // A run loads the tapes as they stand.
    void Loaded() { edited_.assign(edited_.size(), false); }
    // The tape the last edit was made on; the first before any.
    ProgramId LastEdited() const { return lastEdited_; }

    // Writes the tape's text to `file`, or to its own file: into a
    // temporary file beside it, renamed over it once whole. False with an
    // error, and any file there as it was.
    bool Write(ProgramId tape, const std::optional<std::string>& file, std::string& written, std::string& error) const;

private:
    void SetText(ProgramId tape, const std::string& text);
    void Splice(const Place& place, const std::string& text, bool replacing);

    std::vector<std::string> names_;
    CliTapes& book_;
    CliHost& host_;
    DebugSession& session_;
    std::vector<bool> edited_;
    ProgramId lastEdited_ = 1;
};

}  // namespace edsac
