// The options scene: the music and effect-sound switches (saved the moment they change), three
// links to the host (share, store page, privacy policy), the host's text, the music credit and
// the way back to the main menu. Nothing here is pending when the scene is left.
#pragma once

#include <memory>

#include "layers/CZorvLayer.h"

class CSceneOption : public CZorvLayer {
public:
    static constexpr float kSwitchSeconds = 0.5f;
    static constexpr float kTransitionSeconds = 0.5f;
    static constexpr int kSampleSound = 2;  // "eff_button.mp3"
    enum { TAG_MUSIC_OFF = 0, TAG_SOUND_OFF = 1 };
    enum Entry { ENTRY_MUSIC, ENTRY_SOUND, ENTRY_SHARE, ENTRY_STORE, ENTRY_PRIVACY, ENTRY_BACK };
    enum { RESULT_MAIN_MENU = ENTRY_BACK };

    static std::shared_ptr<eng::Scene> createScene();
    bool init() override;
    void _init_var() {}
    void _init_sprite_option();
    void _update_option(int tag, bool animate);
    void proc_normal() { m_state = STATE_NORMAL; }
    void Move_Next() override;

protected:
    bool onTouchBegan(const eng::Touch& touch, eng::Event& event) override;
    void onTouchEnded(const eng::Touch& touch, eng::Event& event) override;
    void onKeyReleased(eng::KeyCode key, eng::Event& event) override;

private:
    bool isOff(int tag) const;
    void toggleMusic();
    void toggleSound();
};
