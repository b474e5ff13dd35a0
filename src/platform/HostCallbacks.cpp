#include "platform/HostCallbacks.h"

#include <utility>

#include "app/AppManager.h"
#include "engine/core/Director.h"
#include "platform/ActiveLayer.h"
#include "platform/IntValueListener.h"
#include "platform/Utf8.h"

namespace {

void onMainThread(std::function<void()> fn) {
    eng::Director::instance().runOnMainThread(std::move(fn));
}

}  // namespace

void HostCallbacks::callAppInfo(const S_APP_INFO& info) {
    // The fourth string is drawn as a label, so nothing invalid is kept.
    S_APP_INFO clean = info;
    for (std::string& s : clean.text) s = Utf8::sanitize(s);
    onMainThread([clean] { AppManager::GetInstance()->appInfo = clean; });
}

void HostCallbacks::endPurchase(int32_t product, int32_t result, std::optional<std::string> text,
                                bool flag) {
    onMainThread([product, result, text = std::move(text), flag] {
        AppManager::GetInstance()->Result_Purchase(product, result, text ? text->c_str() : nullptr,
                                                   flag);
    });
}

void HostCallbacks::onSendIntValue(int32_t value) {
    onMainThread([value] { deliverToMainLayer(value); });
}

void HostCallbacks::appFinish() {
    onMainThread([] { eng::Director::instance().end(); });
}

void HostCallbacks::googleLoginSuccess() {
    onMainThread([] { AppManager::GetInstance()->googleLoginSuccess(); });
}

int32_t HostCallbacks::getIntValue(int32_t key) {
    return AppManager::GetInstance()->getIntValueAnyThread(key);
}

int64_t HostCallbacks::getInt64Value(int32_t key) {
    return AppManager::GetInstance()->getInt64Value(key);
}

std::string HostCallbacks::getStringValue(int32_t key) {
    return AppManager::GetInstance()->getStringValue(key);
}

bool HostCallbacks::deliverToMainLayer(int32_t value) {
    CIntValueListener* layer = ActiveLayer::valueListener();
    if (!layer) return false;
    layer->onSendIntValue(value);
    return true;
}
