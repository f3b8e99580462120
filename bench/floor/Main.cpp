// The floor that the game's start is held against: a program that opens a window like the game's, draws one frame and
// reports its memory. With --hold it then waits to be ended, so that its memory can be looked at from outside.
#include <cstdio>
#include <fstream>
#include <string>
#include <string_view>

#include <unistd.h>

#include <SDL.h>

namespace {

long ResidentKilobytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmRSS:"))
            return std::stol(line.substr(6));
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        return 1;
    SDL_Window* window = SDL_CreateWindow("Bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 540, 960,
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
    if (!renderer)
        return 1;
    SDL_SetRenderDrawColor(renderer, 40, 30, 90, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    std::printf("FIRST_FRAME %ld\n", ResidentKilobytes());
    std::fflush(stdout);
    if (argc > 1 && std::string_view(argv[1]) == "--hold")
        pause();
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
