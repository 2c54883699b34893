/*
 * Reads pictures on the calling thread or on workers and makes textures of them on the main
 * thread. An asynchronous load waits in _read_ahead, moves to _loads once it is asked for, and
 * reaches finish() through the scheduler when its future is ready. Both ways end in store(), where
 * a failure leaves a null entry, so that the file is neither read nor logged again.
 */
#include "engine/assets/TextureCache.h"

#include "engine/render/Image.h"
#include "engine/render/Rasterizer.h"
#include "engine/system/Log.h"
#include "engine/system/Scheduler.h"

#include <future>

namespace engine {
namespace {

/// A picture as the worker reads it: its pixels, or why it has none.
struct ReadPicture {
    Image picture;
    std::string error;
};

ReadPicture readPicture(const std::string& file, int largestSide) {
    ReadPicture read;
    read.picture = Image::load(file, largestSide, &read.error);
    read.picture.premultiply();
    return read;
}

} // namespace

struct TextureCache::Load {
    std::string file;
    std::function<void(Texture*)> done;
    // A future from std::async blocks in its destructor until the read has ended.
    std::future<ReadPicture> picture;
};

TextureCache::TextureCache(Scheduler& scheduler) : _scheduler(scheduler) {}

TextureCache::~TextureCache() = default;

Texture* TextureCache::find(const std::string& file) const {
    const auto found = _textures.find(file);
    return found != _textures.end() ? found->second.get() : nullptr;
}

Texture* TextureCache::load(const std::string& file) {
    if (_textures.contains(file))
        return find(file);
    const ReadPicture read = readPicture(file, _getLargestSide());
    return store(file, read.picture, read.error);
}

void TextureCache::loadAsync(const std::string& file, std::function<void(Texture*)> done) {
    if (!_textures.contains(file)) {
        readAhead(file);
        // readAhead() has made sure of an entry, so extract() finds one. A second request for the
        // same file before the first completes starts a read of its own.
        _loads.push_back(_read_ahead.extract(file).mapped());
        _loads.back()->done = std::move(done);
    } else if (done) {
        done(find(file));
    }
}

void TextureCache::readAhead(const std::string& file) {
    if (!_textures.contains(file) && !_read_ahead.contains(file))
        _read_ahead[file] = std::make_shared<Load>(
            Load{file, {}, std::async(std::launch::async, readPicture, file, _getLargestSide())});
}

void TextureCache::queueFinishedLoads() {
    std::erase_if(_loads, [this](const std::shared_ptr<Load>& load) {
        const bool finished = load->picture.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
        // The task shares ownership, as the load leaves _loads right after this.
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
    Texture* texture = find(load.file);
    // Another load may have stored the file meanwhile; its result is kept, even a null one, and
    // this picture is dropped.
    if (!_textures.contains(load.file)) {
        const ReadPicture read = load.picture.get();
        texture = store(load.file, read.picture, read.error);
    }
    if (load.done)
        load.done(texture);
}

Texture* TextureCache::store(const std::string& file, const Image& picture, const std::string& error) {
    Ref<Texture>& texture = _textures[file];
    if (picture.empty())
        log::error(error);
    else
        texture = make<Texture>(picture);
    return texture;
}

// Only the main thread may ask the graphics card, so the workers are handed its answer.
int TextureCache::_getLargestSide() {
    if (_largest_side <= 0)
        _largest_side = Rasterizer::getMaxTextureSize();
    return _largest_side;
}

} // namespace engine
