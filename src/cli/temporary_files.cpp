#include "cli/temporary_files.h"

#include <limits.h>
#include <signal.h>
#include <stdlib.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace edsac {

namespace {

constexpr int kHandledSignals[] = {SIGHUP, SIGINT, SIGPIPE, SIGTERM};

// The names the signal handler removes. A handler may read only what is
// written before `used` is set, so a slot's name is complete before it counts.
struct Slot {
    volatile sig_atomic_t used = 0;
    std::array<char, PATH_MAX> name{};
};
std::array<Slot, 8> slots;  // a run has at most two results

extern "C" void RemoveTemporariesAndEnd(int signal) {
    const int saved = errno;
    for (const Slot& slot : slots)
        if (slot.used) ::unlink(slot.name.data());
    // Ended by the signal itself once it is handled the default way: unblocked
    // here, it is delivered as soon as the handler returns.
    ::signal(signal, SIG_DFL);
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, signal);
    ::sigprocmask(SIG_UNBLOCK, &set, nullptr);
    ::raise(signal);
    errno = saved;
}

void HandleSignalsOnce() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    for (const int signal : kHandledSignals) {
        struct sigaction old {};
        if (::sigaction(signal, nullptr, &old) != 0 || old.sa_handler == SIG_IGN) continue;
        struct sigaction handler {};
        handler.sa_handler = &RemoveTemporariesAndEnd;
        sigemptyset(&handler.sa_mask);
        for (const int other : kHandledSignals) sigaddset(&handler.sa_mask, other);
        ::sigaction(signal, &handler, nullptr);
    }
}

// The handled signals held back while a name is made, renamed or forgotten,
// so that the handler never sees a file without its name or a name
// without its file.
class SignalsHeld {
public:
    SignalsHeld() {
        sigset_t set;
        sigemptyset(&set);
        for (const int signal : kHandledSignals) sigaddset(&set, signal);
        ::sigprocmask(SIG_BLOCK, &set, &old_);
    }
    ~SignalsHeld() { ::sigprocmask(SIG_SETMASK, &old_, nullptr); }
    SignalsHeld(const SignalsHeld&) = delete;
    SignalsHeld& operator=(const SignalsHeld&) = delete;

private:
    sigset_t old_;
};

Slot* FreeSlot() {
    for (Slot& slot : slots)
        if (!slot.used) return &slot;
    return nullptr;
}

void Forget(const std::string& name) {
    for (Slot& slot : slots) {
        if (slot.used && name == slot.name.data()) slot.used = 0;
    }
}

}  // namespace

int MakeTemporaryFile(const std::string& target, std::string& name) {
    HandleSignalsOnce();
    const std::string pattern = target + ".XXXXXX";
    const SignalsHeld held;
    Slot* slot = FreeSlot();
    if (!slot || pattern.size() >= slot->name.size()) {
        errno = slot ? ENAMETOOLONG : EMFILE;
        return -1;
    }
    std::memcpy(slot->name.data(), pattern.c_str(), pattern.size() + 1);
    const int fd = ::mkstemp(slot->name.data());
    if (fd < 0) return -1;
    std::atomic_signal_fence(std::memory_order_seq_cst);
    slot->used = 1;
    name = slot->name.data();
    return fd;
}

bool RenameTemporaryFile(const std::string& name, const std::string& target) {
    const SignalsHeld held;
    if (std::rename(name.c_str(), target.c_str()) != 0) return false;
    Forget(name);
    return true;
}

void RemoveTemporaryFile(const std::string& name) {
    const SignalsHeld held;
    ::unlink(name.c_str());
    Forget(name);
}

}  // namespace edsac
