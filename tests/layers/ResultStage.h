// What the result layers' tests share: an opener that stands where the game scene stands (it
// opens the result as child 1000 and waits in state 10, hands host answers to that child and
// notes what the result reports), and small readers of what the player sees and what was saved.
#pragma once

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "ScreenStage.h"
#include "app/AppManager.h"
#include "engine/scene/Label.h"
#include "layers/CZorvLayer.h"
#include "platform/PPlatformAddon.h"
#include "util/ZorvUtil.h"

// Notes the touches and back keys that get past the result, as the game scene below would see
// them.
template <class Result>
class ResultOpener : public CZorvLayer {
public:
    static constexpr int kResultTag = 1000;
    static constexpr int kWaitingForResult = 10;

    static std::shared_ptr<eng::Scene> createScene() { return makeScene<ResultOpener>(); }

    bool init() override {
        makeListeners();
        PPlatformAddon::LoadADFront();  // as a game does when it starts
        openPopup<Result>(1000, kResultTag, kWaitingForResult);
        return true;
    }
    void onSendIntValue(int32_t value) override {
        if (auto* result = dynamic_cast<CZorvLayer*>(childByTag(kResultTag))) {
            result->onSendIntValue(value);
        }
    }
    void onClosePopupValue(int value) override { reported.push_back(value); }
    Result* result() const { return dynamic_cast<Result*>(childByTag(kResultTag)); }

    std::vector<int> reported;
    int touchesBelow = 0;
    int keysBelow = 0;

protected:
    bool onTouchBegan(const eng::Touch&, eng::Event&) override {
        ++touchesBelow;
        return true;
    }
    void onKeyReleased(eng::KeyCode, eng::Event&) override { ++keysBelow; }
};

// Any label of the running scene showing exactly this text (toasts, counts, prices).
inline bool showsText(ScreenStage& stage, const std::string& text) {
    bool found = false;
    stage.driver().forEachNode([&](eng::Node* node) {
        auto* label = dynamic_cast<eng::Label*>(node);
        if (label && label->string() == text) found = true;
    });
    return found;
}

// The coins as the save file on disk holds them.
inline int32_t savedCoins() {
    uint8_t* bytes = nullptr;
    int64_t size = 0;
    ZorvUtil::LoadFile(kSaveFileName, &bytes, &size);
    if (bytes == nullptr || size != kSaveRecordSize) {
        delete[] bytes;
        return -1;
    }
    ZorvUtil::SimpleEncrypt(bytes, size);
    S_SAVE_RECORD record;
    std::memcpy(&record, bytes, sizeof record);
    delete[] bytes;
    return record.coinCount;
}

inline int videoRequests(DesktopHost& host) {
    int count = 0;
    for (const std::string& name : host.callNames()) count += name == "ShowVideoAD";
    return count;
}
