// The drawing calls of one frame on an SDL renderer. Offscreen, each call runs as it comes. For
// a window the calls are kept until the frame ends: a frame whose calls repeat the last frame
// drawn exactly is neither drawn nor presented again, so a screen on which nothing moves costs
// only its scene walk. Textures are told apart by the engine texture's serial, never by address.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;

namespace eng {

class SdlCallList {
public:
    struct IntRect {
        int x, y, w, h;
    };
    struct FloatRect {
        float x, y, w, h;
    };
    struct Vertex {  // laid out as SDL_Vertex
        float x, y;
        uint8_t r, g, b, a;
        float u, v;
    };

    explicit SdlCallList(SDL_Renderer* renderer) : m_renderer(renderer) {}

    // Kept until the frame ends (a window) or run at once (offscreen).
    void setDeferred(bool deferred) { m_deferred = deferred; }
    bool isDeferred() const { return m_deferred; }

    void clear(uint32_t rgba);
    void fillViewport(uint32_t rgba);  // the whole viewport, blended like any fill
    void clip(const IntRect* rect);    // null: no clipping
    void modulate(SDL_Texture* texture, uint64_t serial, uint32_t rgba);
    void blend(SDL_Texture* texture, uint64_t serial, bool on);  // off: copied as it is
    void copy(SDL_Texture* texture, uint64_t serial, const IntRect& src, const FloatRect& dst,
              double angle, int flip);
    void geometry(SDL_Texture* texture, uint64_t serial, const Vertex* vertices, int count,
                  const int* indices, int indexCount);

    // Runs the kept calls now (a frame read back before it ends).
    void runPending();
    // Ends the frame. True when it was drawn; false when it repeated the last frame drawn and
    // nothing ran (then it is not to be presented either).
    bool finish();
    // The next frame is drawn whatever it holds: the window was uncovered or resized.
    void drawNextFrame() { m_forceNext = true; }

private:
    enum class Kind : uint8_t { Clear, Fill, Clip, NoClip, Modulate, Blend, Copy, Geometry };
    struct Call {
        Call();  // zeroed whole, so that calls compare byte for byte
        Kind kind;
        int flip;
        uint64_t serial;
        SDL_Texture* texture;
        IntRect src;
        FloatRect dst;
        double angle;
        uint32_t rgba;
        uint32_t first, count, indexFirst, indexCount;
    };
    struct Frame {
        std::vector<Call> calls;
        std::vector<Vertex> vertices;
        std::vector<int> indices;
        void reset();
        bool operator==(const Frame& other) const;
    };

    void add(const Call& call);
    void run(const Frame& frame, size_t from);

    SDL_Renderer* m_renderer;
    bool m_deferred = false;
    bool m_forceNext = true;
    bool m_ran = false;  // this frame's calls have run already
    Frame m_frame, m_last;
};

}  // namespace eng
