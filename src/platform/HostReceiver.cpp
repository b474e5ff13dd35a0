#include "platform/HostReceiver.h"

#include <atomic>

namespace {
std::atomic<HostReceiver*> g_receiver{nullptr};  // read by the value queries on any thread
}

HostReceiver* HostReceiver::current() {
    return g_receiver.load();
}

void HostReceiver::install(HostReceiver* receiver) {
    g_receiver.store(receiver);
}
