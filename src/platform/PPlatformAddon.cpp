#include "platform/PPlatformAddon.h"

#include <memory>
#include <vector>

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

// --- Generic calls ------------------------------------------------------------------------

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

// --- What the game asks of the host --------------------------------------------------------

void PPlatformAddon::CallAppInfo() {
    CallVoidReturnJavaFunc(kHostClass, "CallAppInfo", "()V");
}

void PPlatformAddon::Purchase(int product) {
    CallVoidReturnJavaFunc(kHostClass, "StartPurchase", "(I)V", product);
}

void PPlatformAddon::Vibrate(int milliseconds) {
    CallVoidReturnJavaFunc(kHostClass, "Vibrate", "(I)V", milliseconds);
}

void PPlatformAddon::LoadADFront() {
    CallVoidReturnJavaFunc(kHostClass, "LoadADFront", "()V");
}

bool PPlatformAddon::isADFront() {
    return CallBoolReturnJavaFunc(kHostClass, "isADFront", "()Z");
}

void PPlatformAddon::ShowADFront() {
    CallVoidReturnJavaFunc(kHostClass, "ShowADFront", "()V");
}

void PPlatformAddon::LoadVideoAD(int kind) {
    CallVoidReturnJavaFunc(kHostClass, "LoadVideoAD", "(I)V", kind);
}

void PPlatformAddon::ShowVideoAD(int kind) {
    CallVoidReturnJavaFunc(kHostClass, "ShowVideoAD", "(I)V", kind);
}

void PPlatformAddon::ShowBannerAD() {
    CallVoidReturnJavaFunc(kHostClass, "ShowBannerAd", "()V");
}

void PPlatformAddon::HideBannerAD() {
    CallVoidReturnJavaFunc(kHostClass, "HideBannerAd", "()V");
}

void PPlatformAddon::SendLeaderBoard(int board, long long score) {
    CallVoidReturnJavaFuncIL(kHostClass, "SendLeaderBoard", "(IJ)V", board, score);
}

void PPlatformAddon::CallLeaderBoard(int board) {
    CallVoidReturnJavaFunc(kHostClass, "CallLeaderBoard", "(I)V", board);
}

void PPlatformAddon::CallAppShare() {
    CallVoidReturnJavaFunc(kHostClass, "CallAppShare", "()V");
}

void PPlatformAddon::CallMarketBrowser() {
    CallVoidReturnJavaFunc(kHostClass, "CallMarketBrowser", "()V");
}

void PPlatformAddon::CallPrivacy() {
    CallVoidReturnJavaFunc(kHostClass, "CallPrivacy", "()V");
}

void PPlatformAddon::CallNotice() {
    CallVoidReturnJavaFunc(kHostClass, "CallNotice", "()V");
}

int PPlatformAddon::GetCrossID() {
    return CallIntReturnJavaFunc(kHostClass, "GetCrossID", "()I");
}

void PPlatformAddon::CallCrossPop() {
    CallVoidReturnJavaFunc(kHostClass, "CallCrossPop", "()V");
}
