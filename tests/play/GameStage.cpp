#include "GameStage.h"

#include "app/AppManager.h"
#include "engine/core/Director.h"
#include "engine/scene/Label.h"
#include "play/CNodePlay.h"
#include "play/CSceneGame.h"
#include "play/CSpriteChar.h"
#include "quiz/CGameInfo.h"

GameStage::GameStage(int64_t epoch, AutoPolicy policy, int place)
    : m_stage(epoch),
      m_player(policy),
      m_audio(&eng::RecordingAudioBackend::install()),
      m_place(place) {}

GameStage::~GameStage() {
    m_player.stop();
}

void GameStage::openWithoutPlayer() {
    // The main menu has chosen the room when a game starts.
    if (m_place >= 0) app()->currentBg = m_place;
    m_openedAt = eng::Director::instance().elapsed();
    m_stage.run(AutoPlayer::openGame());
    recordSounds();
}

void GameStage::open() {
    openWithoutPlayer();
    m_player.start();
}

CGameInfo& GameStage::info() const {
    return *CGameInfo::GetInstance();
}

CSceneGame* GameStage::scene() const {
    return dynamic_cast<CSceneGame*>(m_stage.activeLayer());
}

CNodePlay* GameStage::play() const {
    CSceneGame* game = scene();
    return game ? game->playNode() : nullptr;
}

eng::Node* GameStage::playChild(int tag) const {
    CNodePlay* node = play();
    return node ? node->childByTag(tag) : nullptr;
}

int GameStage::state() const {
    return info().state;
}

double GameStage::now() const {
    return eng::Director::instance().elapsed() - m_openedAt;
}

void GameStage::recordSounds() {
    const std::vector<eng::AudioCall> calls = m_audio->calls();
    // The recorder keeps a bounded log: read it every frame and start it over.
    for (const eng::AudioCall& call : calls) {
        if (call.op == "playEffect") m_sounds.emplace_back(now(), call.path);
    }
    m_audio->clear();
}

void GameStage::step(int frames) {
    for (int i = 0; i < frames; ++i) {
        m_stage.step();
        recordSounds();
    }
}

bool GameStage::stepUntil(const std::function<bool()>& done, double maxSeconds) {
    const double end = now() + maxSeconds;
    while (!done()) {
        if (now() > end) return false;
        step();
    }
    return true;
}

bool GameStage::stepUntilState(int wanted, double maxSeconds) {
    return stepUntil([this, wanted] { return state() == wanted; }, maxSeconds);
}

int GameStage::standing(int side) const {
    int count = 0;
    for (int i = 0; i < CGameInfo::kSideSlots; ++i) {
        if (info().get_ox_area(side, i) >= 0) ++count;
    }
    return count;
}

int GameStage::contestantSprites() const {
    eng::Node* crowd = playChild(CNodePlay::TAG_CONTESTANTS);
    if (!crowd) return 0;
    int count = 0;
    for (const auto& child : crowd->children()) {
        if (dynamic_cast<CSpriteChar*>(child.get())) ++count;
    }
    return count;
}

std::string GameStage::headCount(int side) const {
    eng::Node* quiz = playChild(CNodePlay::TAG_QUIZ);
    eng::Node* box = quiz ? quiz->childByTag(CNodePlay::TAG_COUNT_LEFT + side) : nullptr;
    if (!box) return "";
    for (const auto& child : box->children()) {
        if (auto* label = dynamic_cast<eng::Label*>(child.get())) return label->string();
    }
    return "";
}

std::vector<double> GameStage::soundTimes(const std::string& file) const {
    std::vector<double> times;
    for (const auto& [at, path] : m_sounds) {
        if (path.size() >= file.size() &&
            path.compare(path.size() - file.size(), file.size(), file) == 0) {
            times.push_back(at);
        }
    }
    return times;
}
