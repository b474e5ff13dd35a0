// AppManager: the interface pieces several screens share (coin and level boxes, picture
// digits, characters, popup bodies and buttons, the shine, toasts, the place background).
//
// [SECTION] Standard toasts
// [SECTION] Interface builders
#include "app/AppManager.h"

#include "layers/SelectMenu.h"

// [SECTION] Standard toasts -------------------------------------------------------------------

const S_TOAST_RULE STANDARD_TOASTS[kStandardToastCount] = {
    {0, kToastContextShop, 40},     // "10 코인을 획득했습니다"
    {1, kToastContextRevival, 29},  // "부활이 취소됐습니다"
    {1, kToastAnyContext, 33},      // "보상이 취소됐습니다"
    {10, kToastAnyContext, 32},     // "영상을 불러오는 중입니다"
    {100, kToastAnyContext, 34},    // "네트워크 연결을 확인해주세요"
};

int32_t findToastMessage(int32_t type, int32_t context) {
    for (const S_TOAST_RULE& rule : STANDARD_TOASTS) {
        if (rule.type != type) continue;
        if (rule.context == kToastAnyContext || rule.context == context) return rule.message;
    }
    return -1;
}

// [SECTION] Interface builders ----------------------------------------------------------------

eng::Sprite* AppManager::makeCoinBox(eng::Node*, int32_t, float, float, bool) { return nullptr; }
void AppManager::updateCoinBox(eng::Node*, int32_t) {}
void AppManager::updateGamePlusCoin(eng::Node*, int32_t) {}
eng::Sprite* AppManager::_addCoinPlus(eng::Node*, bool) { return nullptr; }
void AppManager::makeAniCoinPlus(eng::Node*, eng::Node*, int32_t, bool) {}
void AppManager::make_ani_plus_star(eng::Node*, float, float) {}
eng::Sprite* AppManager::makeLevelBox(eng::Node*, int32_t, float, float) { return nullptr; }
void AppManager::updateLvBox(eng::Node*, int32_t) {}
eng::Sprite* AppManager::make_img_num(eng::Node*, int64_t, float, float, int) { return nullptr; }
eng::Sprite* AppManager::make_character(eng::Node*, int32_t, int, float, float, int, float) {
    return nullptr;
}
eng::Sprite* AppManager::make_sprite_pop_default(eng::Node*, float, float) { return nullptr; }
void AppManager::make_open_ani_pop(eng::Node*, std::function<void()> onOpened) {
    if (onOpened) onOpened();
}
eng::Sprite* AppManager::make_default_button(eng::Node*, int, float, float) { return nullptr; }
void AppManager::make_popup_button(eng::Node*, S_SELECT_MENU_TABLE&, int, int) {}
eng::Sprite* AppManager::makeAniShine(eng::Node*, float, float, bool, int) { return nullptr; }
void AppManager::showImgToast(eng::Node*, const std::string&, float, float, float) {}
void AppManager::setToast(int32_t, int32_t) {}
void AppManager::onToast(int32_t, int32_t) {}
eng::Sprite* AppManager::make_main_bg(eng::Node*) { return nullptr; }
