// The repository's asset manifest: every file the game loads and every rectangle the code cuts
// from it, read from all assets/manifest/*.tsv (columns file x y w h frames columns use where).
// A row with frames > 1 stands for that many cells of w × h, `columns` per line from (x, y).
#pragma once

#include <map>
#include <string>
#include <vector>

struct ManifestRect {
    std::string file;  // relative to the assets root, e.g. "pzImage/menu/pop.png"
    int x = 0, y = 0, w = 0, h = 0;
    int frames = 1, columns = 1;
    std::string use;
    std::string source;    // "<manifest file>:<line>" for messages
    bool hasRect = false;  // false for whole-file rows (sounds, the font)
};

class AssetManifest {
public:
    // Reads every *.tsv in dir; problems (bad header, bad numbers) are collected, not thrown.
    static AssetManifest load(const std::string& dir);

    const std::vector<ManifestRect>& rows() const { return m_rows; }
    const std::vector<std::string>& errors() const { return m_errors; }
    std::vector<std::string> manifestFiles() const { return m_files; }
    // Files in first-seen order with all their rows.
    std::vector<std::string> files() const;
    std::vector<const ManifestRect*> rowsOf(const std::string& file) const;
    // The cells (x, y, w, h) a row covers: one, or one per frame.
    static std::vector<ManifestRect> cells(const ManifestRect& row);

private:
    void parseFile(const std::string& path, const std::string& name);
    std::vector<ManifestRect> m_rows;
    std::vector<std::string> m_errors;
    std::vector<std::string> m_files;
};
