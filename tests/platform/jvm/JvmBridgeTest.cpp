// The native-interface path for real: a JVM runs the stand-in host class, which loads the
// game's shared object. The game's calls must reach the Java methods with their arguments,
// absent or failing Java methods must be silent no-ops, and each exported callback must reach
// AppManager (on the main thread, where it changes game state).
#include <gtest/gtest.h>
#include <jni.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>

#include "../MainLayerStage.h"
#include "platform/JniRuntimeBridge.h"
#include "platform/PPlatformAddon.h"

namespace {

JavaVM* g_vm = nullptr;
JNIEnv* g_env = nullptr;
jclass g_hostClass = nullptr;

// Every call into Java is followed by the exception check the native interface requires.
bool noException() {
    if (!g_env->ExceptionCheck()) return true;
    g_env->ExceptionDescribe();
    g_env->ExceptionClear();
    return false;
}

template <class... A>
void callVoid(jmethodID id, A... args) {
    g_env->CallStaticVoidMethod(g_hostClass, id, args...);
    EXPECT_TRUE(noException());
}

template <class... A>
jint callInt(jmethodID id, A... args) {
    const jint r = g_env->CallStaticIntMethod(g_hostClass, id, args...);
    EXPECT_TRUE(noException());
    return r;
}

template <class... A>
jlong callLong(jmethodID id, A... args) {
    const jlong r = g_env->CallStaticLongMethod(g_hostClass, id, args...);
    EXPECT_TRUE(noException());
    return r;
}

template <class... A>
jobject callObject(jmethodID id, A... args) {
    const jobject r = g_env->CallStaticObjectMethod(g_hostClass, id, args...);
    EXPECT_TRUE(noException());
    return r;
}

class JvmBridgeTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        if (g_vm) return;
        std::string classPath = std::string("-Djava.class.path=") + TOVREL_JVM_CLASSES;
        std::string library = std::string("-Dtovrel.library=") + TOVREL_GAME_LIBRARY;
        JavaVMOption options[3];
        options[0].optionString = classPath.data();
        options[1].optionString = library.data();
        options[2].optionString = const_cast<char*>("-Xcheck:jni");
        JavaVMInitArgs args{};
        args.version = JNI_VERSION_1_8;
        args.nOptions = 3;
        args.options = options;
        ASSERT_EQ(JNI_CreateJavaVM(&g_vm, reinterpret_cast<void**>(&g_env), &args), JNI_OK);
        jclass local = g_env->FindClass("com/zorvlib/assist/G");  // loads the game library
        ASSERT_NE(local, nullptr);
        g_hostClass = static_cast<jclass>(g_env->NewGlobalRef(local));
        g_env->DeleteLocalRef(local);
    }

    void SetUp() override {
        ASSERT_NE(g_hostClass, nullptr);
        ASSERT_TRUE(m_stage.setUp("tovrel-jvm"));
        app = m_stage.app;
        m_layer = m_stage.layer;
        takeCalls();
    }

    void TearDown() override { m_stage.tearDown(); }

    static void stepFrame() { MainLayerStage::stepFrame(); }

    static std::string takeCalls() {
        jmethodID take = native("takeCalls", "()Ljava/lang/String;");
        auto s = static_cast<jstring>(callObject(take));
        const char* chars = g_env->GetStringUTFChars(s, nullptr);
        std::string out = chars;
        g_env->ReleaseStringUTFChars(s, chars);
        g_env->DeleteLocalRef(s);
        return out;
    }

    static jmethodID native(const char* name, const char* sig) {
        jmethodID id = g_env->GetStaticMethodID(g_hostClass, name, sig);
        EXPECT_TRUE(noException());
        EXPECT_NE(id, nullptr) << name;
        return id;
    }

    MainLayerStage m_stage;
    AppManager* app = nullptr;
    RecordingLayer* m_layer = nullptr;
};

TEST_F(JvmBridgeTest, LoadingTheLibraryInstallsTheNativeBridge) {
    EXPECT_EQ(RuntimeBridge::current(), &JniRuntimeBridge::instance());
}

TEST_F(JvmBridgeTest, CallsReachTheHostMethodsWithTheirArguments) {
    struct Case {
        std::function<void()> call;
        const char* expected;
    };
    const Case cases[] = {
        {[] { PPlatformAddon::CallAppInfo(); }, "CallAppInfo\n"},
        {[] { PPlatformAddon::Purchase(3); }, "StartPurchase 3\n"},
        {[] { PPlatformAddon::Vibrate(10); }, "Vibrate 10\n"},
        {[] { PPlatformAddon::LoadADFront(); }, "LoadADFront\n"},
        {[] { PPlatformAddon::ShowADFront(); }, "ShowADFront\n"},
        {[] { PPlatformAddon::LoadVideoAD(1); }, "LoadVideoAD 1\n"},
        {[] { PPlatformAddon::ShowVideoAD(1); }, "ShowVideoAD 1\n"},
        {[] { PPlatformAddon::ShowBannerAD(); }, "ShowBannerAd\n"},
        {[] { PPlatformAddon::HideBannerAD(); }, "HideBannerAd\n"},
        {[] { PPlatformAddon::SendLeaderBoard(0, 5000000000LL); },
         "SendLeaderBoard 0 5000000000\n"},
        {[] { PPlatformAddon::CallLeaderBoard(100); }, "CallLeaderBoard 100\n"},
        {[] { PPlatformAddon::CallAppShare(); }, "CallAppShare\n"},
        {[] { PPlatformAddon::CallMarketBrowser(); }, "CallMarketBrowser\n"},
        {[] { PPlatformAddon::CallNotice(); }, "CallNotice\n"},
    };
    for (const Case& c : cases) {
        c.call();
        EXPECT_EQ(takeCalls(), c.expected);
    }
}

TEST_F(JvmBridgeTest, AThreadTheRuntimeDoesNotKnowIsAttachedAndDetached) {
    for (int round = 0; round < 3; ++round) {
        std::thread engineThread([] { PPlatformAddon::Purchase(1); });
        engineThread.join();
        EXPECT_EQ(takeCalls(), "StartPurchase 1\n");
    }
}

TEST_F(JvmBridgeTest, IsADFrontAnswersWhatTheHostSays) {
    jfieldID ready = g_env->GetStaticFieldID(g_hostClass, "adFrontReady", "Z");
    g_env->SetStaticBooleanField(g_hostClass, ready, JNI_FALSE);
    EXPECT_FALSE(PPlatformAddon::isADFront());
    g_env->SetStaticBooleanField(g_hostClass, ready, JNI_TRUE);
    EXPECT_TRUE(PPlatformAddon::isADFront());
    g_env->SetStaticBooleanField(g_hostClass, ready, JNI_FALSE);
}

TEST_F(JvmBridgeTest, MissingOrFailingHostMethodsAreSilentNoOps) {
    PPlatformAddon::CallCrossPop();
    EXPECT_EQ(PPlatformAddon::GetCrossID(), 0);
    PPlatformAddon::CallVoidReturnJavaFunc("com/zorvlib/assist/Absent", "CallNotice", "()V");
    PPlatformAddon::CallVoidReturnJavaFunc(PPlatformAddon::kHostClass, "Vibrate", "()V");
    EXPECT_FALSE(g_env->ExceptionCheck());
    PPlatformAddon::CallPrivacy();  // throws on the Java side
    EXPECT_FALSE(g_env->ExceptionCheck());
    EXPECT_EQ(takeCalls(), "CallPrivacy\n");
    PPlatformAddon::CallNotice();  // the bridge still works afterwards
    EXPECT_EQ(takeCalls(), "CallNotice\n");
}

TEST_F(JvmBridgeTest, AppInfoIsStoredAsUtf8OnTheMainThread) {
    jstring s1 = g_env->NewStringUTF("tovrel");
    jstring s4 = g_env->NewStringUTF("버전 1.0.3");
    const jchar odd[] = {'a', 0xD83D, 0xDE00, 'b', 0xD800};  // emoji, then a lone surrogate
    jstring s5 = g_env->NewString(odd, 5);
    callVoid(native("nativeCallAppInfo",
                    "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;"
                    "Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;II)V"),
             s1, nullptr, nullptr, s4, s5, nullptr, 7, 9);
    EXPECT_EQ(app->appInfo.text[3], "") << "handed to the main thread, not applied in the call";
    stepFrame();
    EXPECT_EQ(app->appInfo.text[0], "tovrel");
    EXPECT_EQ(app->appInfo.text[1], "");
    EXPECT_EQ(app->appInfo.text[3], "버전 1.0.3");
    EXPECT_EQ(app->appInfo.text[4],
              "a\xF0\x9F\x98\x80"
              "b\xEF\xBF\xBD");
    EXPECT_EQ(app->appInfo.value[0], 7);
    EXPECT_EQ(app->appInfo.value[1], 9);
}

TEST_F(JvmBridgeTest, PurchaseIsCreditedAndSavedBeforeTheLayerHears) {
    const int32_t before = app->coinCount;
    jstring text = g_env->NewStringUTF("receipt");
    callVoid(native("nativeEndPurchase", "(IILjava/lang/String;Z)V"), 2, 1, text, JNI_TRUE);
    callVoid(native("nativeEndPurchase", "(IILjava/lang/String;Z)V"), 7, 1, nullptr, JNI_FALSE);
    EXPECT_EQ(app->coinCount, before);
    stepFrame();
    EXPECT_EQ(app->coinCount, before + 500);
    EXPECT_EQ(m_layer->values, (std::vector<int32_t>{500, -1}));
}

TEST_F(JvmBridgeTest, IntValueFromAHostThreadArrivesOnTheMainThread) {
    jmethodID fromThread =
        g_env->GetStaticMethodID(g_hostClass, "sendIntValueFromHostThread", "(I)V");
    callVoid(fromThread, 100);
    ASSERT_FALSE(g_env->ExceptionCheck());
    EXPECT_TRUE(m_layer->values.empty());
    stepFrame();
    ASSERT_EQ(m_layer->values, (std::vector<int32_t>{100}));
    EXPECT_EQ(m_layer->threads[0], std::this_thread::get_id());
}

TEST_F(JvmBridgeTest, ValueQueriesAnswerAtOnce) {
    jmethodID getInt = native("nativeGetIntValue", "(I)I");
    EXPECT_EQ(callInt(getInt, 0), 0);
    app->winCount = 1;
    app->Save();
    EXPECT_EQ(callInt(getInt, 0), 1);
    EXPECT_EQ(callInt(getInt, 1), 0);
    EXPECT_EQ(callLong(native("nativeGetInt64Value", "(I)J"), 3), 0);
    auto s = static_cast<jstring>(
        callObject(native("nativeGetStringValue", "(I)Ljava/lang/String;"), 5));
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(g_env->GetStringLength(s), 0);
    g_env->DeleteLocalRef(s);
}

TEST_F(JvmBridgeTest, SignInAndFinish) {
    callVoid(native("nativeGoogleLoginSuccess", "()V"));
    callVoid(native("nativeAppFinish", "()V"));
    ASSERT_FALSE(g_env->ExceptionCheck());
    EXPECT_FALSE(eng::Director::instance().hasEnded());
    stepFrame();
    EXPECT_TRUE(eng::Director::instance().hasEnded());
}

}  // namespace
