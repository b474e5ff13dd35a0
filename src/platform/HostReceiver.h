// What the host's answers reach inside the game: the application installs one receiver at
// launch, and the host callbacks hand every answer to it. This keeps platform/ an edge that
// knows only the engine: it never names the game's state. With no receiver installed the
// answers are dropped and the value queries answer 0 and "".
#pragma once

#include <cstdint>
#include <string>

#include "platform/AppInfo.h"

class HostReceiver {
public:
    virtual ~HostReceiver() = default;

    // Main thread (the callbacks hand these over through the engine's queue).
    virtual void appInfoArrived(const S_APP_INFO& info) = 0;
    virtual void purchaseEnded(int32_t product, int32_t result, const char* text, bool flag) = 0;
    virtual void loginSucceeded() = 0;

    // Any thread: answered from values the game publishes for that purpose.
    virtual int32_t intValue(int32_t key) const = 0;
    virtual int64_t int64Value(int32_t key) const = 0;
    virtual std::string stringValue(int32_t key) const = 0;

    // The installed receiver (not owned; null: none). Installed once at launch, before the host
    // can answer, and kept for the life of the process.
    static HostReceiver* current();
    static void install(HostReceiver* receiver);
};
