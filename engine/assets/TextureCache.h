#pragma once

#include "engine/render/Texture.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Scheduler;

/// Textures by the name of their picture file. A picture that cannot be read, or would take more than the graphics card
/// or the memory allows, logs one error and gives null.
class TextureCache {
public:
    explicit TextureCache(Scheduler& scheduler);
    ~TextureCache();

    /// The cached texture, or null without a word.
    Texture* find(const std::string& file) const;

    /// The cached texture, read now if need be.
    Texture* load(const std::string& file);

    /// Reads the picture on a worker and calls `done` on the main thread, at once when it is cached already.
    void loadAsync(const std::string& file, std::function<void(Texture*)> done);

    /// Starts reading a picture that loadAsync will be asked for later, which then has less to wait for.
    void readAhead(const std::string& file);

    /// Hands the pictures that have been read to the main-thread queue; the director does so as a frame begins.
    void queueFinishedLoads();

    /// Blocks until every picture under way has been read, so that the next frame completes their loads.
    void waitForLoads();

private:
    struct Load;

    void finish(Load& load);
    Texture* store(const std::string& file, const Image& picture, const std::string& error);
    int _getLargestSide();

    Scheduler& _scheduler;
    std::map<std::string, Ref<Texture>> _textures; ///< Null for a picture that has failed.
    std::vector<std::shared_ptr<Load>> _loads;
    std::map<std::string, std::shared_ptr<Load>> _read_ahead;
    int _largest_side = 0; ///< The graphics card's, once asked.
};

} // namespace engine
