// The pictures on the main window's tool buttons, drawn in code at 16 and
// 32 pixels, so the program carries no picture files for them.
#pragma once

#include <QIcon>

namespace edsac {

enum class ToolPicture {
    New,
    Open,
    Save,
    Print,
    Options,
    Clock,
    DiscardOutput,
    Undo,
    Redo,
    TutorialGuide,
    Documentation,
    Store,
    FullSpeed,
    StepBack,
    RunBack,
};

QIcon ToolIcon(ToolPicture picture);

}  // namespace edsac
