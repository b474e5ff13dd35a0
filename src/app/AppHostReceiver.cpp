/*
 * Forwards each host callback and query to the AppManager singleton and keeps no state of its own.
 */
#include "app/AppHostReceiver.h"

#include "app/AppManager.h"

void AppHostReceiver::install() {
    // Static, so the registered pointer outlives this call and repeated installs pass the same
    // object.
    static AppHostReceiver receiver;
    HostReceiver::install(&receiver);
}

void AppHostReceiver::appInfoArrived(const S_APP_INFO& info) {
    AppManager::GetInstance()->appInfo = info;
}

void AppHostReceiver::purchaseEnded(int32_t product, int32_t result, const char* text, bool flag) {
    AppManager::GetInstance()->Result_Purchase(product, result, text, flag);
}

void AppHostReceiver::loginSucceeded() {
    AppManager::GetInstance()->googleLoginSuccess();
}

int32_t AppHostReceiver::intValue(int32_t key) const {
    // Reads the atomic win count that Save publishes, since winCount itself is unlocked.
    return AppManager::GetInstance()->getIntValueAnyThread(key);
}

int64_t AppHostReceiver::int64Value(int32_t key) const {
    return AppManager::GetInstance()->getInt64Value(key);
}

std::string AppHostReceiver::stringValue(int32_t key) const {
    return AppManager::GetInstance()->getStringValue(key);
}
