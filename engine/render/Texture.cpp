#include "engine/render/Texture.h"

#include <atomic>

namespace eng {

namespace {
std::atomic<uint64_t> g_serial{0};
}

Texture::Texture(Image image, std::string key)
    : m_image(std::move(image)), m_key(std::move(key)), m_serial(++g_serial) {}

std::shared_ptr<Texture> Texture::create(Image image, const std::string& key) {
    if (image.empty()) return nullptr;
    return std::shared_ptr<Texture>(new Texture(std::move(image), key));
}

}  // namespace eng
