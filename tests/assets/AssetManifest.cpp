// Reading the asset manifest files and expanding frame rows into cells.
#include "AssetManifest.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace {

const char* const kColumns[] = {"file", "x", "y", "w", "h", "frames", "columns", "use", "where"};

std::vector<std::string> splitTabs(const std::string& line) {
    std::vector<std::string> out;
    std::string cell;
    std::istringstream in(line);
    while (std::getline(in, cell, '\t')) out.push_back(cell);
    if (!line.empty() && line.back() == '\t') out.push_back("");
    return out;
}

// Parses a non-negative integer cell; empty gives fallback; false on anything else.
bool parseCount(const std::string& cell, int fallback, int& out) {
    if (cell.empty()) {
        out = fallback;
        return true;
    }
    if (!std::all_of(cell.begin(), cell.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return false;
    }
    if (cell.size() > 6) return false;
    out = std::stoi(cell);
    return true;
}

}  // namespace

AssetManifest AssetManifest::load(const std::string& dir) {
    AssetManifest manifest;
    std::vector<fs::path> paths;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(dir, ec)) {
        if (entry.path().extension() == ".tsv") paths.push_back(entry.path());
    }
    if (ec) manifest.m_errors.push_back("cannot list " + dir);
    std::sort(paths.begin(), paths.end());
    for (const auto& p : paths) manifest.parseFile(p.string(), p.filename().string());
    return manifest;
}

void AssetManifest::parseFile(const std::string& path, const std::string& name) {
    m_files.push_back(name);
    std::ifstream in(path);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const std::string where = name + ":" + std::to_string(number);
        std::vector<std::string> cells = splitTabs(line);
        if (number == 1) {
            if (cells != std::vector<std::string>(std::begin(kColumns), std::end(kColumns))) {
                m_errors.push_back(where + ": header is not the manifest's nine columns");
            }
            continue;
        }
        if (line.empty()) continue;
        if (cells.size() != 9) {
            m_errors.push_back(where + ": " + std::to_string(cells.size()) + " columns, not 9");
            continue;
        }
        ManifestRect row;
        row.file = cells[0];
        row.use = cells[7];
        row.source = where;
        row.hasRect =
            !cells[1].empty() || !cells[2].empty() || !cells[3].empty() || !cells[4].empty();
        bool ok = parseCount(cells[1], 0, row.x) && parseCount(cells[2], 0, row.y) &&
                  parseCount(cells[3], 0, row.w) && parseCount(cells[4], 0, row.h) &&
                  parseCount(cells[5], 1, row.frames) && parseCount(cells[6], 1, row.columns);
        if (!ok || row.file.empty()) {
            m_errors.push_back(where + ": unreadable row");
            continue;
        }
        if (row.hasRect && (row.w <= 0 || row.h <= 0 || row.frames < 1 || row.columns < 1)) {
            m_errors.push_back(where + ": empty rectangle or frame layout");
            continue;
        }
        m_rows.push_back(row);
    }
}

std::vector<std::string> AssetManifest::files() const {
    std::vector<std::string> out;
    for (const auto& row : m_rows) {
        if (std::find(out.begin(), out.end(), row.file) == out.end()) out.push_back(row.file);
    }
    return out;
}

std::vector<const ManifestRect*> AssetManifest::rowsOf(const std::string& file) const {
    std::vector<const ManifestRect*> out;
    for (const auto& row : m_rows) {
        if (row.file == file) out.push_back(&row);
    }
    return out;
}

std::vector<ManifestRect> AssetManifest::cells(const ManifestRect& row) {
    std::vector<ManifestRect> out;
    for (int i = 0; i < row.frames; ++i) {
        ManifestRect cell = row;
        cell.x = row.x + (i % row.columns) * row.w;
        cell.y = row.y + (i / row.columns) * row.h;
        cell.frames = cell.columns = 1;
        out.push_back(cell);
    }
    return out;
}
