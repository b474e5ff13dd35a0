#include "engine/render/TextureCache.h"

#include <cstdio>

#include "engine/core/Program.h"
#include "engine/render/ImageDecoder.h"

namespace eng {

TextureCache& TextureCache::instance() {
    static TextureCache cache;
    return cache;
}

std::shared_ptr<Texture> TextureCache::load(const std::string& fullPath) {
    if (fullPath.empty()) return nullptr;
    if (auto cached = find(fullPath)) return cached;
    std::vector<uint8_t> bytes;
    std::string why;
    if (!ImageDecoder::readEncodedFile(fullPath, bytes, &why)) {
        if (!why.empty()) reportBroken(fullPath, why);  // a missing file is not reported here
        return nullptr;
    }
    ++m_fileReads;
    return addFromMemory(fullPath, bytes);
}

std::shared_ptr<Texture> TextureCache::find(const std::string& key) const {
    auto it = m_textures.find(key);
    return it == m_textures.end() ? nullptr : it->second;
}

std::shared_ptr<Texture> TextureCache::addImage(const std::string& key, Image image) {
    auto texture = Texture::create(std::move(image), key);
    if (texture) m_textures[key] = texture;
    return texture;
}

std::shared_ptr<Texture> TextureCache::addFromMemory(const std::string& key, const uint8_t* data,
                                                     size_t size) {
    Image image;
    std::string why;
    if (!ImageDecoder::decodeMemory(data, size, image, &why)) {
        reportBroken(key, why);
        return nullptr;
    }
    return addImage(key, std::move(image));
}

void TextureCache::reportBroken(const std::string& key, const std::string& why) {
    if (!m_reportedBroken.insert(key).second) return;
    std::fprintf(stderr, "%s: broken picture %s: %s\n", Program::current().name.c_str(),
                 key.c_str(), why.c_str());
}

void TextureCache::remove(const std::string& key) {
    m_textures.erase(key);
}

size_t TextureCache::removeUnused() {
    size_t removed = 0;
    for (auto it = m_textures.begin(); it != m_textures.end();) {
        if (it->second.use_count() == 1) {
            it = m_textures.erase(it);
            ++removed;
        } else {
            ++it;
        }
    }
    return removed;
}

size_t TextureCache::decodedBytes() const {
    size_t bytes = 0;
    for (const auto& entry : m_textures) bytes += entry.second->image().rgba.size();
    return bytes;
}

void TextureCache::clear() {
    m_textures.clear();
}

}  // namespace eng
