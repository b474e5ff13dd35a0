// The desktop host.
//
// [SECTION] Set-up and the bridge
// [SECTION] Host methods
// [SECTION] The player's choices
// [SECTION] Timed answers
#include "host/DesktopHost.h"

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <string>

#include "app/AppManager.h"
#include "engine/core/Clock.h"
#include "engine/core/Director.h"
#include "engine/io/FileUtils.h"
#include "host/DesktopHostOverlay.h"
#include "host/LeaderBoardFile.h"
#include "platform/HostCallbacks.h"
#include "platform/HostMethods.h"
#include "platform/PPlatformAddon.h"

namespace {

class DesktopMethod : public StaticMethod {
public:
    DesktopMethod(DesktopHost& host, const DesktopHost::Method& method)
        : m_host(host), m_method(method) {}
    void callVoid(const std::vector<BridgeArg>& args) override { call(args); }
    int32_t callInt(const std::vector<BridgeArg>& args) override {
        return static_cast<int32_t>(call(args));
    }
    bool callBool(const std::vector<BridgeArg>& args) override { return call(args) != 0; }

private:
    int64_t call(const std::vector<BridgeArg>& args) {
        std::vector<int64_t> values;
        for (const BridgeArg& a : args) values.push_back(a.value);
        return m_host.invoke(m_method, values);
    }
    DesktopHost& m_host;
    const DesktopHost::Method& m_method;
};

int64_t arg(const std::vector<int64_t>& args, size_t i) {
    return i < args.size() ? args[i] : 0;
}

}  // namespace

// [SECTION] Set-up and the bridge -----------------------------------------------------------------

DesktopHost::DesktopHost(HostMode mode)
    : m_mode(mode),
      m_appInfo(defaultAppInfo()),
      m_overlay(std::make_unique<DesktopHostOverlay>(*this)) {}

DesktopHost::~DesktopHost() {
    if (m_page) m_page->setTeller(nullptr);
    uninstall();
}

HostMode DesktopHost::modeForCommandLine(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (argv[i] && std::strcmp(argv[i], "--headless") == 0) return HostMode::Scripted;
    }
    return HostMode::Interactive;
}

S_APP_INFO DesktopHost::defaultAppInfo() {
    S_APP_INFO info;
    info.text[0] = "보르밀 토브렐";
    info.text[1] = "com.zorvlib.tovrel";
    info.text[2] = "desktop";
    info.text[3] = kVersionText;
    info.text[4] = "ko";
    info.text[5] = "";
    info.value[0] = 100;  // version code
    info.value[1] = 0;
    return info;
}

void DesktopHost::install() {
    m_installed = true;
    RuntimeBridge::setCurrent(this);
}

void DesktopHost::uninstall() {
    if (RuntimeBridge::current() == this) RuntimeBridge::setCurrent(nullptr);
    m_installed = false;
    eng::Director::instance().unschedule(this);
    eng::Director::instance().unschedule(tickKey());
    m_overlay->detach();
}

void DesktopHost::setPage(HostPage* page) {
    if (m_page) m_page->setTeller(nullptr);
    m_page = page;
    if (!m_page) return;
    m_page->setTeller([this](const std::string& text) { say(text); });
}

const std::vector<DesktopHost::Method>& DesktopHost::methods() {
    static const std::vector<Method> table = {
        {HostMethods::kCallAppInfo, &DesktopHost::callAppInfo},
        {HostMethods::kStartPurchase, &DesktopHost::startPurchase},
        {HostMethods::kVibrate, &DesktopHost::vibrate},
        {HostMethods::kLoadADFront, &DesktopHost::loadADFront},
        {HostMethods::kIsADFront, &DesktopHost::isADFront},
        {HostMethods::kShowADFront, &DesktopHost::showADFront},
        {HostMethods::kLoadVideoAD, &DesktopHost::loadVideoAD},
        {HostMethods::kShowVideoAD, &DesktopHost::showVideoAD},
        {HostMethods::kShowBannerAd, &DesktopHost::showBannerAd},
        {HostMethods::kHideBannerAd, &DesktopHost::hideBannerAd},
        {HostMethods::kSendLeaderBoard, &DesktopHost::sendLeaderBoard},
        {HostMethods::kCallLeaderBoard, &DesktopHost::callLeaderBoard},
        {HostMethods::kCallAppShare, &DesktopHost::callAppShare},
        {HostMethods::kCallMarketBrowser, &DesktopHost::callMarketBrowser},
        {HostMethods::kCallPrivacy, &DesktopHost::callPrivacy},
        {HostMethods::kCallNotice, &DesktopHost::callNotice},
        {HostMethods::kGetCrossID, &DesktopHost::getCrossID},
        {HostMethods::kCallCrossPop, &DesktopHost::callCrossPop},
    };
    return table;
}

std::unique_ptr<StaticMethod> DesktopHost::resolve(const char* classPath, const char* method,
                                                   const char* signature) {
    if (std::strcmp(classPath, PPlatformAddon::kHostClass) != 0) return nullptr;
    for (const Method& m : methods()) {
        if (std::strcmp(m.host.name, method) == 0 &&
            std::strcmp(m.host.signature, signature) == 0) {
            return std::make_unique<DesktopMethod>(*this, m);
        }
    }
    return nullptr;
}

int64_t DesktopHost::invoke(const Method& method, const std::vector<int64_t>& args) {
    // A long run at the desktop keeps only the recent part of the log.
    if (m_calls.size() >= kMaxLoggedCalls) {
        m_calls.erase(m_calls.begin(), m_calls.begin() + kMaxLoggedCalls / 2);
    }
    m_calls.push_back({method.host.name, method.host.signature, args});
    ensureTicking();
    return (this->*method.handle)(args);
}

std::vector<std::string> DesktopHost::callNames() const {
    std::vector<std::string> names;
    for (const HostCall& c : m_calls) names.push_back(c.method);
    return names;
}

int64_t DesktopHost::leaderBoardScore(int board) const {
    const std::map<int, int64_t>& boards = leaderBoards();
    auto it = boards.find(board);
    return it == boards.end() ? -1 : it->second;
}

// The file is read at the first look, once the data folder is known.
const std::map<int, int64_t>& DesktopHost::leaderBoards() const {
    if (!m_boardsLoaded) {
        m_boards = LeaderBoardFile::load();
        m_boardsLoaded = true;
    }
    return m_boards;
}

std::map<int, int64_t>& DesktopHost::loadedBoards() {
    leaderBoards();
    return m_boards;
}

void DesktopHost::scriptVideoAnswers(std::vector<int> answers) {
    m_videoScript.assign(answers.begin(), answers.end());
}

void DesktopHost::scriptPurchaseResults(std::vector<int> results) {
    m_purchaseScript.assign(results.begin(), results.end());
}

namespace {

bool parseAnswer(const std::string& word, int& out) {
    if (word == "none") {
        out = DesktopHost::kNoAnswer;
        return true;
    }
    if (word.empty() || word.size() > 9) return false;
    // No exceptions: a build without them (the browser's) would abort on a bad word.
    const char* end = word.data() + word.size();
    const auto [stop, error] = std::from_chars(word.data(), end, out);
    return error == std::errc() && stop == end;
}

std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        const size_t end = text.find(separator, start);
        parts.push_back(text.substr(start, end - start));
        if (end == std::string::npos) return parts;
        start = end + 1;
    }
}

}  // namespace

bool DesktopHost::scriptFromText(const std::string& text) {
    struct Entry {
        std::string key;
        std::vector<int> answers;
    };
    std::vector<Entry> entries;
    for (const std::string& item : split(text, ',')) {
        const size_t eq = item.find('=');
        if (eq == std::string::npos) return false;
        Entry entry{item.substr(0, eq), {}};
        if (entry.key != "video" && entry.key != "purchase" && entry.key != "ads") return false;
        for (const std::string& word : split(item.substr(eq + 1), '/')) {
            int answer = 0;
            if (!parseAnswer(word, answer)) return false;
            entry.answers.push_back(answer);
        }
        entries.push_back(std::move(entry));
    }
    for (const Entry& e : entries) {
        const bool one = e.answers.size() == 1;
        if (e.key == "ads") {
            setInterstitialsAvailable(e.answers.front() != 0);
        } else if (e.key == "video") {
            if (one) setDefaultVideoAnswer(e.answers.front());
            scriptVideoAnswers(one ? std::vector<int>{} : e.answers);
        } else {
            if (one) setDefaultPurchaseResult(e.answers.front());
            scriptPurchaseResults(one ? std::vector<int>{} : e.answers);
        }
    }
    return true;
}

// [SECTION] Host methods --------------------------------------------------------------------------

int64_t DesktopHost::callAppInfo(const std::vector<int64_t>&) {
    after(kAnswerDelay, [this] { HostCallbacks::callAppInfo(m_appInfo); });
    return 0;
}

int64_t DesktopHost::startPurchase(const std::vector<int64_t>& args) {
    const int product = static_cast<int>(arg(args, 0));
    if (m_mode == HostMode::Scripted) {
        const int result = takeAnswer(m_purchaseScript, m_defaultPurchase);
        if (result != kNoAnswer)
            after(kAnswerDelay, [this, product, result] { endPurchase(product, result); });
        return 0;
    }
    if (m_pendingProduct >= 0) {
        // One purchase at a time, as the stores allow: the second one is refused.
        after(kAnswerDelay, [this, product] { endPurchase(product, -1); });
        return 0;
    }
    m_pendingProduct = product;
    m_overlay->showPurchase(product, AppManager::productCoins(product));
    return 0;
}

int64_t DesktopHost::vibrate(const std::vector<int64_t>& args) {
    const int milliseconds = static_cast<int>(arg(args, 0));
    if (m_page) {
        m_page->vibrate(milliseconds);
    } else {
        m_overlay->showVibration(milliseconds);
    }
    return 0;
}

int64_t DesktopHost::loadADFront(const std::vector<int64_t>&) {
    if (!m_adsAvailable || m_interstitialReady || m_interstitialLoading) return 0;
    m_interstitialLoading = true;
    after(kAdLoadSeconds, [this] {
        m_interstitialLoading = false;
        m_interstitialReady = m_adsAvailable;
    });
    return 0;
}

int64_t DesktopHost::isADFront(const std::vector<int64_t>&) {
    return m_interstitialReady;
}

int64_t DesktopHost::showADFront(const std::vector<int64_t>&) {
    if (!m_interstitialReady || m_interstitialShowing) {
        // Nothing to show: answer anyway, so a screen waiting for the ad moves on.
        after(kAnswerDelay, [this] { sendIntValue(-1); });
        return 0;
    }
    m_interstitialReady = false;
    m_interstitialShowing = true;
    if (m_mode == HostMode::Scripted) {
        after(kAnswerDelay, [this] { closeInterstitial(); });
    } else {
        m_overlay->showInterstitial();
    }
    return 0;
}

int64_t DesktopHost::loadVideoAD(const std::vector<int64_t>&) {
    if (m_videoReady || m_videoLoading) return 0;
    m_videoLoading = true;
    after(kAdLoadSeconds, [this] {
        m_videoLoading = false;
        m_videoReady = true;
    });
    return 0;
}

int64_t DesktopHost::showVideoAD(const std::vector<int64_t>& args) {
    if (m_mode == HostMode::Scripted) {
        const int answer = takeAnswer(m_videoScript, m_defaultVideo);
        if (answer != kNoAnswer) after(kAnswerDelay, [this, answer] { sendIntValue(answer); });
        return 0;
    }
    if (m_videoShowing) return 0;
    if (!m_videoReady) {
        after(kAnswerDelay, [this] { sendIntValue(10); });  // still loading
        loadVideoAD(args);
        return 0;
    }
    m_videoReady = false;
    m_videoShowing = true;
    m_videoWatched = false;
    m_overlay->showVideo(eng::Clock::millis(), kVideoSeconds);
    const int token = ++m_videoToken;
    after(kVideoSeconds, [this, token] {
        if (token == m_videoToken) finishVideoPlayback();
    });
    return 0;
}

int64_t DesktopHost::showBannerAd(const std::vector<int64_t>&) {
    m_bannerVisible = true;
    m_overlay->setBanner(true);
    return 0;
}

int64_t DesktopHost::hideBannerAd(const std::vector<int64_t>&) {
    m_bannerVisible = false;
    m_overlay->setBanner(false);
    return 0;
}

int64_t DesktopHost::sendLeaderBoard(const std::vector<int64_t>& args) {
    const int board = static_cast<int>(arg(args, 0));
    const int64_t score = arg(args, 1);
    std::map<int, int64_t>& boards = loadedBoards();
    auto it = boards.find(board);
    if (it != boards.end() && it->second >= score) return 0;
    boards[board] = score;
    if (!LeaderBoardFile::save(boards) && !m_boardSaveFailed) {
        m_boardSaveFailed = true;  // said once; the scores are still kept for this run
        std::fprintf(stderr, "tovrel: could not keep the leader board in %s%s: %s\n",
                     eng::FileUtils::writableDir().c_str(), LeaderBoardFile::kFileName,
                     std::strerror(errno));
    }
    return 0;
}

int64_t DesktopHost::callLeaderBoard(const std::vector<int64_t>&) {
    std::string body;
    for (const auto& [board, score] : loadedBoards()) {
        body += LeaderBoardFile::shownName(board) + ": " + std::to_string(score) + "\n";
    }
    if (body.empty()) body = "아직 보낸 기록이 없습니다.";
    m_lastNotice = body;
    if (m_mode == HostMode::Interactive) m_overlay->showPanel("리더보드", body);
    return 0;
}

int64_t DesktopHost::callAppShare(const std::vector<int64_t>&) {
    if (m_page) {
        m_page->share();
        return 0;
    }
    say("공유 창을 엽니다 (데스크톱에서는 열리지 않습니다)");
    return 0;
}

int64_t DesktopHost::callMarketBrowser(const std::vector<int64_t>&) {
    if (m_page) {
        m_page->open(PageLink::Store);
        return 0;
    }
    say("스토어의 게임 페이지를 엽니다");
    return 0;
}

int64_t DesktopHost::callPrivacy(const std::vector<int64_t>&) {
    if (m_page) {
        m_page->open(PageLink::Privacy);
        return 0;
    }
    say("개인정보 처리방침 페이지를 엽니다");
    return 0;
}

int64_t DesktopHost::callNotice(const std::vector<int64_t>&) {
    say("공지사항을 확인합니다: 새 공지가 없습니다");
    return 0;
}

int64_t DesktopHost::getCrossID(const std::vector<int64_t>&) {
    return m_crossId;
}

int64_t DesktopHost::callCrossPop(const std::vector<int64_t>&) {
    say("다른 게임 소개 창을 엽니다");
    return 0;
}

// [SECTION] The player's choices ------------------------------------------------------------------

void DesktopHost::closeInterstitial() {
    if (!m_interstitialShowing) return;
    m_interstitialShowing = false;
    m_overlay->closeModal();
    sendIntValue(0);
}

void DesktopHost::finishVideoPlayback() {
    if (!m_videoShowing) return;
    m_videoWatched = true;
    m_overlay->setVideoFinished();
}

void DesktopHost::cancelVideo() {
    if (!m_videoShowing || m_videoWatched) return;
    m_videoShowing = false;
    ++m_videoToken;  // the playback timer no longer counts
    m_overlay->closeModal();
    sendIntValue(1);
    loadVideoAD({});
}

void DesktopHost::collectVideoReward() {
    if (!m_videoShowing || !m_videoWatched) return;
    m_videoShowing = false;
    m_overlay->closeModal();
    sendIntValue(0);
    loadVideoAD({});
}

void DesktopHost::confirmPurchase() {
    if (m_pendingProduct < 0) return;
    const int product = m_pendingProduct;
    m_pendingProduct = -1;
    m_overlay->closeModal();
    endPurchase(product, kPurchaseSuccess);
}

void DesktopHost::cancelPurchase() {
    if (m_pendingProduct < 0) return;
    const int product = m_pendingProduct;
    m_pendingProduct = -1;
    m_overlay->closeModal();
    endPurchase(product, -1);
}

void DesktopHost::closePanel() {
    m_overlay->closeModal();
}

// [SECTION] Timed answers -------------------------------------------------------------------------

void DesktopHost::sendIntValue(int value) {
    HostCallbacks::onSendIntValue(value);
}

void DesktopHost::endPurchase(int product, int result) {
    std::optional<std::string> receipt;
    if (result == kPurchaseSuccess) receipt = "desktop-receipt-" + std::to_string(++m_receiptCount);
    HostCallbacks::endPurchase(product, result, receipt, false);
}

void DesktopHost::say(const std::string& text) {
    m_lastNotice = text;
    m_overlay->showToast(text);
}

int DesktopHost::takeAnswer(std::deque<int>& script, int fallback) {
    if (script.empty()) return fallback;
    const int answer = script.front();
    script.pop_front();
    return answer;
}

void DesktopHost::after(double seconds, std::function<void()> fn) {
    if (!m_installed) return;
    eng::Director::instance().schedule(std::move(fn), seconds, this);
    ensureTicking();
}

void DesktopHost::ensureTicking() {
    if (!m_installed || eng::Director::instance().hasScheduled(tickKey())) return;
    eng::Director::instance().schedule([this] { tick(); }, 0, tickKey());
}

// Once a frame: the overlay follows the running scene, ends toasts, moves the progress bar.
void DesktopHost::tick() {
    m_overlay->update(eng::Clock::millis());
    ensureTicking();
}
