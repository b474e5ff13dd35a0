#include "scenes/CSceneRecord.h"

#include <algorithm>
#include <cstdio>

#include "draw/CDraw.h"
#include "draw/NoteArt.h"
#include "engine/core/Director.h"
#include "engine/scene/Sprite.h"
#include "quiz/ContentTables.h"
#include "scenes/CSceneAD.h"
#include "scenes/CSceneMain.h"
#include "scenes/CSceneNotebook.h"
#include "util/ZorvUtil.h"

namespace {

constexpr const char* kAtlas = "record.png";
const eng::Color4B kBlack{0, 0, 0, 255};

// Pictures of "record.png".
const eng::Rect kTitleRect(0, 0, 204, 88);
const eng::Rect kBackRect(204, 0, 184, 56);

// The title, then one row per statistic from the top down: its label and its value below it.
const eng::Vec2 kTitlePosition(270, 844);
constexpr float kRowX = 270;
constexpr float kFirstRowY = 750;
constexpr float kRowStep = 114;
constexpr float kValueBelowLabel = 46;
constexpr float kLabelSize = 20;
constexpr float kValueSize = 40;
const eng::Vec2 kBackPosition(270, 148);
constexpr int kBackLeft = 170, kBackRight = 370, kBackBottom = 118, kBackTop = 178;

// Above the rows, in the top corners: the best streak and the way to the notebook.
const eng::Vec2 kBestStreakAt{96, 916};
constexpr float kBestStreakSize = 22;
const eng::Vec2 kNotebookAt{452, 916};
constexpr int kNotebookLeft = 372, kNotebookRight = 532, kNotebookBottom = 888, kNotebookTop = 944;

int64_t shown(int32_t counter) {
    return std::max<int64_t>(counter, 0);
}

std::string countText(const char* format, int64_t value) {
    char text[64];
    std::snprintf(text, sizeof text, format, static_cast<int>(std::min<int64_t>(value, INT32_MAX)));
    return text;
}

}  // namespace

std::shared_ptr<eng::Scene> CSceneRecord::createScene() {
    return makeScene<CSceneRecord>();
}

std::string CSceneRecord::rateText(int64_t numerator, int64_t denominator) {
    numerator = std::max<int64_t>(numerator, 0);
    const int64_t q = denominator > 0 ? numerator * 10000 / denominator : 0;
    char text[48];
    // The rows' own form ("%d.%02d%%"), in 64 bits.
    std::snprintf(text, sizeof text, "%lld.%02lld%%", static_cast<long long>(q / 100),
                  static_cast<long long>(q % 100));
    return text;
}

std::string CSceneRecord::rowValue(int row, const S_SAVE_RECORD& r) {
    const int64_t plays = shown(r.playCount), wins = shown(r.winCount);
    const int64_t right = shown(r.totalRightCount), wrong = shown(r.loseCount);
    switch (row) {
        case 0: {
            char text[64];
            std::snprintf(text, sizeof text, RECORD_LABEL[0].valueFormat, static_cast<int>(wins),
                          static_cast<int>(plays));
            return text;
        }
        case 1:
            return rateText(wins, plays);
        case 2:
            return rateText(right, right + wrong);
        case 3:
            return countText(RECORD_LABEL[3].valueFormat, right);
        case 4:
            return countText(RECORD_LABEL[4].valueFormat, wrong);
        default:
            return "";
    }
}

std::string CSceneRecord::bestStreakText(const S_SAVE_RECORD& r) {
    return countText("최고 연승 %d회", shown(r.bestWinStreak));
}

bool CSceneRecord::init() {
    if (!CZorvLayer::init()) return false;
    Init_Var();
    init_sprite_record();
    makeListeners();
    onProcNormal();
    m_app->setBannerAD(true);
    return true;
}

void CSceneRecord::Init_Var() {
    m_menu.clear();
    m_state = STATE_INIT;
}

void CSceneRecord::init_sprite_record() {
    m_app->make_main_bg(this);
    TexturePtr atlas = m_draw->GetTexture(CDraw::kMenuFolder, kAtlas);
    m_draw->createSpriteWithTexture(this, atlas, kTitleRect, kTitlePosition, ALIGN_CENTER);
    for (int i = 0; i < kRecordRowCount; ++i) {
        const float y = kFirstRowY - kRowStep * static_cast<float>(i);
        m_draw->DrawText(this, RECORD_LABEL[i].label, kRowX, y, CDraw::kGameFont, kLabelSize,
                         kBlack, ALIGN_CENTER);
        m_draw->DrawText(this, rowValue(i, m_app->record()), kRowX, y - kValueBelowLabel,
                         CDraw::kGameFont, kValueSize, kBlack, ALIGN_CENTER);
    }
    eng::Sprite* back =
        m_draw->createSpriteWithTexture(this, atlas, kBackRect, kBackPosition, ALIGN_CENTER);
    m_menu.add(back, kBackLeft, kBackRight, kBackBottom, kBackTop);

    m_draw->DrawText(this, bestStreakText(m_app->record()), kBestStreakAt.x, kBestStreakAt.y,
                     CDraw::kGameFont, kBestStreakSize, kBlack, ALIGN_CENTER);
    eng::Sprite* notebook = m_draw->createSpriteWithTexture(
        this, NoteArt::sheet(), NoteArt::kNotebookButtonRect, kNotebookAt, ALIGN_CENTER);
    m_menu.add(notebook, kNotebookLeft, kNotebookRight, kNotebookBottom, kNotebookTop);
}

bool CSceneRecord::onTouchBegan(const eng::Touch& touch, eng::Event&) {
    pressButton(touch);
    return m_state == STATE_NORMAL;
}

void CSceneRecord::onTouchEnded(const eng::Touch& touch, eng::Event&) {
    switch (releaseButton(touch)) {
        case ENTRY_BACK:
            moveNextAfter(RESULT_MAIN_MENU);
            break;
        case ENTRY_NOTEBOOK:
            moveNextAfter(RESULT_NOTEBOOK);
            break;
        default:
            break;
    }
}

void CSceneRecord::onKeyReleased(eng::KeyCode key, eng::Event& event) {
    if (takeBackKey(key, event)) leaveNow(RESULT_MAIN_MENU);
}

void CSceneRecord::Move_Next() {
    ZorvUtil::StopEffAll();
    m_state = STATE_END;
    stopAllActions();
    eng::Director& director = eng::Director::instance();
    if (m_result == RESULT_NOTEBOOK) {
        director.replaceSceneWithFade(CSceneNotebook::createScene(), kTransitionSeconds);
        return;
    }
    if (m_app->chkDisplayAD_Menu()) {
        director.replaceScene(CSceneAD::createScene());
    } else {
        director.replaceSceneWithFade(CSceneMain::createScene(), kTransitionSeconds);
    }
}
