// SDL_ttf implementation of Font. TTF needs no video subsystem, so fonts work headless.
#include <SDL.h>
#include <SDL_ttf.h>

#include <array>
#include <map>
#include <mutex>

#include "engine/backend/sdl/SdlSurfaceImage.h"
#include "engine/io/FileUtils.h"
#include "engine/text/Font.h"

namespace eng {

namespace {

class SdlFont : public Font {
public:
    explicit SdlFont(TTF_Font* font) : m_font(font) {}
    ~SdlFont() override { TTF_CloseFont(m_font); }

    int measure(const std::string& line) override {
        int w = 0, h = 0;
        if (line.empty() || TTF_SizeUTF8(m_font, line.c_str(), &w, &h) != 0) return 0;
        return w;
    }
    int height() override { return TTF_FontHeight(m_font); }
    int lineSkip() override { return TTF_FontLineSkip(m_font); }

    bool renderLine(const std::string& line, Image& out) override {
        out = Image{};
        if (line.empty()) return false;
        SDL_Surface* s =
            TTF_RenderUTF8_Blended(m_font, line.c_str(), SDL_Color{255, 255, 255, 255});
        return SdlSurfaceImage::takeAsImage(s, out);
    }

private:
    TTF_Font* m_font;
};

std::mutex g_fontMutex;
std::map<std::pair<std::string, int>, std::weak_ptr<Font>> g_fonts;

constexpr std::array<const char*, 2> kSystemFontDirs = {"/usr/share/fonts/truetype/nanum/",
                                                        "/usr/share/fonts/truetype/"};
constexpr const char* kDefaultSystemFont = "/usr/share/fonts/truetype/nanum/NanumGothic.ttf";

}  // namespace

std::shared_ptr<Font> Font::open(const std::string& path, int pixelSize) {
    if (pixelSize <= 0 || pixelSize > 1000 || !FileUtils::exists(path)) return nullptr;
    std::lock_guard<std::mutex> lock(g_fontMutex);
    auto& slot = g_fonts[{path, pixelSize}];
    if (auto cached = slot.lock()) return cached;
    if (!TTF_WasInit() && TTF_Init() != 0) return nullptr;
    TTF_Font* f = TTF_OpenFont(path.c_str(), pixelSize);
    if (!f) return nullptr;
    auto font = std::make_shared<SdlFont>(f);
    slot = font;
    return font;
}

std::string Font::systemFontPath(const std::string& name) {
    if (!name.empty() && FileUtils::exists(name)) return name;
    // A bare name such as "NanumGothic" (no path separators: never a way out of the font folders).
    if (!name.empty() && name.find('/') == std::string::npos &&
        name.find("..") == std::string::npos) {
        for (const char* dir : kSystemFontDirs) {
            std::string candidate = std::string(dir) + name + ".ttf";
            if (FileUtils::exists(candidate)) return candidate;
        }
    }
    return FileUtils::exists(kDefaultSystemFont) ? kDefaultSystemFont : "";
}

}  // namespace eng
