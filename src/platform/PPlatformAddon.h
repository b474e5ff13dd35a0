// Every call the game makes into the host layer: ads, purchases, leader board, sharing, store
// and policy pages, notices, vibration. Each names a static method of the host class and goes
// through the current RuntimeBridge; calls return at once and answers come back through the
// host callbacks. A method the host lacks makes its call a no-op (int 0, boolean false).
#pragma once

#include <cstdint>

#include "platform/HostMethods.h"

class PPlatformAddon {
public:
    static constexpr const char* kHostClass = HostMethods::kHostClass;

    // --- Generic calls ----------------------------------------------------------------------
    static void CallVoidReturnJavaFunc(const char* cls, const char* method, const char* sig);
    static void CallVoidReturnJavaFunc(const char* cls, const char* method, const char* sig,
                                       int value);
    static void CallVoidReturnJavaFuncIL(const char* cls, const char* method, const char* sig,
                                         int value, long long value64);
    static int CallIntReturnJavaFunc(const char* cls, const char* method, const char* sig);
    static bool CallBoolReturnJavaFunc(const char* cls, const char* method, const char* sig);

    // --- What the game asks of the host ----------------------------------------------------
    static void CallAppInfo();          // answered by the app-information callback
    static void Purchase(int product);  // answered by the end-of-purchase callback
    static void Vibrate(int milliseconds);
    static void LoadADFront();  // start loading an interstitial
    static bool isADFront();    // an interstitial is ready
    static void ShowADFront();  // answered with an int value when closed
    static void LoadVideoAD(int kind);
    static void ShowVideoAD(int kind);  // answered with 0, 1, 10, 100 or < 0
    static void ShowBannerAD();
    static void HideBannerAD();
    static void SendLeaderBoard(int board, long long score);
    static void CallLeaderBoard(int board);
    static void CallAppShare();
    static void CallMarketBrowser();
    static void CallPrivacy();
    static void CallNotice();
    static int GetCrossID();  // >= 0: a cross-promotion is available
    static void CallCrossPop();
};
