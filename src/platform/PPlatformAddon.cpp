// The calls into the host: the generic static-method calls and the game's named requests.
//
// [SECTION] Generic calls
// [SECTION] What the game asks of the host
#include "platform/PPlatformAddon.h"

#include <memory>
#include <vector>

#include "platform/HostMethods.h"
#include "platform/RuntimeBridge.h"

namespace {

std::unique_ptr<StaticMethod> resolve(const char* cls, const char* method, const char* sig) {
    RuntimeBridge* bridge = RuntimeBridge::current();
    if (!bridge || !cls || !method || !sig) return nullptr;
    return bridge->resolve(cls, method, sig);
}

void callVoid(const char* cls, const char* method, const char* sig,
              const std::vector<BridgeArg>& args) {
    if (auto m = resolve(cls, method, sig)) m->callVoid(args);
}

}  // namespace

// [SECTION] Generic calls -------------------------------------------------------------------------

void PPlatformAddon::CallVoidReturnJavaFunc(const char* cls, const char* method, const char* sig) {
    callVoid(cls, method, sig, {});
}

void PPlatformAddon::CallVoidReturnJavaFunc(const char* cls, const char* method, const char* sig,
                                            int value) {
    callVoid(cls, method, sig, {BridgeArg::Int(value)});
}

void PPlatformAddon::CallVoidReturnJavaFuncIL(const char* cls, const char* method, const char* sig,
                                              int value, long long value64) {
    callVoid(cls, method, sig, {BridgeArg::Int(value), BridgeArg::Long(value64)});
}

int PPlatformAddon::CallIntReturnJavaFunc(const char* cls, const char* method, const char* sig) {
    auto m = resolve(cls, method, sig);
    return m ? m->callInt({}) : 0;
}

bool PPlatformAddon::CallBoolReturnJavaFunc(const char* cls, const char* method, const char* sig) {
    auto m = resolve(cls, method, sig);
    return m ? m->callBool({}) : false;
}

// [SECTION] What the game asks of the host --------------------------------------------------------

void PPlatformAddon::CallAppInfo() {
    CallVoidReturnJavaFunc(kHostClass, HostMethods::kCallAppInfo.name,
                           HostMethods::kCallAppInfo.signature);
}

void PPlatformAddon::Purchase(int product) {
    CallVoidReturnJavaFunc(kHostClass, HostMethods::kStartPurchase.name,
                           HostMethods::kStartPurchase.signature, product);
}

void PPlatformAddon::Vibrate(int milliseconds) {
    CallVoidReturnJavaFunc(kHostClass, HostMethods::kVibrate.name, HostMethods::kVibrate.signature,
                           milliseconds);
}

void PPlatformAddon::LoadADFront() {
    CallVoidReturnJavaFunc(kHostClass, HostMethods::kLoadADFront.name,
                           HostMethods::kLoadADFront.signature);
}

bool PPlatformAddon::isADFront() {
    return CallBoolReturnJavaFunc(kHostClass, HostMethods::kIsADFront.name,
                                  HostMethods::kIsADFront.signature);
}

void PPlatformAddon::ShowADFront() {
    CallVoidReturnJavaFunc(kHostClass, HostMethods::kShowADFront.name,
                           HostMethods::kShowADFront.signature);
}

void PPlatformAddon::LoadVideoAD(int kind) {
    CallVoidReturnJavaFunc(kHostClass, HostMethods::kLoadVideoAD.name,
                           HostMethods::kLoadVideoAD.signature, kind);
}

void PPlatformAddon::ShowVideoAD(int kind) {
    CallVoidReturnJavaFunc(kHostClass, HostMethods::kShowVideoAD.name,
                           HostMethods::kShowVideoAD.signature, kind);
}

void PPlatformAddon::ShowBannerAD() {
    CallVoidReturnJavaFunc(kHostClass, HostMethods::kShowBannerAd.name,
                           HostMethods::kShowBannerAd.signature);
}

void PPlatformAddon::HideBannerAD() {
    CallVoidReturnJavaFunc(kHostClass, HostMethods::kHideBannerAd.name,
                           HostMethods::kHideBannerAd.signature);
}

void PPlatformAddon::SendLeaderBoard(int board, long long score) {
    CallVoidReturnJavaFuncIL(kHostClass, HostMethods::kSendLeaderBoard.name,
                             HostMethods::kSendLeaderBoard.signature, board, score);
}

void PPlatformAddon::CallLeaderBoard(int board) {
    CallVoidReturnJavaFunc(kHostClass, HostMethods::kCallLeaderBoard.name,
                           HostMethods::kCallLeaderBoard.signature, board);
}

void PPlatformAddon::CallAppShare() {
    CallVoidReturnJavaFunc(kHostClass, HostMethods::kCallAppShare.name,
                           HostMethods::kCallAppShare.signature);
}

void PPlatformAddon::CallMarketBrowser() {
    CallVoidReturnJavaFunc(kHostClass, HostMethods::kCallMarketBrowser.name,
                           HostMethods::kCallMarketBrowser.signature);
}

void PPlatformAddon::CallPrivacy() {
    CallVoidReturnJavaFunc(kHostClass, HostMethods::kCallPrivacy.name,
                           HostMethods::kCallPrivacy.signature);
}

void PPlatformAddon::CallNotice() {
    CallVoidReturnJavaFunc(kHostClass, HostMethods::kCallNotice.name,
                           HostMethods::kCallNotice.signature);
}

int PPlatformAddon::GetCrossID() {
    return CallIntReturnJavaFunc(kHostClass, HostMethods::kGetCrossID.name,
                                 HostMethods::kGetCrossID.signature);
}

void PPlatformAddon::CallCrossPop() {
    CallVoidReturnJavaFunc(kHostClass, HostMethods::kCallCrossPop.name,
                           HostMethods::kCallCrossPop.signature);
}
