// The main window's row of machine switches (Stop Bell, Real Time, Sound,
// Hints, Short Tanks): a check box for each, named and captioned from the
// option table; and the captions of option controls as the table gives
// them, for the main window's other option controls and the Options dialog.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>

#include "options/option_table.h"
#include "options/user_options.h"

class QCheckBox;
class QWidget;

namespace edsac {

class OptionSwitches : public QObject {
public:
    // What a switch does when ticked or cleared, in place of only setting
    // its field.
    using Action = std::pair<bool Settings::*, std::function<void(bool on)>>;

    // Builds the boxes in row, each ticked as its preference default until
    // the preferences are read; a switch without an action sets its option
    // through the owner.
    OptionSwitches(QWidget* row, UserOptions& options, std::initializer_list<Action> actions);

    // Ticks each box as its option stands; a change runs the box's action,
    // which carries the option out.
    void Follow() const;

private:
    UserOptions& options_;
    const Settings& settings_;
    std::vector<std::pair<bool Settings::*, QCheckBox*>> boxes_;
};

// The caption of an option's control.
QString OptionCaption(OptionField field);

// What a choice's control or list item says: its caption, or its value.
QString ChoiceCaption(const OptionChoice& choice);

// The captions of an option's choices, in the table's order.
QStringList OptionChoiceCaptions(OptionField field);

// A list showing an option's choices: the place of value among them, or -1
// when none offers it; and the value at a place, which must be one of them.
int ChoiceIndex(OptionField field, std::int32_t value);
std::int32_t ChoiceValue(OptionField field, int index);

}  // namespace edsac
