// The floor that the game's start and memory are held against: a program that opens a window of the size that the
// game opens on this desktop, with a renderer made as the game makes its own, uploads the textures that the game's
// first screen uploads (their sizes read from a file, one `WIDTH HEIGHT` a line), draws each of them once, presents
// that frame and reports its memory. It links only what it uses: SDL, and what decodes pictures, which it decodes as
// the game does: each texture's pixels are inflated from a zlib stream, as the pages of the game's atlases are, and a
// picture file is read through SDL_image, as the players' pictures are. With --hold it then waits to be ended, so
// that its memory can be looked at from outside.
// usage: pairtile-bare-window [--textures FILE] [--hold]
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <unistd.h>

#include <SDL.h>
#include <SDL_image.h>
#include <libdeflate.h>

namespace {

long ResidentKilobytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmRSS:"))
            return std::stol(line.substr(6));
    return 0;
}

/// As the game sizes its window: nine tenths of the desktop at most, in the shape of its canvas, in steps of 16.
SDL_Point SizeThatFitsDesktop() {
    constexpr float CanvasWidth = 1080, CanvasHeight = 1920;
    SDL_Rect desktop{0, 0, 1920, 1080};
    SDL_GetDisplayUsableBounds(0, &desktop);
    const float share = 0.9f;
    const float scale = std::min({share * desktop.w / CanvasWidth, share * desktop.h / CanvasHeight, 1.0f});
    const int height = static_cast<int>(CanvasHeight * scale) / 16 * 16;
    return {height * 9 / 16, height};
}

/// The pixels as a zlib stream of stored blocks: what inflating it costs is the least that a page of the game's costs.
std::vector<uint8_t> Packed(const std::vector<uint32_t>& pixels) {
    const auto* bytes = reinterpret_cast<const uint8_t*>(pixels.data());
    const size_t size = pixels.size() * 4;
    std::vector<uint8_t> packed{0x78, 0x01};
    packed.reserve(size + size / 65535 * 5 + 16);
    for (size_t at = 0; at < size; at += 65535) {
        const auto length = static_cast<uint16_t>(std::min<size_t>(65535, size - at));
        packed.insert(packed.end(), {static_cast<uint8_t>(at + length >= size), static_cast<uint8_t>(length),
                                     static_cast<uint8_t>(length >> 8), static_cast<uint8_t>(~length),
                                     static_cast<uint8_t>(~length >> 8)});
        packed.insert(packed.end(), bytes + at, bytes + at + length);
    }
    const uint32_t sum = libdeflate_adler32(1, bytes, size);
    packed.insert(packed.end(), {static_cast<uint8_t>(sum >> 24), static_cast<uint8_t>(sum >> 16),
                                 static_cast<uint8_t>(sum >> 8), static_cast<uint8_t>(sum)});
    return packed;
}

/// A small picture file, a 16 by 16 square of one colour, as a player's picture comes: read through SDL_image, which
/// writes nothing, as the game's start writes no picture.
bool DecodePictureFile() {
    static constexpr uint8_t File[] = {
        0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44, 0x52, 0x00,
        0x00, 0x00, 0x10, 0x00, 0x00, 0x00, 0x10, 0x08, 0x06, 0x00, 0x00, 0x00, 0x1f, 0xf3, 0xff, 0x61, 0x00,
        0x00, 0x00, 0x19, 0x49, 0x44, 0x41, 0x54, 0x78, 0xda, 0x63, 0x38, 0xe0, 0xd0, 0xf0, 0x9f, 0x12, 0xcc,
        0x30, 0x6a, 0xc0, 0xa8, 0x01, 0xa3, 0x06, 0x0c, 0x17, 0x03, 0x00, 0xc9, 0x8f, 0x7f, 0x1f, 0x01, 0xf8,
        0xa0, 0xa9, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82,
    };
    SDL_Surface* read = IMG_Load_RW(SDL_RWFromConstMem(File, sizeof File), 1);
    const bool decoded = read && read->w == 16 && read->h == 16;
    SDL_FreeSurface(read);
    return decoded;
}

std::vector<std::pair<int, int>> ReadSizes(const char* path) {
    std::vector<std::pair<int, int>> sizes;
    std::ifstream file(path);
    for (int width = 0, height = 0; file >> width >> height;)
        if (width > 0 && height > 0)
            sizes.emplace_back(width, height);
    return sizes;
}

} // namespace

int main(int argc, char** argv) {
    bool hold = false;
    std::vector<std::pair<int, int>> sizes;
    for (int at = 1; at < argc; ++at) {
        const std::string_view argument = argv[at];
        if (argument == "--hold")
            hold = true;
        else if (argument == "--textures" && at + 1 < argc)
            sizes = ReadSizes(argv[++at]);
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        return 1;
    const SDL_Point size = SizeThatFitsDesktop();
    SDL_Window* window = SDL_CreateWindow("Bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_Renderer* renderer =
        window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE) : nullptr;
    if (!renderer)
        return 1;
    SDL_SetRenderDrawColor(renderer, 40, 30, 90, 255);
    SDL_RenderClear(renderer);
    if (!DecodePictureFile())
        return 1;
    // Each texture filled with pixels of its own, inflated, and drawn once, small, in a corner of the window.
    libdeflate_decompressor* inflater = libdeflate_alloc_decompressor();
    std::vector<uint32_t> pixels;
    std::vector<SDL_Texture*> textures;
    for (const auto& [width, height] : sizes) {
        pixels.assign(static_cast<size_t>(width) * height,
                      0xff000000u | static_cast<uint32_t>(textures.size() * 2654435761u));
        const std::vector<uint8_t> packed = Packed(pixels);
        if (libdeflate_zlib_decompress(inflater, packed.data(), packed.size(), pixels.data(), pixels.size() * 4,
                                       nullptr) != LIBDEFLATE_SUCCESS)
            return 1;
        SDL_Texture* texture =
            SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
        if (!texture)
            continue;
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
        SDL_UpdateTexture(texture, nullptr, pixels.data(), width * 4);
        const SDL_Rect into{static_cast<int>(textures.size() % 8) * 8, static_cast<int>(textures.size() / 8) * 8, 8, 8};
        SDL_RenderCopy(renderer, texture, nullptr, &into);
        textures.push_back(texture);
    }
    std::vector<uint32_t>().swap(pixels);
    libdeflate_free_decompressor(inflater);
    SDL_RenderPresent(renderer);
    std::printf("FIRST_FRAME %ld\n", ResidentKilobytes());
    std::fflush(stdout);
    if (hold)
        pause();
    for (SDL_Texture* texture : textures)
        SDL_DestroyTexture(texture);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
