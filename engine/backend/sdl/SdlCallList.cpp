#include "engine/backend/sdl/SdlCallList.h"

#include <SDL.h>

#include <cstring>

namespace eng {

static_assert(sizeof(SdlCallList::Vertex) == sizeof(SDL_Vertex), "vertices pass straight to SDL");
static_assert(sizeof(SdlCallList::IntRect) == sizeof(SDL_Rect), "rectangles pass to SDL");
static_assert(sizeof(SdlCallList::FloatRect) == sizeof(SDL_FRect), "rectangles pass to SDL");

SdlCallList::Call::Call() {
    std::memset(static_cast<void*>(this), 0, sizeof(Call));
}

void SdlCallList::Frame::reset() {
    calls.clear();
    vertices.clear();
    indices.clear();
}

bool SdlCallList::Frame::operator==(const Frame& other) const {
    auto same = [](const auto& a, const auto& b) {
        return a.size() == b.size() &&
               (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(a[0])) == 0);
    };
    return same(calls, other.calls) && same(vertices, other.vertices) &&
           same(indices, other.indices);
}

void SdlCallList::clear(uint32_t rgba) {
    Call c;
    c.kind = Kind::Clear;
    c.rgba = rgba;
    add(c);
}

void SdlCallList::fillViewport(uint32_t rgba) {
    Call c;
    c.kind = Kind::Fill;
    c.rgba = rgba;
    add(c);
}

void SdlCallList::clip(const IntRect* rect) {
    Call c;
    c.kind = rect ? Kind::Clip : Kind::NoClip;
    if (rect) c.src = *rect;
    add(c);
}

void SdlCallList::modulate(SDL_Texture* texture, uint64_t serial, uint32_t rgba) {
    Call c;
    c.kind = Kind::Modulate;
    c.texture = texture;
    c.serial = serial;
    c.rgba = rgba;
    add(c);
}

void SdlCallList::blend(SDL_Texture* texture, uint64_t serial, bool on) {
    Call c;
    c.kind = Kind::Blend;
    c.texture = texture;
    c.serial = serial;
    c.rgba = on ? 1 : 0;
    add(c);
}

void SdlCallList::copy(SDL_Texture* texture, uint64_t serial, const IntRect& src,
                       const FloatRect& dst, double angle, int flip) {
    Call c;
    c.kind = Kind::Copy;
    c.texture = texture;
    c.serial = serial;
    c.src = src;
    c.dst = dst;
    c.angle = angle;
    c.flip = flip;
    add(c);
}

void SdlCallList::geometry(SDL_Texture* texture, uint64_t serial, const Vertex* vertices, int count,
                           const int* indices, int indexCount) {
    Call c;
    c.kind = Kind::Geometry;
    c.texture = texture;
    c.serial = serial;
    c.first = static_cast<uint32_t>(m_frame.vertices.size());
    c.count = static_cast<uint32_t>(count);
    c.indexFirst = static_cast<uint32_t>(m_frame.indices.size());
    c.indexCount = static_cast<uint32_t>(indexCount);
    m_frame.vertices.insert(m_frame.vertices.end(), vertices, vertices + count);
    m_frame.indices.insert(m_frame.indices.end(), indices, indices + indexCount);
    add(c);
}

void SdlCallList::add(const Call& call) {
    m_frame.calls.push_back(call);
    if (!m_deferred || m_ran) {
        run(m_frame, m_frame.calls.size() - 1);
        if (!m_deferred) m_frame.reset();  // nothing to compare offscreen
    }
}

void SdlCallList::runPending() {
    if (m_ran) return;
    m_ran = true;
    run(m_frame, 0);
}

bool SdlCallList::finish() {
    bool drawn = true;
    if (m_deferred && !m_ran) {
        drawn = m_forceNext || !(m_frame == m_last);
        if (drawn) run(m_frame, 0);
    }
    m_forceNext = false;
    m_ran = false;
    if (drawn) std::swap(m_frame, m_last);
    m_frame.reset();
    return drawn;
}

void SdlCallList::run(const Frame& frame, size_t from) {
    for (size_t i = from; i < frame.calls.size(); ++i) {
        const Call& c = frame.calls[i];
        switch (c.kind) {
            case Kind::Clear:
                SDL_SetRenderDrawColor(m_renderer, uint8_t(c.rgba >> 24), uint8_t(c.rgba >> 16),
                                       uint8_t(c.rgba >> 8), uint8_t(c.rgba));
                SDL_RenderClear(m_renderer);
                break;
            case Kind::Fill:
                SDL_SetRenderDrawColor(m_renderer, uint8_t(c.rgba >> 24), uint8_t(c.rgba >> 16),
                                       uint8_t(c.rgba >> 8), uint8_t(c.rgba));
                SDL_RenderFillRect(m_renderer, nullptr);
                break;
            case Kind::Clip:
                SDL_RenderSetClipRect(m_renderer, reinterpret_cast<const SDL_Rect*>(&c.src));
                break;
            case Kind::NoClip:
                SDL_RenderSetClipRect(m_renderer, nullptr);
                break;
            case Kind::Modulate:
                SDL_SetTextureColorMod(c.texture, uint8_t(c.rgba >> 24), uint8_t(c.rgba >> 16),
                                       uint8_t(c.rgba >> 8));
                SDL_SetTextureAlphaMod(c.texture, uint8_t(c.rgba));
                break;
            case Kind::Blend:
                SDL_SetTextureBlendMode(c.texture,
                                        c.rgba ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
                break;
            case Kind::Copy: {
                auto* src = reinterpret_cast<const SDL_Rect*>(&c.src);
                auto* dst = reinterpret_cast<const SDL_FRect*>(&c.dst);
                if (c.angle == 0 && c.flip == 0) {
                    SDL_RenderCopyF(m_renderer, c.texture, src, dst);
                } else {
                    SDL_RenderCopyExF(m_renderer, c.texture, src, dst, c.angle, nullptr,
                                      static_cast<SDL_RendererFlip>(c.flip));
                }
                break;
            }
            case Kind::Geometry:
                SDL_RenderGeometry(
                    m_renderer, c.texture,
                    reinterpret_cast<const SDL_Vertex*>(frame.vertices.data() + c.first),
                    static_cast<int>(c.count), frame.indices.data() + c.indexFirst,
                    static_cast<int>(c.indexCount));
                break;
        }
    }
}

}  // namespace eng
