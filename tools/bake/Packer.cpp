/*
 * Counts sizes in whole blocks, lets stb_rect_pack place them on a grid of blocks, and scales the
 * places back to pixels.
 */
#include "tools/bake/Packer.h"

#include <stb_rect_pack.h>

namespace bake {

std::vector<std::optional<Rect>> PackRectangles(const std::vector<Size>& sizes, Size page, int alignment) {
    // Packing in whole blocks of `alignment` pixels keeps every place on the grid.
    const auto blocks = [&](int pixels) { return RoundUp(pixels, alignment) / alignment; };
    std::vector<stbrp_rect> boxes;
    boxes.reserve(sizes.size());
    for (const Size& size : sizes)
        boxes.push_back({.w = blocks(size.width), .h = blocks(size.height)});

    // The page rounds down where boxes round up, so no place hangs over its edge: with an
    // alignment of 8, a page 100 wide has 12 columns and a box 13 wide takes 2.
    const int columns = page.width / alignment;
    std::vector<stbrp_node> skyline(columns);
    stbrp_context context;
    stbrp_init_target(&context, columns, page.height / alignment, skyline.data(), columns);
    stbrp_pack_rects(&context, boxes.data(), static_cast<int>(boxes.size()));

    // stb_rect_pack restores the input order after its sorting, so boxes[i] still belongs to
    // sizes[i].
    std::vector<std::optional<Rect>> places(sizes.size());
    for (std::size_t i = 0; i < sizes.size(); ++i)
        if (boxes[i].was_packed)
            places[i] = Rect{boxes[i].x * alignment, boxes[i].y * alignment, sizes[i].width, sizes[i].height};
    return places;
}

} // namespace bake
