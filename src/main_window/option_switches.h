// The main window's row of machine switches (Stop Bell, Real Time, Sound,
// Hints, Short Tanks): a check box for each, named and captioned from the
// option table; and the captions of option controls as the table gives
// them, for the main window's other option controls and the Options dialog.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

#include "options/option_table.h"
#include "options/user_options.h"

class QCheckBox;
class QWidget;

namespace edsac {

// A switch's option.
using SwitchField = bool Settings::*;

class OptionSwitches : public QObject {
    Q_OBJECT

public:
    // Builds the boxes in row, each ticked as its preference default until
    // the preferences are read. A tick or a clear sets the box's field,
    // except for the fields carriedOut: the receiver of switched carries
    // those options out itself.
    OptionSwitches(QWidget* row, UserOptions& options, std::initializer_list<SwitchField> carriedOut = {});

    // Ticks each box as its option stands; a change is told by switched,
    // as the user's is.
    void Follow() const;

signals:
    // A box ticked or cleared, once its field is set unless carried out.
    void switched(SwitchField field, bool on);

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
