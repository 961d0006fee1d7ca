// The user's options behind their one owner. Every change goes through a
// setter here, which tells each observer which option changed, so that
// whatever shows or depends on an option (a switch, a menu tick, the
// machine's pacing) follows a change made anywhere else. Readers are handed
// the values read-only (Values()); only a part whose job is to change an
// option is handed the owner.
#pragma once

#include <string>
#include <vector>

#include "options/option_table.h"
#include "options/settings.h"

namespace edsac {

class OptionsObserver {
public:
    // After the field holds its new value; an option set to the value it
    // had is no change and is not told.
    virtual void OptionChanged(const OptionField& field) = 0;

protected:
    ~OptionsObserver() = default;
};

class UserOptions {
public:
    explicit UserOptions(Settings values = Settings()) : values_(std::move(values)) {}
    UserOptions(const UserOptions&) = delete;
    UserOptions& operator=(const UserOptions&) = delete;

    const Settings& Values() const { return values_; }
    // So that a reader handed the owner sees it as what it reads.
    operator const Settings&() const { return values_; }  // NOLINT(google-explicit-constructor)

    void Set(bool Settings::*field, bool value) { Change(field, std::move(value)); }
    void Set(std::int32_t Settings::*field, std::int32_t value) { Change(field, std::move(value)); }
    void Set(std::string Settings::*field, std::string value) { Change(field, std::move(value)); }
    // Every option that differs in `values` takes its value there, each told
    // in the option table's order.
    void SetAll(const Settings& values);

    // Neither is owned; an observer is told in the order it was added, and
    // must be removed before it goes.
    void AddObserver(OptionsObserver& observer) { observers_.push_back(&observer); }
    void RemoveObserver(OptionsObserver& observer);

private:
    template <typename T>
    void Change(T Settings::*field, T value) {
        if (values_.*field == value) return;
        values_.*field = std::move(value);
        Tell(field);
    }
    void Tell(const OptionField& field);

    Settings values_;
    std::vector<OptionsObserver*> observers_;
};

}  // namespace edsac
