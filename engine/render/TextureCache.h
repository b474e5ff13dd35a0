// The texture cache: one texture per key (the full path of its file), decoded once. Images
// decoded elsewhere (from memory, e.g. unscrambled files) are added under their own key.
// Missing or undecodable files give null and cache nothing; a broken picture (not a whole PNG
// or JPEG of a sane size) is reported once on stderr. Main thread only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/render/Image.h"
#include "engine/render/Texture.h"

namespace eng {

class TextureCache {
public:
    static TextureCache& instance();

    // The cached texture of fullPath, or the file decoded and cached; null if it cannot be read.
    std::shared_ptr<Texture> load(const std::string& fullPath);
    std::shared_ptr<Texture> find(const std::string& key) const;  // cached only, never loads
    std::shared_ptr<Texture> addImage(const std::string& key, Image image);
    // Decodes encoded bytes (PNG/JPEG) and caches them under key; null if they do not decode.
    std::shared_ptr<Texture> addFromMemory(const std::string& key, const uint8_t* data,
                                           size_t size);
    std::shared_ptr<Texture> addFromMemory(const std::string& key,
                                           const std::vector<uint8_t>& bytes) {
        return addFromMemory(key, bytes.data(), bytes.size());
    }

    // One line on stderr the first time key turns out to be a broken picture.
    void reportBroken(const std::string& key, const std::string& why);

    void remove(const std::string& key);
    size_t removeUnused();  // drops textures nobody else holds; returns how many
    void clear();
    size_t count() const { return m_textures.size(); }
    size_t decodedBytes() const;                      // the pixels the cached textures hold
    size_t fileReads() const { return m_fileReads; }  // files decoded by load(), for tests

private:
    TextureCache() = default;
    std::map<std::string, std::shared_ptr<Texture>> m_textures;
    size_t m_fileReads = 0;
    std::set<std::string> m_reportedBroken;
};

}  // namespace eng
