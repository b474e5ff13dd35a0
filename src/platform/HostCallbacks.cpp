#include "platform/HostCallbacks.h"

#include <utility>

#include "engine/core/Director.h"
#include "platform/ActiveLayer.h"
#include "platform/HostReceiver.h"
#include "platform/IntValueListener.h"
#include "platform/Utf8.h"

namespace {

void onMainThread(std::function<void()> fn) {
    eng::Director::instance().runOnMainThread(std::move(fn));
}

// Looked up when the answer runs, not when it arrives: the receiver is installed at launch.
HostReceiver* receiver() {
    return HostReceiver::current();
}

}  // namespace

void HostCallbacks::callAppInfo(const S_APP_INFO& info) {
    // The fourth string is drawn as a label, so nothing invalid is kept.
    S_APP_INFO clean = info;
    for (std::string& s : clean.text) s = Utf8::sanitize(s);
    onMainThread([clean] {
        if (HostReceiver* r = receiver()) r->appInfoArrived(clean);
    });
}

void HostCallbacks::endPurchase(int32_t product, int32_t result, std::optional<std::string> text,
                                bool flag) {
    onMainThread([product, result, text = std::move(text), flag] {
        if (HostReceiver* r = receiver())
            r->purchaseEnded(product, result, text ? text->c_str() : nullptr, flag);
    });
}

void HostCallbacks::onSendIntValue(int32_t value) {
    onMainThread([value] { deliverToMainLayer(value); });
}

void HostCallbacks::appFinish() {
    onMainThread([] { eng::Director::instance().end(); });
}

void HostCallbacks::googleLoginSuccess() {
    onMainThread([] {
        if (HostReceiver* r = receiver()) r->loginSucceeded();
    });
}

int32_t HostCallbacks::getIntValue(int32_t key) {
    HostReceiver* r = receiver();
    return r ? r->intValue(key) : 0;
}

int64_t HostCallbacks::getInt64Value(int32_t key) {
    HostReceiver* r = receiver();
    return r ? r->int64Value(key) : 0;
}

std::string HostCallbacks::getStringValue(int32_t key) {
    HostReceiver* r = receiver();
    return r ? r->stringValue(key) : std::string();
}

bool HostCallbacks::deliverToMainLayer(int32_t value) {
    CIntValueListener* layer = ActiveLayer::valueListener();
    if (!layer) return false;
    layer->onSendIntValue(value);
    return true;
}
