// The SDL_Renderer back end of Renderer, for a window (accelerated where available) or for an
// offscreen software surface that needs no display. Keeps one SDL texture per engine texture,
// uploaded on first use and released once the engine texture is gone.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/backend/sdl/SdlCallList.h"
#include "engine/core/Program.h"
#include "engine/render/Renderer.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;
struct SDL_Window;

namespace eng {

class Texture;

class SdlRenderer : public Renderer {
public:
    // Work the back end saves below the plain SDL calls. The screen benchmark switches them
    // off to measure the plain calls they replace.
    struct Cuts {
        bool cull = true;               // no call for a picture wholly outside the clip
        bool rotatedAsGeometry = true;  // software window: a turned picture as two triangles
        bool opaqueCopied = true;       // an opaque picture at full opacity is not blended
        static Cuts none() { return {false, false, false}; }
    };

    // Offscreen software renderer drawing into a width × height surface; null on failure.
    static std::unique_ptr<SdlRenderer> createOffscreen(int width, int height);
    // Renderer of an existing window; software forces SDL's software renderer.
    static std::unique_ptr<SdlRenderer> createForWindow(SDL_Window* window, bool software);
    ~SdlRenderer() override;

    void beginFrame(Color4B clear) override;
    void drawTexture(const Texture& texture, const Rect& src, const Affine& toWorld, Size size,
                     bool flipX, bool flipY, Color3B color, uint8_t opacity) override;
    void fillPolygon(const std::vector<Vec2>& worldPoints, Color4B color) override;
    void pushClip(const Rect& worldRect) override;
    void popClip() override;
    void endFrame() override;
    bool readPixels(Image& out) override;
    Size designSize() const override { return m_design; }
    void setDesignSize(Size size) override { m_design = size; }
    void setPlacement(ResolutionPolicy policy, Color4B border) override {
        m_policy = policy;
        m_border = border;
    }

    SDL_Renderer* sdl() const { return m_renderer; }
    std::string name() const;  // the SDL renderer's name ("software", "opengl", ...)
    size_t uploadedTextures() const { return m_textures.size(); }
    // A frame whose calls repeat the last frame drawn is neither drawn nor presented (on for a
    // window, off offscreen); drawNextFrame() draws the next one whatever it holds (a window
    // uncovered). framesDrawn() counts the frames that were.
    void setSkipRepeatedFrames(bool skip) { m_calls->setDeferred(skip); }
    void drawNextFrame() { m_calls->drawNextFrame(); }
    uint64_t framesDrawn() const { return m_framesDrawn; }
    Cuts cuts() const { return m_cuts; }
    void setCuts(Cuts cuts) { m_cuts = cuts; }

private:
    SdlRenderer() = default;
    struct Uploaded {
        std::weak_ptr<const Texture> owner;
        SDL_Texture* sdl = nullptr;
        uint64_t serial = 0;
        uint32_t mod = 0xffffffff;  // colour and alpha modulation last set (RGBA)
        bool opaque = false;        // every pixel fully opaque
        bool blending = true;       // blend mode last set
    };
    Uploaded* upload(const Texture& texture);
    void setModulation(Uploaded& up, Color3B color, uint8_t opacity);
    void setBlending(Uploaded& up, uint8_t opacity);
    void releaseExpired();
    Vec2 toPixel(Vec2 world) const;
    void applyClip();
    bool placeViewport(int outputWidth, int outputHeight);
    bool outsideClip(float x0, float y0, float x1, float y1) const;
    void drawQuad(Uploaded& up, const Texture& texture, const Rect& src, const Vec2 (&corner)[4],
                  bool flipX, bool flipY, Color3B color, uint8_t opacity);

    SDL_Renderer* m_renderer = nullptr;
    std::unique_ptr<SdlCallList> m_calls;
    std::vector<SdlCallList::Vertex> m_polygon;  // kept between fills: no allocation per fill
    std::vector<int> m_fan;
    SDL_Surface* m_surface = nullptr;  // offscreen target, owned
    bool m_presents = false;
    uint64_t m_framesDrawn = 0;
    bool m_software = false;  // SDL's own software renderer (turned copies are slow there)
    Cuts m_cuts;
    int m_outW = 0, m_outH = 0;                     // the target in pixels, this frame
    Size m_design = Program::current().designSize;  // the Director sets it every frame
    ResolutionPolicy m_policy = ResolutionPolicy::StretchToFill;
    Color4B m_border{0, 0, 0, 255};
    float m_sx = 1, m_sy = 1;  // design point -> pixel of the viewport
    std::unordered_map<uint64_t, Uploaded> m_textures;
    uint64_t m_lastSerial = 0;  // consecutive draws of one texture skip the lookup
    Uploaded* m_last = nullptr;
    std::vector<Rect> m_clips;  // pixel rectangles
    bool m_clipUsed = false;
    uint32_t m_frames = 0;
};

}  // namespace eng
