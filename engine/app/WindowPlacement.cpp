#include "engine/app/WindowPlacement.h"

#include <algorithm>
#include <cstdio>
#include <sstream>

#include "engine/io/FileUtils.h"

namespace eng {

namespace {
constexpr int kMaxCoordinate = 1 << 20;  // beyond any display arrangement
constexpr size_t kMaxFileBytes = 256;

bool inRange(long long v, long long lo, long long hi) {
    return v >= lo && v <= hi;
}

// How many points of the window's top edge (where the title bar is grabbed) lie on a display.
float topEdgeOn(const Rect& d, float x, float y, float w) {
    if (y < d.y || y >= d.y + d.height) return 0;
    return std::max(0.0f, std::min(x + w, d.x + d.width) - std::max(x, d.x));
}
}  // namespace

bool WindowPlacement::operator==(const WindowPlacement& o) const {
    return m_x == o.m_x && m_y == o.m_y && m_width == o.m_width && m_height == o.m_height &&
           m_fullscreen == o.m_fullscreen;
}

std::string WindowPlacement::format() const {
    return std::to_string(m_x) + " " + std::to_string(m_y) + " " + std::to_string(m_width) + " " +
           std::to_string(m_height) + " " + (m_fullscreen ? "1" : "0") + "\n";
}

std::optional<WindowPlacement> WindowPlacement::parse(const std::string& text) {
    std::istringstream in(text);
    long long x, y, w, h, full;
    if (!(in >> x >> y >> w >> h >> full)) return std::nullopt;
    std::string rest;
    if (in >> rest) return std::nullopt;
    if (!inRange(x, -kMaxCoordinate, kMaxCoordinate) ||
        !inRange(y, -kMaxCoordinate, kMaxCoordinate) || !inRange(w, kMinSide, kMaxCoordinate) ||
        !inRange(h, kMinSide, kMaxCoordinate) || !inRange(full, 0, 1))
        return std::nullopt;
    return WindowPlacement(int(x), int(y), int(w), int(h), full == 1);
}

std::optional<WindowPlacement> WindowPlacement::fittedTo(const std::vector<Rect>& displays) const {
    const Rect* best = nullptr;
    float bestEdge = 0;
    for (const Rect& d : displays) {
        float edge = topEdgeOn(d, float(m_x), float(m_y), float(m_width));
        if (edge > bestEdge) best = &d, bestEdge = edge;
    }
    if (!best || bestEdge < std::min<float>(kMinVisible, float(m_width))) return std::nullopt;
    WindowPlacement fitted = *this;
    fitted.m_width = std::min(m_width, int(best->width));
    fitted.m_height = std::min(m_height, int(best->height));
    // Shrunk to fit: keep it on that display whole.
    if (fitted.m_width < m_width) fitted.m_x = int(best->x);
    if (fitted.m_height < m_height) fitted.m_y = int(best->y);
    if (fitted.m_width < kMinSide || fitted.m_height < kMinSide) return std::nullopt;
    return fitted;
}

std::optional<WindowPlacement> WindowPlacement::load(const std::string& dir) {
    std::vector<uint8_t> bytes;
    const std::string path = dir + kFileName;
    if (!FileUtils::exists(path) || !FileUtils::readFile(path, bytes) ||
        bytes.size() > kMaxFileBytes)
        return std::nullopt;
    return parse(std::string(bytes.begin(), bytes.end()));
}

bool WindowPlacement::save(const std::string& dir) const {
    const std::string text = format();
    return FileUtils::replaceFile(dir + kFileName, std::vector<uint8_t>(text.begin(), text.end()));
}

}  // namespace eng
