#include "engine/text/Font.h"

#include "engine/base/Format.h"
#include "engine/render/SdlSurface.h"
#include "engine/text/KerningTable.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <filesystem>

#include <SDL_ttf.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr float MeasuringSize = KerningTable::MeasuringSize;

/// The empty box, in ems: its side bearing, width and stroke.
constexpr float BoxBearing = 0.08f, BoxWidth = 0.46f, BoxStroke = 0.07f;

/// The file, read for the library a block at a time. The library seeks before each of its reads, and a standard stream
/// asks the system where it stands at every seek: this one keeps its place itself, and reads only what it lacks.
class FileStream {
public:
    /// A stream that closes the file when the library closes it.
    static SDL_RWops* Open(const std::string& path) {
        const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC);
        if (file < 0)
            Fail("Cannot open the font {}: {}", path, std::strerror(errno));
        struct stat status{};
        SDL_RWops* stream = fstat(file, &status) == 0 ? SDL_AllocRW() : nullptr;
        if (!stream) {
            close(file);
            Fail("Cannot read the font {}", path);
        }
        stream->type = SDL_RWOPS_UNKNOWN;
        stream->hidden.unknown.data1 = new FileStream(file, status.st_size);
        stream->size = [](SDL_RWops* rw) { return Of(rw)._size; };
        stream->seek = [](SDL_RWops* rw, Sint64 offset, int whence) { return Of(rw).Seek(offset, whence); };
        stream->read = [](SDL_RWops* rw, void* into, size_t size, size_t count) {
            return size == 0 ? 0 : Of(rw).Read(static_cast<char*>(into), size * count) / size;
        };
        stream->write = [](SDL_RWops*, const void*, size_t, size_t) -> size_t { return 0; };
        stream->close = [](SDL_RWops* rw) {
            delete &Of(rw);
            SDL_FreeRW(rw);
            return 0;
        };
        return stream;
    }

private:
    FileStream(int file, Sint64 size) : _file(file), _size(size) {}
    ~FileStream() { close(_file); }

    static FileStream& Of(SDL_RWops* stream) { return *static_cast<FileStream*>(stream->hidden.unknown.data1); }

    Sint64 Seek(Sint64 offset, int whence) {
        const Sint64 to = offset + (whence == RW_SEEK_CUR ? _at : whence == RW_SEEK_END ? _size : 0);
        if (to < 0)
            return SDL_SetError("Cannot seek before the start of the font");
        return _at = to;
    }

    size_t Read(char* into, size_t wanted) {
        size_t done = 0;
        while (done < wanted && _at < _size) {
            const bool inBlock = _at >= _blockAt && _at < _blockAt + static_cast<Sint64>(_blockLength);
            if (!inBlock && wanted - done >= _block.size()) {
                // A whole table: straight to where it goes.
                const ssize_t read = pread(_file, into + done, wanted - done, _at);
                if (read < 0 && errno == EINTR)
                    continue;
                if (read <= 0)
                    break;
                done += static_cast<size_t>(read);
                _at += read;
                continue;
            }
            if (!inBlock) {
                _blockAt = _at / static_cast<Sint64>(_block.size()) * static_cast<Sint64>(_block.size());
                const ssize_t read = pread(_file, _block.data(), _block.size(), _blockAt);
                if (read < 0 && errno == EINTR)
                    continue;
                _blockLength = read > 0 ? static_cast<size_t>(read) : 0;
                if (_at >= _blockAt + static_cast<Sint64>(_blockLength))
                    break;
            }
            const auto from = static_cast<size_t>(_at - _blockAt);
            const size_t count = std::min(_blockLength - from, wanted - done);
            std::memcpy(into + done, _block.data() + from, count);
            done += count;
            _at += static_cast<Sint64>(count);
        }
        return done;
    }

    int _file;
    Sint64 _size;
    Sint64 _at = 0;
    /// The block last read, and where in the file it begins.
    std::array<char, 4096> _block{};
    Sint64 _blockAt = 0;
    size_t _blockLength = 0;
};

} // namespace

/// One face of the file serves both measuring and drawing: the library keeps a copy of the font's layout tables for
/// each face that it opens.
struct Font::Face {
    explicit Face(const std::string& path) {
        // Read from the file as glyphs are needed, rather than held whole.
        SDL_RWops* file = FileStream::Open(path);
        if (TTF_Init() != 0) {
            SDL_RWclose(file);
            Fail("Cannot start the font library: {}", TTF_GetError());
        }
        Handle = TTF_OpenFontRW(file, 1, MeasuringSize);
        if (!Handle) {
            TTF_Quit();
            Fail("Cannot read the font {}: {}", path, TTF_GetError());
        }
        TTF_SetFontHinting(Handle, TTF_HINTING_NONE);
    }

    ~Face() {
        TTF_CloseFont(Handle);
        TTF_Quit();
    }

    /// Back at the size that it was opened at, where advances and kernings are read.
    void Measure() {
        if (Size != MeasuringSize)
            TTF_SetFontSize(Handle, MeasuringSize);
        Size = MeasuringSize;
    }

    /// At the size at which glyphs are drawn: never the measuring size, which is above the largest drawn.
    void Resize(float pixelsPerEm) {
        // Sizes are whole points, so a quarter of the usual 72 dpi is the way to quarter pixels.
        if (pixelsPerEm != Size)
            TTF_SetFontSizeDPI(Handle, std::max(1, static_cast<int>(std::lround(pixelsPerEm * 4))), 18, 18);
        Size = pixelsPerEm;
    }

    /// Measured between two bars, so that ink which overhangs the ends does not count.
    TTF_Font* Handle;
    float Size = MeasuringSize;
};

Font::Font(const std::string& path)
    : _face(std::make_unique<Face>(path)),
      _measuredAhead(KerningTable::Open(std::filesystem::path(path).replace_extension(".kerning"))) {
    int top = 0;
    TTF_GlyphMetrics32(_face->Handle, 'H', nullptr, nullptr, nullptr, &top, nullptr);
    _capHeight = top / MeasuringSize;
}

Font::~Font() = default;

bool Font::Has(char32_t code) const {
    return TTF_GlyphIsProvided32(_face->Handle, code);
}

float Font::Advance(char32_t code) {
    const auto [entry, isNew] = _advances.try_emplace(code);
    if (isNew && code == Missing && !Has(code)) {
        entry->second = 2 * BoxBearing + BoxWidth;
    } else if (isNew) {
        int advance = 0;
        _face->Measure();
        TTF_GlyphMetrics32(_face->Handle, code, nullptr, nullptr, nullptr, nullptr, &advance);
        entry->second = advance / MeasuringSize;
    }
    return entry->second;
}

float Font::Kerning(char32_t left, char32_t right) {
    if (const auto measured = _measuredAhead.Find(left, right))
        return *measured / MeasuringSize;
    const auto [entry, isNew] = _kernings.try_emplace(uint64_t{left} << 32 | right);
    if (isNew) {
        _face->Measure();
        entry->second = KerningTable::Measure(_face->Handle, left, right) / MeasuringSize;
    }
    return entry->second;
}

Font::Picture Font::MissingBox(float pixelsPerEm) const {
    const int width = std::max(3, static_cast<int>(std::lround(BoxWidth * pixelsPerEm)));
    const int height = std::max(3, static_cast<int>(std::lround(_capHeight * pixelsPerEm)));
    const int stroke = std::max(1, static_cast<int>(std::lround(BoxStroke * pixelsPerEm)));
    Bitmap box(width, height, {255, 255, 255, 255});
    box.Fill({}, {stroke, stroke, width - 2 * stroke, height - 2 * stroke});
    return {std::move(box), static_cast<int>(std::lround(BoxBearing * pixelsPerEm)), -height};
}

Font::Picture Font::Rasterise(char32_t code, float pixelsPerEm) {
    if (code == Missing && !Has(code))
        return MissingBox(pixelsPerEm);
    _face->Resize(pixelsPerEm);
    const auto line = SdlSurface::Take(TTF_RenderGlyph32_Blended(_face->Handle, code, {255, 255, 255, 255}));
    if (!line)
        return {};
    int left = 0, top = 0;
    TTF_GlyphMetrics32(_face->Handle, code, &left, nullptr, nullptr, &top, nullptr);
    const PixelRect ink = line->InkBounds();
    return {line->Cropped(ink), ink.X + std::min(left, 0), ink.Y - std::max(TTF_FontAscent(_face->Handle), top)};
}
