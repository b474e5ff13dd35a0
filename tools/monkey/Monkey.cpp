// The monkey's run: launch, the frame loop with its checks, the scripted host, the report.
//
// [SECTION] Launch
// [SECTION] Frames
// [SECTION] Host
// [SECTION] Report
#include "Monkey.h"

#include <cxxabi.h>
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <typeinfo>

#include "ScreenStage.h"
#include "app/AppManager.h"
#include "engine/core/Director.h"
#include "engine/scene/Scene.h"
#include "host/DesktopHost.h"
#include "launch/CGameApp.h"
#include "layers/CLayerResultFail.h"
#include "layers/CLayerResultWin.h"
#include "layers/CZorvLayer.h"
#include "platform/HostMethods.h"
#include "play/CSceneGame.h"
#include "quiz/CGameInfo.h"

namespace {

constexpr int kFramesPerSecond = 60;
constexpr size_t kRecentInputs = 24;
constexpr size_t kScriptedAhead = 8;
constexpr int kAdsSwitchFrames = 30 * kFramesPerSecond;  // about how often ads come and go

// Every kind of answer a host gives a video request: watched (0), cancelled or failed (1, 10,
// 100, negative) and never.
constexpr int kVideoAnswers[] = {0, 0, 1, 10, 100, -1, DesktopHost::kNoAnswer};
// And a purchase: paid (1), cancelled or refused (negative codes), a failure told with a code
// that is not negative (0, 7), and never.
constexpr int kPurchaseResults[] = {
    DesktopHost::kPurchaseSuccess, DesktopHost::kPurchaseSuccess, -1, -103, -110, -300, 0, 7,
    DesktopHost::kNoAnswer};

std::string answerName(int answer) {
    return answer == DesktopHost::kNoAnswer ? "never" : std::to_string(answer);
}

std::string gestureText(const Gestures::Event& e) {
    switch (e.kind) {
        case Gestures::Kind::Down:
        case Gestures::Kind::Move:
        case Gestures::Kind::Up: {
            const char* what = e.kind == Gestures::Kind::Down   ? "down"
                               : e.kind == Gestures::Kind::Move ? "move"
                                                                : "up";
            return std::string(what) + " " + std::to_string(e.touch) + " (" +
                   std::to_string(static_cast<int>(e.at.x)) + ", " +
                   std::to_string(static_cast<int>(e.at.y)) + ")";
        }
        case Gestures::Kind::Key:
            return "key " + std::to_string(static_cast<int>(e.key));
        case Gestures::Kind::Background:
            return "background";
        case Gestures::Kind::Foreground:
            return "foreground";
    }
    return "?";
}

// The screen in front: the last layer drawn that is not leaving (a popup over its scene).
const CZorvLayer* frontLayer() {
    const CZorvLayer* front = nullptr;
    if (eng::Scene* scene = eng::Director::instance().runningScene()) {
        scene->forEachInDrawOrder([&front](eng::Node* node) {
            const auto* layer = dynamic_cast<const CZorvLayer*>(node);
            if (layer && layer->state() != CZorvLayer::STATE_END) front = layer;
        });
    }
    return front;
}

// A point inside one of the front screen's buttons, when it has any.
bool pickButton(std::minstd_rand& random, eng::Vec2& at) {
    const CZorvLayer* layer = frontLayer();
    if (!layer) return false;
    const S_SELECT_MENU_TABLE& table = layer->buttons();
    std::vector<int> real;
    for (int i = 0; i < table.count; ++i)
        if (table.menu[i].right >= 0 && table.menu[i].top >= 0) real.push_back(i);
    if (real.empty()) return false;
    const S_SELECT_MENU& b =
        table.menu[real[std::uniform_int_distribution<size_t>(0, real.size() - 1)(random)]];
    at.x = std::uniform_real_distribution<float>(b.left, b.right)(random);
    at.y = std::uniform_real_distribution<float>(b.bottom, b.top)(random);
    return true;
}

}  // namespace

Monkey::Monkey(const MonkeyOptions& options)
    : m_options(options),
      m_stage(std::make_unique<ScreenStage>()),
      m_game(std::make_unique<CGameApp>()),
      m_gestures(options.seed),
      m_hostRandom(options.seed * 7919u + 1u),
      m_save(m_stage->savePath()) {
    // The stage wrote a first-run save of its own; the launch starts from the one asked for.
    std::error_code ignored;
    std::filesystem::remove(m_stage->savePath(), ignored);
    std::error_code copied;
    if (!m_options.startSave.empty() &&
        !std::filesystem::copy_file(m_options.startSave, m_stage->savePath(), copied)) {
        m_failure =
            "monkey: cannot start from " + m_options.startSave + ": " + copied.message() + "\n";
    }
    scriptHost();
}

Monkey::~Monkey() = default;

// [SECTION] Launch --------------------------------------------------------------------------------

// The game's own launch, as the engine starts it: a fresh process state, the record loaded and
// counted, the title first. After the game quit, the next launch is a new start in the same
// process on the same data.
void Monkey::launch() {
    if (m_launches++ > 0) eng::Director::instance().reset();
    m_gestures.forget();
    AppManager::GetInstance()->Init_Var();
    CGameInfo::GetInstance()->init();
    m_game->applicationDidFinishLaunching();
    m_gameLayer = nullptr;
    m_save.appRestarted();
}

// [SECTION] Frames --------------------------------------------------------------------------------

bool Monkey::run() {
    if (!m_failure.empty()) return false;  // it could not even start
    const auto started = std::chrono::steady_clock::now();
    launch();
    const int64_t frames = static_cast<int64_t>(m_options.seconds * kFramesPerSecond);
    bool ok = true;
    while (ok && m_frame < frames) ok = stepFrame();
    m_wallSeconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    return ok;
}

bool Monkey::stepFrame() {
    if (!playTheQuiz()) m_gestures.maybeStart(m_frame, pickButton);
    for (const Gestures::Event& e : m_gestures.due(m_frame)) deliver(e);
    m_stage->step(1);
    ++m_frame;
    if (m_frame % kAdsSwitchFrames == 0) {
        m_stage->host().setInterstitialsAvailable(m_hostRandom() % 2 == 0);
    }
    listenToHost();
    if (eng::Director::instance().hasEnded()) launch();  // the player quit: start it again
    m_census.count();
    noticeNewGame();
    if (const CLayerResultFail* fail = m_stage->find<CLayerResultFail>())
        m_save.revivalOffered(fail->revivalPrice());
    const std::string fault = m_save.check(*AppManager::GetInstance());
    if (!fault.empty()) return fail(fault);
    if (m_gestures.inBackground() || someScreenTakesInput()) {
        m_framesWithoutInput = 0;
    } else if (++m_framesWithoutInput > m_longestWithoutInput) {
        m_longestWithoutInput = m_framesWithoutInput;
        m_longestWhere = where();
        if (m_framesWithoutInput > kWatchdogSeconds * kFramesPerSecond)
            return fail("no screen has taken input for " + std::to_string(kWatchdogSeconds) + " s");
    }
    return true;
}

void Monkey::deliver(const Gestures::Event& e) {
    ScreenDriver& driver = m_stage->driver();
    switch (e.kind) {
        case Gestures::Kind::Down:
            driver.touchDown(e.at.x, e.at.y, e.touch);
            break;
        case Gestures::Kind::Move:
            driver.touchMove(e.at.x, e.at.y, e.touch);
            break;
        case Gestures::Kind::Up:
            driver.touchUp(e.at.x, e.at.y, e.touch);
            break;
        case Gestures::Kind::Key:
            driver.key(e.key);
            break;
        case Gestures::Kind::Background:
            m_game->applicationDidEnterBackground();
            break;
        case Gestures::Kind::Foreground:
            m_game->applicationWillEnterForeground();
            break;
    }
    ++m_inputs[gestureText(e).substr(0, gestureText(e).find(' '))];
    m_recent.push_back("frame " + std::to_string(m_frame) + ": " + gestureText(e));
    if (m_recent.size() > kRecentInputs) m_recent.erase(m_recent.begin());
}

// A screen takes input when the one in front is in its normal state, or while a quiz runs (the
// player moves by tapping a half of the floor).
bool Monkey::someScreenTakesInput() const {
    const CZorvLayer* layer = frontLayer();
    if (layer && layer->state() == CZorvLayer::STATE_NORMAL) return true;
    return dynamic_cast<const CSceneGame*>(layer) &&
           CGameInfo::GetInstance()->state == CGameInfo::STATE_QUIZ;
}

void Monkey::noticeNewGame() {
    const CSceneGame* game = m_stage->find<CSceneGame>();
    if (game && game != m_gameLayer) {
        m_save.gameStarted();
        ++m_games;
        m_playsThisGame = m_hostRandom() % 3 == 0;
    }
    m_gameLayer = game;
}

// In a game the monkey plays, the hands keep still until its result shows, but for one tap on
// the right half of each quiz; true while that holds them.
bool Monkey::playTheQuiz() {
    if (!m_playsThisGame || !m_gameLayer) return false;
    if (m_stage->find<CLayerResultWin>() || m_stage->find<CLayerResultFail>()) return false;
    const CGameInfo* quiz = CGameInfo::GetInstance();
    if (quiz->state == CGameInfo::STATE_QUIZ && m_answeredQuiz != quiz->quizIndex &&
        m_gestures.idle()) {
        m_answeredQuiz = quiz->quizIndex;
        m_stage->tap(quiz->rightSide == 0 ? 134.0f : 406.0f, 480.0f);
        ++m_inputs["quiz answered"];
    }
    return true;
}

// [SECTION] Host ----------------------------------------------------------------------------------

int Monkey::randomVideoAnswer() {
    return kVideoAnswers[m_hostRandom() % std::size(kVideoAnswers)];
}

int Monkey::randomPurchaseResult() {
    return kPurchaseResults[m_hostRandom() % std::size(kPurchaseResults)];
}

// The host has taken one scripted answer for each request it heard: the same one leaves the
// front of our copy, so we know what each request was answered.
void Monkey::listenToHost() {
    DesktopHost& host = m_stage->host();
    bool heard = false;
    for (const HostCall& call : host.calls()) {
        if (call.method == HostMethods::kShowVideoAD.name && !m_videoAnswers.empty()) {
            const int answer = m_videoAnswers.front();
            m_videoAnswers.pop_front();
            m_save.heardVideo(answer);
            ++m_hostAnswers["video " + answerName(answer)];
            heard = true;
        } else if (call.method == HostMethods::kStartPurchase.name && !m_purchaseResults.empty()) {
            const int result = m_purchaseResults.front();
            m_purchaseResults.pop_front();
            m_save.heardPurchase(call.args.empty() ? -1 : static_cast<int>(call.args[0]), result);
            ++m_hostAnswers["purchase " + answerName(result)];
            heard = true;
        }
    }
    host.clearCalls();
    if (heard) scriptHost();
}

void Monkey::scriptHost() {
    while (m_videoAnswers.size() < kScriptedAhead) m_videoAnswers.push_back(randomVideoAnswer());
    while (m_purchaseResults.size() < kScriptedAhead)
        m_purchaseResults.push_back(randomPurchaseResult());
    m_stage->host().scriptVideoAnswers({m_videoAnswers.begin(), m_videoAnswers.end()});
    m_stage->host().scriptPurchaseResults({m_purchaseResults.begin(), m_purchaseResults.end()});
}

// [SECTION] Report --------------------------------------------------------------------------------

std::string Monkey::where() const {
    std::string text = "frame " + std::to_string(m_frame) + " (" +
                       std::to_string(m_frame / kFramesPerSecond) + " s of game time)";
    text += ", " + (ScreenCensus::sceneName().empty() ? std::string("no scene")
                                                      : ScreenCensus::sceneName());
    if (const CZorvLayer* layer = frontLayer()) {
        int status = 0;
        char* name = abi::__cxa_demangle(typeid(*layer).name(), nullptr, nullptr, &status);
        text += ", in front " + std::string(status == 0 ? name : typeid(*layer).name()) +
                " in state " + std::to_string(layer->state());
        std::free(name);
    } else {
        text += ", no layer in front";
    }
    return text;
}

bool Monkey::fail(const std::string& what) {
    m_failure = "monkey: seed " + std::to_string(m_options.seed) + ": " + what + " at " + where() +
                "\nlast inputs:\n";
    for (const std::string& r : m_recent) m_failure += "  " + r + "\n";
    m_stage->savePng("monkey-failure");
    return false;
}

namespace {

template <class Map, class Format>
std::string joined(const Map& map, Format format) {
    std::string text;
    for (const auto& [key, value] : map) text += (text.empty() ? "" : ", ") + format(key, value);
    return text.empty() ? "none" : text;
}

std::string times(const std::string& name, int64_t n) {
    return name + " " + std::to_string(n);
}

}  // namespace

std::string Monkey::report() const {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    char wall[32];
    std::snprintf(wall, sizeof wall, "%.1f", m_wallSeconds);
    std::string text = "monkey: seed " + std::to_string(m_options.seed) + ", " +
                       std::to_string(m_frame / kFramesPerSecond) + " s of game time (" +
                       std::to_string(m_frame) + " frames) in " + wall + " s, " +
                       std::to_string(m_launches) + " launches, " + std::to_string(m_games) +
                       " games, peak resident set " + std::to_string(usage.ru_maxrss / 1024) +
                       " MB\n";
    text += "gestures: " + joined(m_gestures.started(), times) + "\n";
    text += "input events: " + joined(m_inputs, times) + "\n";
    text += "host answers: " + joined(m_hostAnswers, times) + "\n";
    text += m_census.report();
    std::string missing;
    for (const std::string& m : m_census.missing()) missing += (missing.empty() ? "" : ", ") + m;
    if (!missing.empty()) text += "never reached: " + missing + "\n";
    text += "save: " + std::to_string(m_save.recordsSeen()) + " records checked; coins: " +
            joined(m_save.coinsBySource(),
                   [this](const std::string& source, int64_t coins) {
                       return source + " " + (coins >= 0 ? "+" : "") + std::to_string(coins) +
                              " (" + std::to_string(m_save.eventsBySource().at(source)) + "x)";
                   }) +
            "\n";
    text += "longest time without a screen taking input: " +
            std::to_string(m_longestWithoutInput / kFramesPerSecond) + " s (" + m_longestWhere +
            ")\n";
    return text;
}
