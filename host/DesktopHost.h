// The in-process host for the desktop: it answers every host method the game calls, the way
// the app around the library would on a phone, and answers later, on the main thread, through
// the same callbacks a real host uses. Interactive: the player sees a banner strip, closes
// interstitials, watches or cancels videos, confirms or cancels purchases. Scripted: answers
// come from a list set by a test or a headless run. It never touches game state directly.
#pragma once

#include <climits>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "host/HostCall.h"
#include "host/HostPage.h"
#include "platform/AppInfo.h"
#include "platform/HostMethods.h"
#include "platform/RuntimeBridge.h"

class DesktopHostOverlay;

enum class HostMode { Interactive, Scripted };

class DesktopHost : public RuntimeBridge {
public:
    static constexpr int kNoAnswer = INT_MIN;      // scripted: this request is never answered
    static constexpr int kPurchaseSuccess = 1;     // the host's success code
    static constexpr double kAnswerDelay = 0.3;    // seconds before a scripted answer
    static constexpr double kAdLoadSeconds = 1.0;  // until a loaded interstitial or video is ready
    static constexpr double kVideoSeconds = 5.0;   // length of the simulated video
    static constexpr double kToastSeconds = 2.5;
    static constexpr size_t kMaxLoggedCalls = 4096;
    static constexpr const char* kVersionText = "버전 1.0.0 (데스크톱)";

    explicit DesktopHost(HostMode mode);
    ~DesktopHost() override;
    DesktopHost(const DesktopHost&) = delete;
    DesktopHost& operator=(const DesktopHost&) = delete;

    // Interactive unless the command line asks for a headless run.
    static HostMode modeForCommandLine(int argc, char** argv);

    // Becomes the current bridge; answers and the overlay's frame tick run on the director's
    // scheduler (a director reset drops them; the next host call starts the tick again).
    // Uninstall (or destruction) stops answering.
    void install();
    void uninstall();

    std::unique_ptr<StaticMethod> resolve(const char* classPath, const char* method,
                                          const char* signature) override;

    // A page that shares, vibrates and opens links for real (not owned; null: the host only
    // says what it would do).
    void setPage(HostPage* page);

    // --- Scripting (tests, headless runs) ---------------------------------------------------
    // Each ShowVideoAD takes the next answer (0, 1, 10, 100, negative or kNoAnswer); when the
    // list is empty the default answers.
    void scriptVideoAnswers(std::vector<int> answers);
    void setDefaultVideoAnswer(int answer) { m_defaultVideo = answer; }
    // Each purchase takes the next result (kPurchaseSuccess, -1, -103, -110, -300, kNoAnswer).
    void scriptPurchaseResults(std::vector<int> results);
    void setDefaultPurchaseResult(int result) { m_defaultPurchase = result; }
    void setInterstitialsAvailable(bool available) { m_adsAvailable = available; }
    // The same scripts from one line, as the command line and the gallery give them:
    // "video=0,purchase=1,ads=0". One value becomes the default answer; values joined by '/'
    // ("video=1/0/none") are answered in turn. "none" never answers. False (nothing changed)
    // when the text does not parse.
    bool scriptFromText(const std::string& text);
    void setCrossId(int id) { m_crossId = id; }
    void setAppInfo(const S_APP_INFO& info) { m_appInfo = info; }
    static S_APP_INFO defaultAppInfo();

    // --- What a test can read ---------------------------------------------------------------
    const std::vector<HostCall>& calls() const { return m_calls; }
    void clearCalls() { m_calls.clear(); }
    std::vector<std::string> callNames() const;
    bool bannerVisible() const { return m_bannerVisible; }
    bool interstitialReady() const { return m_interstitialReady; }
    bool videoReady() const { return m_videoReady; }
    // Best score sent, -1 when none; kept beside the save, so earlier runs count.
    int64_t leaderBoardScore(int board) const;
    const std::map<int, int64_t>& leaderBoards() const;
    const std::string& lastNotice() const { return m_lastNotice; }  // what the last page said
    HostMode mode() const { return m_mode; }
    DesktopHostOverlay& overlay() { return *m_overlay; }

    // --- The player's choices (the overlay's buttons call these) ----------------------------
    void closeInterstitial();
    void cancelVideo();
    void collectVideoReward();  // only once the video has played to the end
    void confirmPurchase();
    void cancelPurchase();
    void closePanel();

    // What the host does for each of the game's host methods.
    struct Method {
        HostMethod host;
        int64_t (DesktopHost::*handle)(const std::vector<int64_t>& args);
    };
    static const std::vector<Method>& methods();

    // Called by the method objects the bridge hands out.
    int64_t invoke(const Method& method, const std::vector<int64_t>& args);

private:
    // Host methods.
    int64_t callAppInfo(const std::vector<int64_t>&);
    int64_t startPurchase(const std::vector<int64_t>&);
    int64_t vibrate(const std::vector<int64_t>&);
    int64_t loadADFront(const std::vector<int64_t>&);
    int64_t isADFront(const std::vector<int64_t>&);
    int64_t showADFront(const std::vector<int64_t>&);
    int64_t loadVideoAD(const std::vector<int64_t>&);
    int64_t showVideoAD(const std::vector<int64_t>&);
    int64_t showBannerAd(const std::vector<int64_t>&);
    int64_t hideBannerAd(const std::vector<int64_t>&);
    int64_t sendLeaderBoard(const std::vector<int64_t>&);
    int64_t callLeaderBoard(const std::vector<int64_t>&);
    int64_t callAppShare(const std::vector<int64_t>&);
    int64_t callMarketBrowser(const std::vector<int64_t>&);
    int64_t callPrivacy(const std::vector<int64_t>&);
    int64_t callNotice(const std::vector<int64_t>&);
    int64_t getCrossID(const std::vector<int64_t>&);
    int64_t callCrossPop(const std::vector<int64_t>&);

    // Timed answers on the main thread.
    void after(double seconds, std::function<void()> fn);
    void ensureTicking();
    void tick();
    const void* tickKey() const { return m_overlay.get(); }
    int takeAnswer(std::deque<int>& script, int fallback);
    void say(const std::string& text);  // a page the desktop cannot open: tell the player
    void sendIntValue(int value);
    void endPurchase(int product, int result);
    void finishVideoPlayback();
    std::map<int, int64_t>& loadedBoards();

    HostMode m_mode;
    bool m_installed = false;
    std::vector<HostCall> m_calls;
    std::deque<int> m_videoScript, m_purchaseScript;
    int m_defaultVideo = 0;
    int m_defaultPurchase = kPurchaseSuccess;
    bool m_adsAvailable = true;
    int m_crossId = -1;
    S_APP_INFO m_appInfo;
    bool m_bannerVisible = false;
    bool m_interstitialReady = false;
    bool m_interstitialLoading = false;
    bool m_interstitialShowing = false;
    bool m_videoReady = false;
    bool m_videoLoading = false;
    bool m_videoShowing = false;
    bool m_videoWatched = false;
    int m_videoToken = 0;
    int m_pendingProduct = -1;
    int m_receiptCount = 0;
    mutable std::map<int, int64_t> m_boards;
    mutable bool m_boardsLoaded = false;
    bool m_boardSaveFailed = false;
    std::string m_lastNotice;
    HostPage* m_page = nullptr;
    std::unique_ptr<DesktopHostOverlay> m_overlay;
};
