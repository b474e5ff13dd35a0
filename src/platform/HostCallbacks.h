// The host's answers, as plain C++ entry points: the exported native callbacks convert their
// arguments and call these, and the in-process desktop host calls them directly. Answers go to
// the installed HostReceiver; anything that touches game state is handed to the main thread
// through the engine's queue, and only the three value queries answer on the calling thread.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/AppInfo.h"

class HostCallbacks {
public:
    // All of these may be called from any thread and return at once.
    static void callAppInfo(const S_APP_INFO& info);
    static void endPurchase(int32_t product, int32_t result, std::optional<std::string> text,
                            bool flag);
    static void onSendIntValue(int32_t value);
    static void appFinish();
    static void googleLoginSuccess();

    static int32_t getIntValue(int32_t key);
    static int64_t getInt64Value(int32_t key);
    static std::string getStringValue(int32_t key);

    // Main thread: gives value to the running scene's "mainlayer" layer. False (value
    // dropped) when there is no running scene, no such child, or it takes no values.
    static bool deliverToMainLayer(int32_t value);
};
