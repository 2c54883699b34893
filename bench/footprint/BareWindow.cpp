// What the game is measured against: a window of its size that draws one picture with OpenGL ES, whenever it is
// exposed.

#include <SDL.h>

#include <cstdlib>
#include <numeric>
#include <vector>

namespace {

constexpr int WIDTH = 500;
constexpr int HEIGHT = 720;

SDL_Texture* CreatePicture(SDL_Renderer* renderer) {
    std::vector<Uint32> pixels(WIDTH * HEIGHT);
    // Each pixel takes its own index as its colour, from 0 to 359,999, so the picture is not one
    // flat area.
    std::iota(pixels.begin(), pixels.end(), 0);
    SDL_Texture* picture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STATIC, WIDTH, HEIGHT);
    // The pitch is the length of a row in bytes: 500 pixels of 4 bytes make 2000.
    SDL_UpdateTexture(picture, nullptr, pixels.data(), WIDTH * sizeof(Uint32));
    return picture;
}

} // namespace

int main() {
    // Both hints come first, because SDL reads the driver when it creates the renderer and the
    // scale quality when it creates a texture.
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengles2");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    if (SDL_Init(SDL_INIT_VIDEO) != 0 || SDL_CreateWindowAndRenderer(WIDTH, HEIGHT, 0, &window, &renderer) != 0) {
        SDL_Log("%s", SDL_GetError());
        return EXIT_FAILURE;
    }

    SDL_Texture* picture = CreatePicture(renderer);
    // SDL_WaitEvent sleeps until something happens, so an untouched window costs next to no
    // processor time. The loop ends on a quit event, or when the wait itself fails and returns 0.
    for (SDL_Event event; SDL_WaitEvent(&event) && event.type != SDL_QUIT;) {
        if (event.type != SDL_WINDOWEVENT || event.window.event != SDL_WINDOWEVENT_EXPOSED)
            continue;
        SDL_RenderCopy(renderer, picture, nullptr, nullptr);
        SDL_RenderPresent(renderer);
    }
    SDL_Quit();
    return EXIT_SUCCESS;
}
