// Where the desktop window was when the player last left it: position, size and whether it was
// fullscreen, kept as one short line in the data folder. Reading is forgiving (a damaged or
// foreign file is no placement at all) and a remembered place is only used while a display
// still shows enough of it. No SDL here: the window back end asks and applies.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"

namespace eng {

class WindowPlacement {
public:
    static constexpr const char* kFileName = "window.txt";
    static constexpr int kMinSide = 120;    // smaller than this is no window a player would keep
    static constexpr int kMinVisible = 64;  // of the title bar's width, left on some display

    WindowPlacement() = default;
    WindowPlacement(int x, int y, int width, int height, bool fullscreen)
        : m_x(x), m_y(y), m_width(width), m_height(height), m_fullscreen(fullscreen) {}

    int x() const { return m_x; }
    int y() const { return m_y; }
    int width() const { return m_width; }
    int height() const { return m_height; }
    bool fullscreen() const { return m_fullscreen; }
    bool operator==(const WindowPlacement& o) const;

    // "x y width height fullscreen", window points, the position of the top-left corner.
    std::string format() const;
    static std::optional<WindowPlacement> parse(const std::string& text);

    // The remembered placement fitted to the displays there are now (their usable areas): a
    // size larger than the display it is on shrinks to fit, and a window no display would show
    // enough of is no placement (the caller centres a fresh one instead).
    std::optional<WindowPlacement> fittedTo(const std::vector<Rect>& displays) const;

    // The file in a data directory (ending with '/'); none when missing or unreadable.
    static std::optional<WindowPlacement> load(const std::string& dir);
    bool save(const std::string& dir) const;

private:
    int m_x = 0, m_y = 0, m_width = 0, m_height = 0;
    bool m_fullscreen = false;
};

}  // namespace eng
