// The game's receiver of host answers: app information, purchase results and the login go to
// AppManager on the main thread; the value queries read what AppManager publishes for any
// thread. The application installs it at launch; test stages that skip the launch install it
// themselves.
#pragma once

#include "platform/HostReceiver.h"

class AppHostReceiver : public HostReceiver {
public:
    static void install();  // makes the one instance the current receiver

    void appInfoArrived(const S_APP_INFO& info) override;
    void purchaseEnded(int32_t product, int32_t result, const char* text, bool flag) override;
    void loginSucceeded() override;
    int32_t intValue(int32_t key) const override;
    int64_t int64Value(int32_t key) const override;
    std::string stringValue(int32_t key) const override;
};
