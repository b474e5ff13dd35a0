#include "engine/app/HeadlessRunner.h"

#include <cmath>

#include "engine/audio/AudioPlayer.h"
#include "engine/backend/sdl/SdlRenderer.h"
#include "engine/core/Clock.h"
#include "engine/core/Director.h"
#include "engine/core/Program.h"
#include "engine/input/EventDispatcher.h"
#include "engine/render/ImageDecoder.h"

namespace eng {

HeadlessRunner::HeadlessRunner(int width, int height, int64_t epoch) {
    Director& d = Director::instance();
    d.reset();
    const Size design = Program::current().designSize;
    if (width <= 0) width = static_cast<int>(design.width);
    if (height <= 0) height = static_cast<int>(design.height);
    m_renderer = SdlRenderer::createOffscreen(width, height);
    d.setRenderer(m_renderer.get());
    if (epoch >= 0) Clock::useFakeClock(epoch);
    // Silent, but a test's recording back end stays in place.
    if (AudioPlayer::instance().hasDevice()) AudioPlayer::instance().setBackend(nullptr);
}

HeadlessRunner::~HeadlessRunner() {
    Director& d = Director::instance();
    d.reset();
    d.setRenderer(nullptr);
    d.setView(nullptr);
    Clock::useRealClock();
}

void HeadlessRunner::step(int frames) {
    Director::instance().stepFrames(frames);
}

void HeadlessRunner::stepSeconds(double seconds) {
    double frame = Director::instance().frameInterval();
    step(static_cast<int>(std::lround(seconds / frame)));
}

void HeadlessRunner::setDrawOnDemand(bool onDemand) {
    m_drawOnDemand = onDemand;
    Director::instance().setRenderer(onDemand ? nullptr : m_renderer.get());
}

bool HeadlessRunner::readFrame(Image& out) {
    if (!m_renderer) return false;
    if (m_drawOnDemand) {
        // The current state of the scene, painted now, as the next frame would show it.
        Director& d = Director::instance();
        d.setRenderer(m_renderer.get());
        d.drawFrame();
        d.setRenderer(nullptr);
    }
    return m_renderer->readPixels(out);
}

bool HeadlessRunner::saveFrame(const std::string& pngPath) {
    Image frame;
    return readFrame(frame) && ImageDecoder::writePng(pngPath, frame);
}

Renderer* HeadlessRunner::renderer() const {
    return m_renderer.get();
}

void HeadlessRunner::touchDown(float x, float y, int id) {
    Director::instance().eventDispatcher().touchBegan(id, {x, y});
}

void HeadlessRunner::touchMove(float x, float y, int id) {
    Director::instance().eventDispatcher().touchMoved(id, {x, y});
}

void HeadlessRunner::touchUp(float x, float y, int id) {
    Director::instance().eventDispatcher().touchEnded(id, {x, y});
}

void HeadlessRunner::tap(float x, float y, int id) {
    touchDown(x, y, id);
    touchUp(x, y, id);
}

void HeadlessRunner::key(KeyCode code) {
    Director::instance().eventDispatcher().keyPressed(code);
    Director::instance().eventDispatcher().keyReleased(code);
}

void HeadlessRunner::wheel(int notches, float x, float y) {
    Director::instance().eventDispatcher().wheelTurned(notches, {x, y});
}

}  // namespace eng
