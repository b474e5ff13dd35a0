// The calls into the host: method names, signatures and arguments, and the no-op answers
// when the host lacks a method or there is no host at all.
#include <gtest/gtest.h>

#include <functional>

#include "FakeBridge.h"
#include "platform/PPlatformAddon.h"

namespace {

struct Expected {
    const char* label;
    std::function<void()> call;
    const char* method;
    const char* sig;
    std::vector<int64_t> args;
};

const std::vector<Expected>& hostCalls() {
    static const std::vector<Expected> table = {
        {"CallAppInfo", [] { PPlatformAddon::CallAppInfo(); }, "CallAppInfo", "()V", {}},
        {"Purchase", [] { PPlatformAddon::Purchase(3); }, "StartPurchase", "(I)V", {3}},
        {"Vibrate", [] { PPlatformAddon::Vibrate(10); }, "Vibrate", "(I)V", {10}},
        {"LoadADFront", [] { PPlatformAddon::LoadADFront(); }, "LoadADFront", "()V", {}},
        {"isADFront", [] { PPlatformAddon::isADFront(); }, "isADFront", "()Z", {}},
        {"ShowADFront", [] { PPlatformAddon::ShowADFront(); }, "ShowADFront", "()V", {}},
        {"LoadVideoAD", [] { PPlatformAddon::LoadVideoAD(1); }, "LoadVideoAD", "(I)V", {1}},
        {"ShowVideoAD", [] { PPlatformAddon::ShowVideoAD(1); }, "ShowVideoAD", "(I)V", {1}},
        {"ShowBannerAD", [] { PPlatformAddon::ShowBannerAD(); }, "ShowBannerAd", "()V", {}},
        {"HideBannerAD", [] { PPlatformAddon::HideBannerAD(); }, "HideBannerAd", "()V", {}},
        {"SendLeaderBoard",
         [] { PPlatformAddon::SendLeaderBoard(0, 1LL << 40); },
         "SendLeaderBoard",
         "(IJ)V",
         {0, 1LL << 40}},
        {"CallLeaderBoard",
         [] { PPlatformAddon::CallLeaderBoard(100); },
         "CallLeaderBoard",
         "(I)V",
         {100}},
        {"CallAppShare", [] { PPlatformAddon::CallAppShare(); }, "CallAppShare", "()V", {}},
        {"CallMarketBrowser",
         [] { PPlatformAddon::CallMarketBrowser(); },
         "CallMarketBrowser",
         "()V",
         {}},
        {"CallPrivacy", [] { PPlatformAddon::CallPrivacy(); }, "CallPrivacy", "()V", {}},
        {"CallNotice", [] { PPlatformAddon::CallNotice(); }, "CallNotice", "()V", {}},
        {"GetCrossID", [] { PPlatformAddon::GetCrossID(); }, "GetCrossID", "()I", {}},
        {"CallCrossPop", [] { PPlatformAddon::CallCrossPop(); }, "CallCrossPop", "()V", {}},
    };
    return table;
}

class PlatformAddonTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const Expected& e : hostCalls()) bridge.provide(e.method, e.sig);
        RuntimeBridge::setCurrent(&bridge);
    }
    void TearDown() override { RuntimeBridge::setCurrent(nullptr); }
    FakeBridge bridge;
};

TEST_F(PlatformAddonTest, EveryCallNamesItsHostMethodAndPassesItsArguments) {
    for (const Expected& e : hostCalls()) {
        SCOPED_TRACE(e.label);
        bridge.calls.clear();
        e.call();
        ASSERT_EQ(bridge.calls.size(), 1u);
        const FakeCall& c = bridge.calls[0];
        EXPECT_EQ(c.cls, "com/zorvlib/assist/G");
        EXPECT_EQ(c.method, e.method);
        EXPECT_EQ(c.sig, e.sig);
        std::vector<int64_t> args;
        for (const BridgeArg& a : c.args) args.push_back(a.value);
        EXPECT_EQ(args, e.args);
        // The type letters follow the signature: "(IJ)V" passes an int and a long.
        std::string letters;
        for (const BridgeArg& a : c.args) letters += a.type;
        EXPECT_EQ("(" + letters + ")" + c.sig.substr(c.sig.size() - 1), c.sig);
    }
}

TEST_F(PlatformAddonTest, ResultsComeFromTheHost) {
    bridge.intAnswers["GetCrossID"] = 4;
    bridge.boolAnswers["isADFront"] = true;
    EXPECT_EQ(PPlatformAddon::GetCrossID(), 4);
    EXPECT_TRUE(PPlatformAddon::isADFront());
    bridge.intAnswers["GetCrossID"] = -1;
    EXPECT_EQ(PPlatformAddon::GetCrossID(), -1);
}

TEST(PlatformAddonNoHost, AMissingMethodOrHostIsANoOp) {
    FakeBridge empty;  // knows no method at all
    for (RuntimeBridge* bridge :
         {static_cast<RuntimeBridge*>(&empty), static_cast<RuntimeBridge*>(nullptr)}) {
        RuntimeBridge::setCurrent(bridge);
        for (const Expected& e : hostCalls()) e.call();
        EXPECT_EQ(PPlatformAddon::GetCrossID(), 0);
        EXPECT_FALSE(PPlatformAddon::isADFront());
        EXPECT_EQ(PPlatformAddon::CallIntReturnJavaFunc(nullptr, "GetCrossID", "()I"), 0);
    }
    EXPECT_TRUE(empty.calls.empty());
    RuntimeBridge::setCurrent(nullptr);
}

}  // namespace
