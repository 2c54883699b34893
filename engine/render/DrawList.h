#pragma once

#include "engine/render/Texture.h"
#include "engine/render/Vertex.h"

#include <functional>
#include <optional>
#include <vector>

namespace engine {

/// Everything that one frame draws, in order: triangles, grouped into batches of one texture. It knows nothing of
/// OpenGL, so frames can be built and compared at no cost to the graphics card.
class DrawList {
public:
    struct Batch {
        Ref<const Texture> texture; ///< Null for plain colour. Held, so that an equal address means an equal picture.
        std::size_t first = 0;
        std::size_t count = 0;
        std::optional<Rect> clip;

        bool operator==(const Batch&) const = default;
    };

    const std::vector<Vertex>& getVertices() const { return _vertices; }
    const std::vector<Batch>& getBatches() const { return _batches; }

    void addQuad(const Texture& texture, const Quad& quad);
    void addTriangles(const Texture* texture, std::span<const Vertex> vertices);
    void addCommand(std::function<void()> command);

    /// Runs the commands and forgets them.
    void runCommands();

    /// For the command that is running: adds a batch at the command's place in the order.
    void insertClipped(const Texture* texture, std::span<const Vertex> vertices, std::span<const std::uint16_t> indices,
                       const Rect& clip);

    bool hadCommands() const { return _had_commands; }
    bool looksLike(const DrawList& other) const;

    /// Keeps the memory for the next frame.
    void clear();

private:
    struct Command {
        std::function<void()> run;
        std::size_t batches_before;
    };

    std::vector<Vertex> _vertices;
    std::vector<Batch> _batches;
    std::vector<Command> _commands;
    std::size_t _insertion_point = 0;
    bool _last_batch_open = false;
    bool _had_commands = false;
};

} // namespace engine
