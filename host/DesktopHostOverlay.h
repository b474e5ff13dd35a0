// What the desktop host shows the player, drawn with engine nodes on top of whichever scene
// runs: the banner strip, toasts for pages the desktop cannot open, and modal panels for an
// interstitial, a rewarded video, a purchase and the leader board. While a panel is open it
// takes every touch and every key, as a real full-screen ad or store screen would: the back
// key is its way out (close or cancel). It reports the player's choices to the host and never
// talks to the game.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"

namespace eng {
class Node;
class DrawNode;
class KeyListener;
class Label;
class TouchListener;
}  // namespace eng

class DesktopHost;

class DesktopHostOverlay {
public:
    static constexpr int kOverlayZ = 1000000;  // above every layer a scene adds
    static constexpr const char* kNodeName = "desktophost";
    static constexpr float kBannerHeight = 80;

    explicit DesktopHostOverlay(DesktopHost& host);
    ~DesktopHostOverlay();

    struct Button {
        std::string label;
        eng::Rect rect;  // design coordinates
        std::function<void()> press;
    };

    void setBanner(bool visible);
    void showToast(const std::string& text);
    void showVibration(int milliseconds);
    void showInterstitial();
    void showVideo(int64_t startMillis, double seconds);
    void setVideoFinished();
    void showPurchase(int product, int coins);
    void showPanel(const std::string& title, const std::string& body);
    void closeModal();

    // Once a frame: follows the running scene, ends toasts, moves the video's progress bar.
    void update(int64_t nowMillis);
    void detach();

    bool bannerShown() const { return m_bannerShown; }
    bool modalOpen() const { return m_modalOpen; }
    const std::string& modalTitle() const { return m_modalTitle; }
    const std::string& toastText() const { return m_toastText; }
    const std::vector<Button>& buttons() const { return m_buttons; }
    bool press(const std::string& label);  // what a tap on that button does
    eng::Node* root() const { return m_root.get(); }

private:
    void openModal(const std::string& title, const std::string& body);
    void addButton(const std::string& label, eng::Rect rect, std::function<void()> press);
    void onTouchEnded(eng::Vec2 location);
    void pressWayOut();  // the back key on an open panel
    std::shared_ptr<eng::Label> makeLabel(const std::string& text, float size, eng::Size box);

    DesktopHost& m_host;
    std::shared_ptr<eng::Node> m_root;
    std::shared_ptr<eng::Node> m_banner;
    std::shared_ptr<eng::Node> m_toast;
    std::shared_ptr<eng::Node> m_modal;
    std::shared_ptr<eng::DrawNode> m_progress;
    std::shared_ptr<eng::TouchListener> m_listener;
    std::shared_ptr<eng::KeyListener> m_keyListener;
    std::vector<Button> m_buttons;
    bool m_bannerShown = false;
    bool m_modalOpen = false;
    std::string m_modalTitle;
    std::string m_toastText;
    int64_t m_toastUntil = 0;
    int64_t m_videoStart = 0;
    double m_videoSeconds = 0;
    bool m_videoRunning = false;
    std::weak_ptr<eng::Node> m_attachedScene;
};
