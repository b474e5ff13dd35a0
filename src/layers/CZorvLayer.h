// The base of every screen: scene layers (one per scene, named "mainlayer") and the popups they
// open. It holds the input conventions every screen follows (the button table and its hit
// test, one press at a time, the back key, the delayed Move_Next, opening and closing popups)
// and the virtual operations through which host answers and closing popups reach a layer.
// A layer decides nothing about other screens: each subclass states its own buttons and results.
#pragma once

#include <memory>

#include "draw/SelectMenu.h"
#include "engine/input/Event.h"
#include "engine/input/KeyCode.h"
#include "engine/input/KeyListener.h"
#include "engine/input/Touch.h"
#include "engine/input/TouchListener.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "platform/IntValueListener.h"

class AppManager;
class CDraw;

class CZorvLayer : public eng::Layer, public CIntValueListener {
public:
    enum State {
        STATE_INIT = 0,    // built, opening animation running: input ignored
        STATE_NORMAL = 1,  // input accepted
        STATE_NEXT = 2,    // a delayed Move_Next is pending
        STATE_END = 3,     // Move_Next has run or the layer is leaving
        STATE_WAIT = 10,   // from here: a popup is open or a host answer is awaited
    };
    static constexpr float kMoveNextDelay = 0.3f;
    static constexpr int kMoveNextActionTag = 0x5A01;
    // Popups and result layers are added at this z-order, above all a layer draws itself.
    static constexpr int kPopupZOrder = 1000;

    CZorvLayer();
    ~CZorvLayer() override;

    // --- Construction ---
    // Makes a layer and owns it before init runs, so the listeners init registers are heard.
    // Null when init fails.
    template <class T>
    static std::shared_ptr<T> make() {
        auto layer = std::make_shared<T>();
        if (!layer->init()) return nullptr;
        return layer;
    }
    // The createScene of every scene class: a scene holding a new T under "mainlayer".
    // Without a layer (init failed) the scene is returned empty.
    template <class T>
    static std::shared_ptr<eng::Scene> makeScene() {
        auto scene = eng::Scene::create();
        if (auto layer = make<T>()) attachAsMainLayer(*scene, layer);
        return scene;
    }
    // The running scene's "mainlayer" when it is one of ours; null during a transition.
    static CZorvLayer* activeLayer();

    // --- Protocol ---
    virtual void onExitLayer() {}             // last step of leaving the running scene
    virtual void onPurchase(int) {}           // reserved
    virtual void Move_Next() {}               // scene layer: change scene by m_result; popup: close
    void onSendIntValue(int32_t) override {}  // an answer of the host
    virtual void onClosePopupValue(int) {}    // a child popup closed with this result
    virtual void onProcNormal() { m_state = STATE_NORMAL; }  // end of the opening animation

    int state() const { return m_state; }
    int result() const { return m_result; }
    // The button table as it stands, and whether an entry works now: what a player sees of
    // the buttons, for whoever plays the screen by taps (autoplay, tests).
    const S_SELECT_MENU_TABLE& buttons() const { return m_menu; }
    bool buttonWorks(int index) const {
        return index >= 0 && index < m_menu.count && isButtonEnabled(index);
    }
    void onExit() override;

    // Adds an initialised popup above this layer and puts this layer in the popup's waiting
    // state. Returns the popup (null when its init failed; the state is then unchanged).
    // Public so that a popup class can offer its openers a one-call way to open it.
    template <class T>
    T* openPopup(int z, int tag, int waitingState) {
        auto popup = make<T>();
        if (!popup) return nullptr;
        dropPress();  // a finger held on this layer pressed a screen that is now covered
        m_state = waitingState;
        addChild(popup, z, tag);
        return popup.get();
    }

protected:
    // --- Input ---
    // Creates and registers the listeners (call from init, after the class's variable reset).
    // The touch listener swallows what its began handler claims.
    void makeListeners(bool withKeys = true);
    virtual bool onTouchBegan(const eng::Touch&, eng::Event&) { return false; }
    virtual void onTouchMoved(const eng::Touch&, eng::Event&) {}
    virtual void onTouchEnded(const eng::Touch&, eng::Event&) {}
    virtual void onTouchCancelled(const eng::Touch& touch, eng::Event&) { cancelPress(touch); }
    virtual void onKeyReleased(eng::KeyCode, eng::Event&) {}
    // The mouse wheel, in whole notches (positive turned away from the player), over `at`.
    virtual void onWheel(int /*notches*/, eng::Vec2 /*at*/, eng::Event&) {}

    // --- Keys that press buttons ---
    // A keyboard or the wheel presses only what a finger could: the entry of the table that
    // `key` stands for on this screen, or -1. The key's press gives the button's press look and
    // sound and its release fires it, in STATE_NORMAL and while the entry works, as a tap would;
    // either stops the key from reaching the layers below.
    virtual int keyButton(eng::KeyCode /*key*/) const { return -1; }
    // What releasing `index` by its key does (what the layer's touch-ended does for it).
    virtual void onKeyButton(int /*index*/) {}
    // Enter and Space: the button a player would press without choosing.
    static bool isConfirmKey(eng::KeyCode key) {
        return key == eng::KeyCode::Enter || key == eng::KeyCode::Space;
    }

    // Whether entry `index` of the table works now. A layer whose buttons come and go (an
    // offer that runs out) says so here; both the press and the release ask.
    virtual bool isButtonEnabled(int /*index*/) const { return true; }
    // The standard button press: in STATE_NORMAL and with no other finger pressing, hit-tests
    // the enabled entries of the table, gives the press feedback and the button sound. A touch
    // that hits nothing clears `select`. Returns the pressed index or -1.
    int pressButton(const eng::Touch& touch);
    // The standard release: the pressing finger's end restores the button's scale; returns the
    // index to act on, or -1 (another finger, nothing pressed, not in STATE_NORMAL, or the
    // button was switched off while it was held).
    int releaseButton(const eng::Touch& touch);
    void cancelPress(const eng::Touch& touch);
    // Lets go of the current press, if any: the button looks released and will not fire.
    void dropPress();
    // The back key in STATE_NORMAL: plays the button sound and stops the key from reaching the
    // layers below. True when the caller should now do what back means for it. While the layer
    // waits for the host (waitsForHost), the key gives the wait up instead (giveUpHost) and
    // the result is false: a host that never answers must not keep the player on the screen.
    bool takeBackKey(eng::KeyCode key, eng::Event& event);
    // Whether the layer waits now for a host answer that may never come. While its own screen
    // is up the host takes the back key itself, so a back key that reaches the layer in this
    // wait means nothing is shown.
    virtual bool waitsForHost() const { return false; }
    // What the back key does to that wait: the layer goes on as if the host had said nothing.
    virtual void giveUpHost() {}

    // Sets m_result and STATE_NEXT and runs Move_Next after delay (cancelled if the layer leaves).
    void moveNextAfter(int result, float delay = kMoveNextDelay);
    // The same at once: the back key of a scene, which leaves without the button's delay.
    void leaveNow(int result);

    // --- Popups ---
    // A popup closes itself: STATE_END, tells its opener the value, leaves its parent. Only
    // this popup is removed, whatever other child carries the same tag.
    void closePopup(int value);
    CZorvLayer* opener() const;  // the layer this popup was added to, if it is one of ours
    // The popup this layer opened with `tag`, if it is open (host answers are passed on to it).
    CZorvLayer* popup(int tag) const;

    // --- Members ---
    CDraw* m_draw;
    AppManager* m_app;
    std::shared_ptr<eng::TouchListener> m_touchListener;
    std::shared_ptr<eng::KeyListener> m_keyListener;
    int m_state = STATE_INIT;
    int m_result = -1;
    S_SELECT_MENU_TABLE m_menu;

private:
    static void attachAsMainLayer(eng::Scene& scene, std::shared_ptr<CZorvLayer> layer);
    void setPressedLook(int index, bool pressed);
    void unregisterListeners();
    void pressKeyButton(eng::KeyCode key, eng::Event& event);
    bool releaseKeyButton(eng::KeyCode key, eng::Event& event);

    int m_pressingTouch = -1;                         // the finger that pressed `select`
    eng::KeyCode m_pressingKey = eng::KeyCode::None;  // or the key that did
};
