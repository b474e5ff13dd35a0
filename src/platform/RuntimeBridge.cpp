#include "platform/RuntimeBridge.h"

#include <atomic>

namespace {
std::atomic<RuntimeBridge*> g_current{nullptr};
}

RuntimeBridge* RuntimeBridge::current() {
    return g_current.load();
}

void RuntimeBridge::setCurrent(RuntimeBridge* bridge) {
    g_current.store(bridge);
}
