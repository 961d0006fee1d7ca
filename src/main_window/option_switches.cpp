/*
 * Builds a row of check boxes that write the user's options, and turns the option table's rows and
 * choices into captions and list positions. A toggle takes one path whether it comes from the user
 * or from Follow: the box's handler stores the field, unless the receiver carries that option out,
 * and then emits switched. The caption and choice functions keep no state and look the field up in
 * the table at each call.
 */
#include "main_window/option_switches.h"

#include <QCheckBox>
#include <QWidget>
#include <algorithm>
#include <cstddef>

namespace edsac {
namespace {

// The switches from left to right, at the design's left edges.
struct SwitchPlace {
    bool Settings::*field;
    int left;
};

constexpr SwitchPlace kSwitchRow[] = {
    {&Settings::StopBell, 132}, {&Settings::RealTime, 212},   {&Settings::Sound, 300},
    {&Settings::Hints, 372},    {&Settings::ShortTanks, 436},
};

constexpr int kSwitchTop = 3;

}  // namespace

OptionSwitches::OptionSwitches(QWidget* row, UserOptions& options, std::initializer_list<SwitchField> carriedOut)
    : QObject(row), options_(options), settings_(options.Values()) {
    for (const SwitchPlace& place : kSwitchRow) {
        const OptionRow& option = OptionRowOf(place.field);
        auto* box = new QCheckBox(QString::fromUtf8(option.caption), row);
        box->setObjectName(QString::fromUtf8(option.control));
        box->move(place.left, kSwitchTop);
        box->adjustSize();
        // Ticked before the handler is connected, so the starting state neither writes an option
        // nor emits switched.
        box->setChecked(std::get<bool>(option.preference));
        box->setFocusPolicy(Qt::NoFocus);
        const bool setsField = std::find(carriedOut.begin(), carriedOut.end(), place.field) == carriedOut.end();
        // The field and setsField are captured by value, because carriedOut is gone once the
        // constructor returns.
        connect(box, &QCheckBox::toggled, this, [this, field = place.field, setsField](bool on) {
            if (setsField) options_.Set(field, on);
            emit switched(field, on);
        });
        boxes_.emplace_back(place.field, box);
    }
}

// Changing a box runs its handler, so a field it sets is stored again with the value it already
// has.
void OptionSwitches::Follow() const {
    for (const auto& [field, box] : boxes_)
        if (box->isChecked() != settings_.*field) box->setChecked(settings_.*field);
}

QString OptionCaption(OptionField field) { return QString::fromUtf8(OptionRowOf(field).caption); }

QString ChoiceCaption(const OptionChoice& choice) {
    // A choice of value 12 without a caption reads "12".
    return choice.caption.empty() ? QString::number(choice.value) : QString::fromUtf8(choice.caption);
}

QStringList OptionChoiceCaptions(OptionField field) {
    QStringList captions;
    for (const OptionChoice& choice : OptionChoices(OptionRowOf(field))) captions << ChoiceCaption(choice);
    return captions;
}

int ChoiceIndex(OptionField field, std::int32_t value) {
    const auto choices = OptionChoices(OptionRowOf(field));
    for (std::size_t i = 0; i < choices.size(); ++i)
        if (choices[i].value == value) return static_cast<int>(i);
    return -1;
}

std::int32_t ChoiceValue(OptionField field, int index) {
    return OptionChoices(OptionRowOf(field))[static_cast<std::size_t>(index)].value;
}

}  // namespace edsac
