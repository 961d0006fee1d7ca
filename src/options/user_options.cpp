/*
 * Routes a bulk change through the single-option setters, and passes each change on to the
 * observers.
 */
#include "options/user_options.h"

#include <algorithm>
#include <variant>

namespace edsac {

void UserOptions::SetAll(const Settings& values) {
    // The visit yields a typed member pointer, which selects the Set overload.
    for (const OptionRow& row : OptionTable()) std::visit([&](auto member) { Set(member, values.*member); }, row.field);
}

void UserOptions::RemoveObserver(OptionsObserver& observer) {
    // An observer that was not added leaves the list unchanged.
    observers_.erase(std::remove(observers_.begin(), observers_.end(), &observer), observers_.end());
}

void UserOptions::Tell(const OptionField& field) {
    // A copy: an observer told may add or remove one.
    const std::vector<OptionsObserver*> observers = observers_;
    for (OptionsObserver* o : observers) o->OptionChanged(field);
}

}  // namespace edsac
