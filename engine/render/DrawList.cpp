/*
 * Triangles go into one vertex array, and consecutive ones of the same texture share a batch.
 * Commands only note their place among the batches; runCommands() later lets them insert batches
 * there. Inserted vertices still go to the array's end, so the order of the batches, not of the
 * vertices, is the drawing order.
 */
#include "engine/render/DrawList.h"

#include <cstring>

namespace engine {

void DrawList::addQuad(const Texture& texture, const Quad& quad) {
    const std::array triangles{quad[0], quad[1], quad[2], quad[2], quad[1], quad[3]};
    addTriangles(&texture, triangles);
}

void DrawList::addTriangles(const Texture* texture, std::span<const Vertex> vertices) {
    if (vertices.empty())
        return;
    if (!_last_batch_open || _batches.back().texture.get() != texture)
        _batches.push_back({texture, _vertices.size()});
    _last_batch_open = true;
    _batches.back().count += vertices.size();
    _vertices.insert(_vertices.end(), vertices.begin(), vertices.end());
}

void DrawList::addCommand(std::function<void()> command) {
    _commands.push_back({std::move(command), _batches.size()});
    // Otherwise later triangles of the same texture would join a batch that is drawn before the
    // command.
    _last_batch_open = false;
    _had_commands = true;
}

void DrawList::runCommands() {
    const std::size_t batchesOfNodes = _batches.size();
    for (const Command& command : std::exchange(_commands, {})) {
        // Shifted by what earlier commands inserted: with 3 batches at first, a command noted at 3
        // inserts at 5 once another has added 2.
        _insertion_point = command.batches_before + (_batches.size() - batchesOfNodes);
        command.run();
    }
}

void DrawList::insertClipped(const Texture* texture, std::span<const Vertex> vertices,
                             std::span<const std::uint16_t> indices, const Rect& clip) {
    _batches.insert(_batches.begin() + static_cast<std::ptrdiff_t>(_insertion_point++),
                    {texture, _vertices.size(), indices.size(), clip});
    // The last batch's vertices may no longer end the array, so it can't be extended.
    _last_batch_open = false;
    for (const std::uint16_t index : indices)
        _vertices.push_back(vertices[index]);
}

// Commands that have not run are not compared.
bool DrawList::looksLike(const DrawList& other) const {
    static_assert(sizeof(Vertex) == 2 * sizeof(Vec2) + sizeof(Color4B), "padding would spoil comparing the bytes");
    // Equal batches cover equally many vertices.
    return _batches == other._batches && (_vertices.empty() || std::memcmp(_vertices.data(), other._vertices.data(),
                                                                           _vertices.size() * sizeof(Vertex)) == 0);
}

void DrawList::clear() {
    _vertices.clear();
    _batches.clear();
    _commands.clear();
    _insertion_point = 0;
    _last_batch_open = false;
    _had_commands = false;
}

} // namespace engine
