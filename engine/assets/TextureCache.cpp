#include "engine/assets/TextureCache.h"

#include "engine/render/Image.h"
#include "engine/render/Rasterizer.h"
#include "engine/system/Log.h"
#include "engine/system/Scheduler.h"

#include <future>

namespace engine {
namespace {

Image readPicture(const std::string& file) {
    Image picture = Image::load(file);
    picture.premultiply();
    return picture;
}

} // namespace

struct TextureCache::Load {
    std::string file;
    std::function<void(Texture*)> done;
    std::future<Image> picture;
};

TextureCache::TextureCache(Scheduler& scheduler) : _scheduler(scheduler) {}

TextureCache::~TextureCache() = default;

Texture* TextureCache::find(const std::string& file) const {
    const auto found = _textures.find(file);
    return found != _textures.end() ? found->second.get() : nullptr;
}

Texture* TextureCache::load(const std::string& file) {
    return _textures.contains(file) ? find(file) : store(file, readPicture(file));
}

void TextureCache::loadAsync(const std::string& file, std::function<void(Texture*)> done) {
    if (!_textures.contains(file)) {
        readAhead(file);
        _loads.push_back(_read_ahead.extract(file).mapped());
        _loads.back()->done = std::move(done);
    } else if (done) {
        done(find(file));
    }
}

void TextureCache::readAhead(const std::string& file) {
    if (!_textures.contains(file) && !_read_ahead.contains(file))
        _read_ahead[file] = std::make_shared<Load>(Load{file, {}, std::async(std::launch::async, readPicture, file)});
}

void TextureCache::queueFinishedLoads() {
    std::erase_if(_loads, [this](const std::shared_ptr<Load>& load) {
        const bool finished = load->picture.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
        if (finished)
            _scheduler.post([this, load] { finish(*load); });
        return finished;
    });
}

void TextureCache::waitForLoads() {
    for (const auto& load : _loads)
        load->picture.wait();
}

void TextureCache::finish(Load& load) {
    Texture* texture = _textures.contains(load.file) ? find(load.file) : store(load.file, load.picture.get());
    if (load.done)
        load.done(texture);
}

Texture* TextureCache::store(const std::string& file, const Image& picture) {
    Ref<Texture>& texture = _textures[file];
    if (picture.empty())
        log::error("cannot read the picture " + file);
    else if (std::max(picture.width, picture.height) > Rasterizer::getMaxTextureSize())
        log::error("the picture " + file + " is too large for the graphics card");
    else
        texture = make<Texture>(picture);
    return texture;
}

} // namespace engine
