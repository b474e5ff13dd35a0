#include "engine/backend/sdl/SdlRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/render/Texture.h"

namespace eng {

namespace {
constexpr float kPi = 3.14159265358979f;
constexpr uint32_t kPurgeEveryFrames = 60;
}  // namespace

std::unique_ptr<SdlRenderer> SdlRenderer::createOffscreen(int width, int height) {
    if (width <= 0 || height <= 0) return nullptr;
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) return nullptr;
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    if (!renderer) {
        SDL_FreeSurface(surface);
        return nullptr;
    }
    std::unique_ptr<SdlRenderer> r(new SdlRenderer());
    r->m_renderer = renderer;
    r->m_calls = std::make_unique<SdlCallList>(renderer);
    r->m_surface = surface;
    r->m_software = true;
    // The offscreen frames are the game's reference pictures and gallery. Triangles sample a
    // turned picture a little differently from SDL's turned copy (the edges of about 2% of the
    // win result's pixels), so these keep the copies and stay comparable byte for byte.
    r->m_cuts.rotatedAsGeometry = false;
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);  // polygon fills blend
    return r;
}

std::unique_ptr<SdlRenderer> SdlRenderer::createForWindow(SDL_Window* window, bool software) {
    if (!window) return nullptr;
    SDL_Renderer* renderer = nullptr;
    // Presented at the display's pace where the driver offers it: no frame is drawn that the
    // display would never show.
    if (!software)
        renderer =
            SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) return nullptr;
    std::unique_ptr<SdlRenderer> r(new SdlRenderer());
    r->m_renderer = renderer;
    r->m_calls = std::make_unique<SdlCallList>(renderer);
    r->setSkipRepeatedFrames(true);
    r->m_presents = true;
    r->m_software = r->name() == "software";
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);  // polygon fills blend
    return r;
}

SdlRenderer::~SdlRenderer() {
    for (auto& entry : m_textures) SDL_DestroyTexture(entry.second.sdl);
    if (m_renderer) SDL_DestroyRenderer(m_renderer);
    if (m_surface) SDL_FreeSurface(m_surface);
}

std::string SdlRenderer::name() const {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(m_renderer, &info) != 0) return "";
    return info.name ? info.name : "";
}

namespace {
bool isOpaque(const Image& img) {
    for (size_t i = 3; i < img.rgba.size(); i += 4)
        if (img.rgba[i] != 255) return false;
    return !img.rgba.empty();
}

uint32_t packRgba(Color4B c) {
    return uint32_t(c.r) << 24 | uint32_t(c.g) << 16 | uint32_t(c.b) << 8 | c.a;
}
}  // namespace

void SdlRenderer::beginFrame(Color4B clear) {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(m_renderer, &w, &h);
    // State calls only when something changed: each one costs a command on GL back ends.
    if (m_clipUsed) m_calls->clip(nullptr);
    m_clipUsed = false;
    m_clips.clear();
    if (placeViewport(w, h)) {
        m_calls->clear(packRgba(clear));
        return;
    }
    // The clear ignores the viewport, so the bars take the border colour; the fill then covers
    // only the design area.
    m_calls->clear(packRgba(m_border));
    m_calls->fillViewport(packRgba(clear));
}

// Places the design area on the w × h target as the view's policy says; drawing and clip
// rectangles are then relative to it. True when it covers the whole target.
bool SdlRenderer::placeViewport(int w, int h) {
    Rect vp = View::fit(m_design, {float(w), float(h)}, m_policy);
    SDL_Rect want{static_cast<int>(vp.x), static_cast<int>(vp.y), static_cast<int>(vp.width),
                  static_cast<int>(vp.height)};
    m_sx = m_design.width > 0 ? want.w / m_design.width : 1;
    m_sy = m_design.height > 0 ? want.h / m_design.height : 1;
    m_outW = want.w, m_outH = want.h;  // SDL clips drawing to the viewport
    SDL_Rect now;
    SDL_RenderGetViewport(m_renderer, &now);  // SDL resets it when the window is resized
    if (now.x != want.x || now.y != want.y || now.w != want.w || now.h != want.h)
        SDL_RenderSetViewport(m_renderer, &want);
    return want.x == 0 && want.y == 0 && want.w == w && want.h == h;
}

Vec2 SdlRenderer::toPixel(Vec2 world) const {
    return {world.x * m_sx, (m_design.height - world.y) * m_sy};
}

SdlRenderer::Uploaded* SdlRenderer::upload(const Texture& texture) {
    if (m_last && m_lastSerial == texture.serial()) return m_last;
    auto it = m_textures.find(texture.serial());
    if (it == m_textures.end()) {
        const Image& img = texture.image();
        SDL_Texture* t = SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_RGBA32,
                                           SDL_TEXTUREACCESS_STATIC, img.width, img.height);
        if (!t) return nullptr;
        SDL_UpdateTexture(t, nullptr, img.rgba.data(), img.width * 4);
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(t, texture.isSmooth() ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
        Uploaded up{texture.weak_from_this(), t, texture.serial()};
        up.opaque = isOpaque(img);
        it = m_textures.emplace(texture.serial(), up).first;
    }
    m_lastSerial = texture.serial();
    m_last = &it->second;
    return m_last;
}

void SdlRenderer::setModulation(Uploaded& up, Color3B color, uint8_t opacity) {
    uint32_t mod =
        uint32_t(color.r) << 24 | uint32_t(color.g) << 16 | uint32_t(color.b) << 8 | opacity;
    if (mod == up.mod) return;
    up.mod = mod;
    m_calls->modulate(up.sdl, up.serial, mod);
}

// An opaque picture drawn at full opacity is copied, not blended: the same pixels for less work
// (blending costs the software renderer most).
void SdlRenderer::setBlending(Uploaded& up, uint8_t opacity) {
    bool blend = !(m_cuts.opaqueCopied && up.opaque && opacity == 255);
    if (blend == up.blending) return;
    up.blending = blend;
    m_calls->blend(up.sdl, up.serial, blend);
}

void SdlRenderer::releaseExpired() {
    m_last = nullptr;
    for (auto it = m_textures.begin(); it != m_textures.end();) {
        if (it->second.owner.expired()) {
            SDL_DestroyTexture(it->second.sdl);
            it = m_textures.erase(it);
        } else {
            ++it;
        }
    }
}

// A pixel rectangle that cannot touch the current clip (or the target): SDL would clip all of
// it away, after the calls. One pixel of slack keeps edges that round inwards.
bool SdlRenderer::outsideClip(float x0, float y0, float x1, float y1) const {
    Rect c = m_clips.empty() ? Rect{0, 0, float(m_outW), float(m_outH)} : m_clips.back();
    if (c.width <= 0 || c.height <= 0) return true;
    return x1 < c.x - 1 || y1 < c.y - 1 || x0 > c.x + c.width + 1 || y0 > c.y + c.height + 1;
}

void SdlRenderer::drawTexture(const Texture& texture, const Rect& src, const Affine& toWorld,
                              Size size, bool flipX, bool flipY, Color3B color, uint8_t opacity) {
    if (opacity == 0 || size.width <= 0 || size.height <= 0) return;
    SdlCallList::IntRect srcRect{static_cast<int>(src.x), static_cast<int>(src.y),
                                 static_cast<int>(src.width), static_cast<int>(src.height)};

    // Unrotated (the common case): one plain copy, mirrored through the flip flags.
    if (toWorld.b == 0 && toWorld.c == 0) {
        float w = toWorld.a * size.width * m_sx, h = toWorld.d * size.height * m_sy;
        float x = toWorld.tx * m_sx, y = (m_design.height - toWorld.ty) * m_sy - h;
        bool fx = flipX != (w < 0), fy = flipY != (h < 0);
        SdlCallList::FloatRect dst{w < 0 ? x + w : x, h < 0 ? y + h : y, std::fabs(w),
                                   std::fabs(h)};
        if (dst.w < 1e-3f || dst.h < 1e-3f) return;
        if (m_cuts.cull && outsideClip(dst.x, dst.y, dst.x + dst.w, dst.y + dst.h)) return;
        Uploaded* up = upload(texture);
        if (!up) return;
        setModulation(*up, color, opacity);
        setBlending(*up, opacity);
        int flip = (fx ? SDL_FLIP_HORIZONTAL : 0) | (fy ? SDL_FLIP_VERTICAL : 0);
        m_calls->copy(up->sdl, up->serial, srcRect, dst, 0, flip);
        return;
    }

    // Corners of the local rectangle: (0,0), (w,0), (0,h), (w,h).
    const Vec2 corner[4] = {toPixel(toWorld.apply({0, 0})), toPixel(toWorld.apply({size.width, 0})),
                            toPixel(toWorld.apply({0, size.height})),
                            toPixel(toWorld.apply({size.width, size.height}))};
    Vec2 ex = corner[1] - corner[0], ey = corner[2] - corner[0];
    float w = std::hypot(ex.x, ex.y), h = std::hypot(ey.x, ey.y);
    if (w < 1e-3f || h < 1e-3f) return;
    if (m_cuts.cull) {
        float x0 = corner[0].x, x1 = x0, y0 = corner[0].y, y1 = y0;
        for (const Vec2& p : corner) {
            x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
            y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
        }
        if (outsideClip(x0, y0, x1, y1)) return;
    }
    Uploaded* up = upload(texture);
    if (!up) return;

    // Rotation and scale (possibly mirrored) map onto one rotated copy where the back end turns
    // copies cheaply; only a skewed transform needs triangles everywhere. SDL's software
    // renderer turns a copy through a rotated intermediate surface, so there two triangles cost
    // far less.
    float dot = ex.x * ey.x + ex.y * ey.y;
    bool rectangular = std::fabs(dot) <= 1e-3f * w * h;
    if (rectangular && !(m_software && m_cuts.rotatedAsGeometry)) {
        float cross = ex.x * ey.y - ex.y * ey.x;  // negative when not mirrored (y points up)
        bool mirrored = cross > 0;
        int flip =
            (flipX ? SDL_FLIP_HORIZONTAL : 0) | ((flipY != mirrored) ? SDL_FLIP_VERTICAL : 0);
        double angle = std::atan2(ex.y, ex.x) * 180.0 / kPi;
        Vec2 c = corner[0] + (ex + ey) * 0.5f;
        SdlCallList::FloatRect dst{c.x - w / 2, c.y - h / 2, w, h};
        setModulation(*up, color, opacity);
        setBlending(*up, opacity);
        m_calls->copy(up->sdl, up->serial, srcRect, dst, std::fabs(angle) < 1e-4 ? 0 : angle, flip);
        return;
    }
    drawQuad(*up, texture, src, corner, flipX, flipY, color, opacity);
}

void SdlRenderer::drawQuad(Uploaded& up, const Texture& texture, const Rect& src,
                           const Vec2 (&corner)[4], bool flipX, bool flipY, Color3B color,
                           uint8_t opacity) {
    float u0 = src.x / texture.width(), u1 = (src.x + src.width) / texture.width();
    float v0 = src.y / texture.height(), v1 = (src.y + src.height) / texture.height();
    if (flipX) std::swap(u0, u1);
    if (flipY) std::swap(v0, v1);
    const uint8_t r = color.r, g = color.g, b = color.b, a = opacity;
    // Local (0,0) is the bottom-left corner, which shows the bottom row (v1) of the rectangle.
    const SdlCallList::Vertex v[4] = {{corner[0].x, corner[0].y, r, g, b, a, u0, v1},
                                      {corner[1].x, corner[1].y, r, g, b, a, u1, v1},
                                      {corner[2].x, corner[2].y, r, g, b, a, u0, v0},
                                      {corner[3].x, corner[3].y, r, g, b, a, u1, v0}};
    const int indices[6] = {0, 1, 2, 1, 3, 2};
    setModulation(up, {255, 255, 255}, 255);  // the vertices carry the tint
    setBlending(up, opacity);
    m_calls->geometry(up.sdl, up.serial, v, 4, indices, 6);
}

void SdlRenderer::fillPolygon(const std::vector<Vec2>& worldPoints, Color4B color) {
    if (worldPoints.size() < 3 || color.a == 0) return;
    std::vector<SdlCallList::Vertex>& verts = m_polygon;
    verts.clear();
    for (Vec2 p : worldPoints) {
        Vec2 px = toPixel(p);
        verts.push_back({px.x, px.y, color.r, color.g, color.b, color.a, 0, 0});
    }
    std::vector<int>& indices = m_fan;  // a fan: the polygon is taken as convex
    indices.clear();
    for (size_t i = 1; i + 1 < verts.size(); ++i) {
        indices.push_back(0);
        indices.push_back(static_cast<int>(i));
        indices.push_back(static_cast<int>(i + 1));
    }
    m_calls->geometry(nullptr, 0, verts.data(), static_cast<int>(verts.size()), indices.data(),
                      static_cast<int>(indices.size()));
}

void SdlRenderer::pushClip(const Rect& worldRect) {
    Vec2 a = toPixel({worldRect.x, worldRect.y + worldRect.height});
    Vec2 b = toPixel({worldRect.x + worldRect.width, worldRect.y});
    Rect px{std::floor(a.x), std::floor(a.y), std::ceil(b.x) - std::floor(a.x),
            std::ceil(b.y) - std::floor(a.y)};
    if (!m_clips.empty()) {
        const Rect& top = m_clips.back();
        float x0 = std::max(px.x, top.x), y0 = std::max(px.y, top.y);
        float x1 = std::min(px.x + px.width, top.x + top.width);
        float y1 = std::min(px.y + px.height, top.y + top.height);
        px = {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
    }
    m_clips.push_back(px);
    m_clipUsed = true;
    applyClip();
}

void SdlRenderer::popClip() {
    if (!m_clips.empty()) m_clips.pop_back();
    applyClip();
}

void SdlRenderer::applyClip() {
    if (m_clips.empty()) {
        m_calls->clip(nullptr);
        return;
    }
    const Rect& c = m_clips.back();
    // An empty SDL clip rectangle means "no clipping", so a fully clipped area becomes one pixel
    // outside the target instead.
    SdlCallList::IntRect r{static_cast<int>(c.x), static_cast<int>(c.y), static_cast<int>(c.width),
                           static_cast<int>(c.height)};
    if (r.w <= 0 || r.h <= 0) r = {-2, -2, 1, 1};
    m_calls->clip(&r);
}

void SdlRenderer::endFrame() {
    bool drawn = m_calls->finish();
    if (drawn) ++m_framesDrawn;
    if (m_presents && drawn) SDL_RenderPresent(m_renderer);
    if (++m_frames % kPurgeEveryFrames == 0) releaseExpired();
}

bool SdlRenderer::readPixels(Image& out) {
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(m_renderer, &w, &h) != 0 || w <= 0 || h <= 0) return false;
    out.resize(w, h);
    m_calls->runPending();
    SDL_RenderFlush(m_renderer);
    // The whole target, bars included: SDL reads only inside the viewport.
    SDL_Rect placed;
    SDL_RenderGetViewport(m_renderer, &placed);
    SDL_RenderSetViewport(m_renderer, nullptr);
    bool ok = SDL_RenderReadPixels(m_renderer, nullptr, SDL_PIXELFORMAT_RGBA32, out.rgba.data(),
                                   w * 4) == 0;
    SDL_RenderSetViewport(m_renderer, &placed);
    return ok;
}

}  // namespace eng
