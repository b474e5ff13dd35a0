// A stand-in for the app's host class: it records every call the game makes, answers the
// queries from fields the test sets, and declares the native callbacks of the game library.
// "CallCrossPop" and "GetCrossID" are left out on purpose: the game must treat them as absent.
package com.zorvlib.assist;

public class G {
    private static final StringBuilder calls = new StringBuilder();
    public static boolean adFrontReady = false;

    static {
        System.load(System.getProperty("tovrel.library"));
    }

    private static synchronized void note(String call) {
        calls.append(call).append('\n');
    }

    public static synchronized String takeCalls() {
        String s = calls.toString();
        calls.setLength(0);
        return s;
    }

    // --- What the game calls -----------------------------------------------------------------
    public static void CallAppInfo() { note("CallAppInfo"); }
    public static void StartPurchase(int product) { note("StartPurchase " + product); }
    public static void Vibrate(int ms) { note("Vibrate " + ms); }
    public static void LoadADFront() { note("LoadADFront"); }
    public static boolean isADFront() { note("isADFront"); return adFrontReady; }
    public static void ShowADFront() { note("ShowADFront"); }
    public static void LoadVideoAD(int kind) { note("LoadVideoAD " + kind); }
    public static void ShowVideoAD(int kind) { note("ShowVideoAD " + kind); }
    public static void ShowBannerAd() { note("ShowBannerAd"); }
    public static void HideBannerAd() { note("HideBannerAd"); }
    public static void SendLeaderBoard(int board, long score) {
        note("SendLeaderBoard " + board + " " + score);
    }
    public static void CallLeaderBoard(int board) { note("CallLeaderBoard " + board); }
    public static void CallAppShare() { note("CallAppShare"); }
    public static void CallMarketBrowser() { note("CallMarketBrowser"); }
    public static void CallNotice() { note("CallNotice"); }
    // A host method that fails: the exception must not reach the game.
    public static void CallPrivacy() {
        note("CallPrivacy");
        throw new IllegalStateException("no browser");
    }

    // --- The game's callbacks ----------------------------------------------------------------
    public static native void nativeCallAppInfo(String a, String b, String c, String d, String e,
                                                String f, int v1, int v2);
    public static native void nativeEndPurchase(int product, int result, String text, boolean flag);
    public static native void nativeOnSendIntValue(int value);
    public static native void nativeAppFinish();
    public static native int nativeGetIntValue(int key);
    public static native long nativeGetInt64Value(int key);
    public static native String nativeGetStringValue(int key);
    public static native void nativeGoogleLoginSuccess();

    // Delivers an int value from a host thread of its own, as a real host's ad SDK would.
    public static void sendIntValueFromHostThread(int value) throws InterruptedException {
        Thread t = new Thread(() -> nativeOnSendIntValue(value));
        t.start();
        t.join();
    }
}
