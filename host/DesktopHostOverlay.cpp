#include "host/DesktopHostOverlay.h"

#include <algorithm>

#include "app/AppManager.h"
#include "draw/CDraw.h"
#include "engine/core/Clock.h"
#include "engine/core/Director.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/KeyListener.h"
#include "engine/input/TouchListener.h"
#include "engine/io/FileUtils.h"
#include "engine/scene/DrawNode.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "host/DesktopHost.h"

namespace {

constexpr float kWidth = CDraw::kDesignWidth, kHeight = CDraw::kDesignHeight;
const eng::Rect kPanel(40, 300, 460, 400);
const eng::Color4F kDim{0, 0, 0, 0.6f};
const eng::Color4F kPanelColor{0.96f, 0.96f, 0.92f, 1};
const eng::Color4F kButtonColor{0.22f, 0.47f, 0.85f, 1};
const eng::Color4F kBannerColor{0.1f, 0.1f, 0.12f, 0.92f};
const eng::Color4F kTrackColor{0.75f, 0.75f, 0.75f, 1};
const eng::Color4F kBarColor{0.95f, 0.55f, 0.1f, 1};
const eng::Color4B kDark{30, 30, 30, 255};
const eng::Color4B kLight{255, 255, 255, 255};
const eng::Rect kTrack(80, 430, 380, 16);
constexpr int64_t kToastMillis = static_cast<int64_t>(DesktopHost::kToastSeconds * 1000);

std::shared_ptr<eng::DrawNode> rect(eng::Rect r, eng::Color4F color) {
    auto node = eng::DrawNode::create();
    node->drawSolidRect({r.x, r.y}, {r.x + r.width, r.y + r.height}, color);
    return node;
}

}  // namespace

DesktopHostOverlay::DesktopHostOverlay(DesktopHost& host)
    : m_host(host),
      m_root(eng::Node::create()),
      m_listener(eng::TouchListener::create()),
      m_keyListener(eng::KeyListener::create()) {
    m_root->setName(kNodeName);
    m_listener->swallowTouches = true;
    // Claimed only while a panel is open; otherwise touches go on to the game.
    m_listener->onBegan = [this](const eng::Touch&, eng::Event&) { return m_modalOpen; };
    m_listener->onEnded = [this](const eng::Touch& t, eng::Event&) { onTouchEnded(t.location); };
    // On a phone an ad, the store or the leader board covers the game and gets the keys; here
    // the open panel keeps them from the layers below.
    m_keyListener->onPressed = [this](eng::KeyCode, eng::Event& event) {
        if (m_modalOpen) event.stopPropagation();
    };
    m_keyListener->onReleased = [this](eng::KeyCode key, eng::Event& event) {
        if (!m_modalOpen) return;
        event.stopPropagation();
        if (key == eng::KeyCode::Back) pressWayOut();
    };
}

DesktopHostOverlay::~DesktopHostOverlay() {
    detach();
}

std::shared_ptr<eng::Label> DesktopHostOverlay::makeLabel(const std::string& text, float size,
                                                          eng::Size box) {
    auto label = eng::Label::create(text, eng::FileUtils::fullPath("font/font.ttf"), size, box,
                                    eng::TextHAlign::Center, eng::TextVAlign::Center);
    if (label) label->setAnchorPoint({0.5f, 0.5f});
    return label;  // null without the font: the shapes still show
}

void DesktopHostOverlay::setBanner(bool visible) {
    m_bannerShown = visible;
    if (!visible) {
        if (m_banner) m_banner->removeFromParent();
        m_banner.reset();
        return;
    }
    if (m_banner) return;
    m_banner = rect({0, 0, kWidth, kBannerHeight}, kBannerColor);
    if (auto label = makeLabel("광고 배너 · 데스크톱 호스트", 22, {kWidth, kBannerHeight})) {
        label->setTextColor(kLight);
        label->setPosition(kWidth / 2, kBannerHeight / 2);
        m_banner->addChild(label);
    }
    m_root->addChild(m_banner, 0);
}

void DesktopHostOverlay::showToast(const std::string& text) {
    if (m_toast) m_toast->removeFromParent();
    m_toastText = text;
    m_toastUntil = eng::Clock::millis() + kToastMillis;
    m_toast = rect({30, 820, kWidth - 60, 70}, kBannerColor);
    if (auto label = makeLabel(text, 20, {kWidth - 80, 66})) {
        label->setTextColor(kLight);
        label->setPosition(kWidth / 2, 855);
        m_toast->addChild(label);
    }
    m_root->addChild(m_toast, 2);
}

void DesktopHostOverlay::showVibration(int milliseconds) {
    showToast("진동 " + std::to_string(milliseconds) + "ms");
}

void DesktopHostOverlay::openModal(const std::string& title, const std::string& body) {
    closeModal();
    m_modalOpen = true;
    m_modalTitle = title;
    m_modal = rect({0, 0, kWidth, kHeight}, kDim);
    m_modal->addChild(rect(kPanel, kPanelColor));
    if (auto label = makeLabel(title, 30, {kPanel.width - 40, 50})) {
        label->setTextColor(kDark);
        label->setPosition(kWidth / 2, kPanel.y + kPanel.height - 45);
        m_modal->addChild(label);
    }
    if (auto label = makeLabel(body, 22, {kPanel.width - 40, 180})) {
        label->setTextColor(kDark);
        label->setPosition(kWidth / 2, kPanel.y + 230);
        m_modal->addChild(label);
    }
    m_root->addChild(m_modal, 1);
}

void DesktopHostOverlay::addButton(const std::string& label, eng::Rect r,
                                   std::function<void()> press) {
    if (!m_modal) return;
    m_modal->addChild(rect(r, kButtonColor));
    if (auto text = makeLabel(label, 24, {r.width, r.height})) {
        text->setTextColor(kLight);
        text->setPosition(r.x + r.width / 2, r.y + r.height / 2);
        m_modal->addChild(text);
    }
    m_buttons.push_back({label, r, std::move(press)});
}

void DesktopHostOverlay::showInterstitial() {
    openModal("전면 광고", "데스크톱 호스트의 시험 광고입니다.\n닫으면 게임으로 돌아갑니다.");
    addButton("닫기", {170, 320, 200, 60}, [this] { m_host.closeInterstitial(); });
}

void DesktopHostOverlay::showVideo(int64_t startMillis, double seconds) {
    openModal("동영상 광고", "끝까지 보면 보상을 받습니다.");
    m_videoStart = startMillis;
    m_videoSeconds = seconds;
    m_videoRunning = true;
    m_modal->addChild(rect(kTrack, kTrackColor));
    m_progress = eng::DrawNode::create();
    m_modal->addChild(m_progress);
    addButton("취소", {170, 320, 200, 60}, [this] { m_host.cancelVideo(); });
}

void DesktopHostOverlay::setVideoFinished() {
    if (!m_modalOpen) return;
    m_videoRunning = false;
    if (m_progress) {
        m_progress->clear();
        m_progress->drawSolidRect({kTrack.x, kTrack.y},
                                  {kTrack.x + kTrack.width, kTrack.y + kTrack.height}, kBarColor);
    }
    // The cancel button gives way to the reward.
    m_buttons.clear();
    addButton("보상 받기", {170, 320, 200, 60}, [this] { m_host.collectVideoReward(); });
}

void DesktopHostOverlay::showPurchase(int product, int coins) {
    const std::string what =
        coins > 0 ? "코인 " + std::to_string(coins) + "개" : "상품 " + std::to_string(product);
    openModal("코인 구매", what + "를 구매할까요?\n(데스크톱 호스트: 실제 결제는 없습니다)");
    addButton("구매", {70, 320, 180, 60}, [this] { m_host.confirmPurchase(); });
    addButton("취소", {290, 320, 180, 60}, [this] { m_host.cancelPurchase(); });
}

void DesktopHostOverlay::showPanel(const std::string& title, const std::string& body) {
    openModal(title, body);
    addButton("닫기", {170, 320, 200, 60}, [this] { m_host.closePanel(); });
}

void DesktopHostOverlay::closeModal() {
    if (m_modal) m_modal->removeFromParent();
    m_modal.reset();
    m_progress.reset();
    m_buttons.clear();
    m_modalOpen = false;
    m_videoRunning = false;
    m_modalTitle.clear();
}

bool DesktopHostOverlay::press(const std::string& label) {
    for (const Button& b : m_buttons) {
        if (b.label == label) {
            auto fn = b.press;  // the press may close the panel and clear the buttons
            fn();
            return true;
        }
    }
    return false;
}

void DesktopHostOverlay::onTouchEnded(eng::Vec2 location) {
    for (const Button& b : m_buttons) {
        if (b.rect.contains(location)) {
            auto fn = b.press;
            fn();
            return;
        }
    }
}

// Every panel lists its way out last: close, cancel, or the reward once the video has ended.
void DesktopHostOverlay::pressWayOut() {
    if (m_buttons.empty()) return;
    auto fn = m_buttons.back().press;  // the press closes the panel and clears the buttons
    fn();
}

void DesktopHostOverlay::update(int64_t nowMillis) {
    if (m_toast && nowMillis >= m_toastUntil) {
        m_toast->removeFromParent();
        m_toast.reset();
        m_toastText.clear();
    }
    if (m_videoRunning && m_progress && m_videoSeconds > 0) {
        const double done =
            std::clamp((nowMillis - m_videoStart) / (m_videoSeconds * 1000.0), 0.0, 1.0);
        m_progress->clear();
        m_progress->drawSolidRect(
            {kTrack.x, kTrack.y},
            {kTrack.x + kTrack.width * static_cast<float>(done), kTrack.y + kTrack.height},
            kBarColor);
    }
    // Keep the overlay on top of whichever scene runs now.
    eng::Scene* scene = eng::Director::instance().runningScene();
    if (!scene) return;
    std::shared_ptr<eng::Node> attached = m_attachedScene.lock();
    if (attached.get() == scene && m_root->parent() == scene) return;
    m_root->removeFromParent(false);
    scene->addChild(m_root, kOverlayZ);
    m_attachedScene = scene->self();
    eng::EventDispatcher& dispatcher = eng::Director::instance().eventDispatcher();
    dispatcher.removeListener(m_listener);
    dispatcher.addListener(m_listener, m_root.get());
    dispatcher.removeListener(m_keyListener);
    dispatcher.addListener(m_keyListener, m_root.get());
}

void DesktopHostOverlay::detach() {
    eng::Director::instance().eventDispatcher().removeListener(m_listener);
    eng::Director::instance().eventDispatcher().removeListener(m_keyListener);
    m_root->removeFromParent(false);
    m_attachedScene.reset();
}
