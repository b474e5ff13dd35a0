// Counts, frame by frame, which screens of the game a run has reached: the scene layer that is
// "mainlayer", every layer open over it, and the kind of every popup menu; a screen of a class
// it has no name for is counted under its class, so a new screen shows up in the report. It only
// looks at the running scene; it never touches a screen.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

class ScreenCensus {
public:
    // One screen the census knows by name, with the frames it was seen on.
    struct Seen {
        std::string name;
        int64_t frames = 0;
    };

    // Looks at the running scene once.
    void count();

    const std::vector<Seen>& scenes() const { return m_scenes; }
    const std::vector<Seen>& layers() const { return m_layers; }
    const std::vector<Seen>& popupKinds() const { return m_popupKinds; }
    // The running scene's name ("main menu"), empty when it is none the census knows.
    static std::string sceneName();
    // Names that never showed, from each of the three lists.
    std::vector<std::string> missing() const;
    // The report the monkey prints: one line per list.
    std::string report() const;

    ScreenCensus();

private:
    std::vector<Seen> m_scenes;
    std::vector<Seen> m_layers;
    std::vector<Seen> m_popupKinds;
    std::map<std::string, int64_t> m_others;  // screens of a class no list names, by class
};
