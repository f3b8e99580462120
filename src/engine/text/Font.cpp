#include "engine/text/Font.h"

#include "engine/base/Format.h"
#include "engine/text/KerningLibrary.h"
#include "engine/text/KerningTable.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <filesystem>

#include <fcntl.h>
#include <freetype/freetype.h>
#include <ft2build.h>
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

    /// The same for FreeType, which closes it with the face, or before it fails to open one.
    static FT_Stream OpenForFreeType(const std::string& path) {
        const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC);
        if (file < 0)
            Fail("Cannot open the font {}: {}", path, std::strerror(errno));
        struct stat status{};
        if (fstat(file, &status) != 0) {
            close(file);
            Fail("Cannot read the font {}", path);
        }
        auto* stream = new FT_StreamRec{};
        stream->size = static_cast<unsigned long>(status.st_size);
        stream->descriptor.pointer = new FileStream(file, status.st_size);
        stream->read = [](FT_Stream from, unsigned long offset, unsigned char* into, unsigned long count) {
            FileStream& file = *static_cast<FileStream*>(from->descriptor.pointer);
            // A read of nothing is a seek, which fails with anything but nothing.
            if (file.Seek(static_cast<Sint64>(offset), RW_SEEK_SET) < 0)
                return count == 0 ? 1UL : 0UL;
            return count == 0 ? 0UL : static_cast<unsigned long>(file.Read(reinterpret_cast<char*>(into), count));
        };
        stream->close = [](FT_Stream from) {
            delete static_cast<FileStream*>(from->descriptor.pointer);
            delete from;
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

/// Characters that only direct the laying out of text, such as the soft hyphen and the marks of direction and joining:
/// never drawn, whether or not the font has a glyph for them.
bool IsInvisible(char32_t code) {
    constexpr std::array<std::pair<char32_t, char32_t>, 8> Ranges{{{0x00AD, 0x00AD},
                                                                   {0x034F, 0x034F},
                                                                   {0x180B, 0x180F},
                                                                   {0x200B, 0x200F},
                                                                   {0x202A, 0x202E},
                                                                   {0x2060, 0x206F},
                                                                   {0xFE00, 0xFE0F},
                                                                   {0xFEFF, 0xFEFF}}};
    return std::ranges::any_of(Ranges,
                               [code](const auto& range) { return code >= range.first && code <= range.second; });
}

} // namespace

/// The font as drawn and measured: FreeType's face, read through a stream of its own. The library that kerns pairs
/// opens a second face of the file only when a pair that the table does not hold is first measured, so that its
/// shaping tables and code are not needed for text in the scripts that the table covers.
struct Font::Face {
    explicit Face(const std::string& path) : Path(path) {
        // Read from the file as glyphs are needed, rather than held whole.
        FT_Open_Args arguments{};
        arguments.flags = FT_OPEN_STREAM;
        arguments.stream = FileStream::OpenForFreeType(path);
        if (FT_Init_FreeType(&Library) != 0) {
            arguments.stream->close(arguments.stream);
            Fail("Cannot start the font library");
        }
        if (FT_Open_Face(Library, &arguments, 0, &Handle) != 0 || !FT_IS_SCALABLE(Handle)) {
            // A face that failed to open has closed its stream.
            if (Handle)
                FT_Done_Face(Handle);
            FT_Done_FreeType(Library);
            Fail("Cannot read the font {}", path);
        }
        SetSize(MeasuringSize * 64, 0);
    }

    ~Face() {
        if (Kerning) {
            const KerningLibrary& ttf = KerningLibrary::Load();
            ttf.CloseFont(Kerning);
            ttf.Quit();
        }
        FT_Done_Face(Handle);
        FT_Done_FreeType(Library);
    }

    /// Back at the size that it was opened at, where advances are read.
    void Measure() {
        if (Size != MeasuringSize)
            SetSize(MeasuringSize * 64, 0);
        Size = MeasuringSize;
    }

    /// At the size at which glyphs are drawn: never the measuring size, which is above the largest drawn.
    void Resize(float pixelsPerEm) {
        // Sizes are whole points, so a quarter of the usual 72 dpi is the way to quarter pixels.
        if (pixelsPerEm != Size)
            SetSize(std::max(1L, std::lround(pixelsPerEm * 4)) * 64, 18);
        Size = pixelsPerEm;
    }

    /// The glyph of `code` loaded at the present size, unhinted; false if it cannot be.
    bool Load(char32_t code) { return FT_Load_Glyph(Handle, FT_Get_Char_Index(Handle, code), FT_LOAD_NO_HINTING) == 0; }

    /// The top of the tallest glyph at the present size, in pixels above the baseline.
    int Ascent() const {
        return static_cast<int>((FT_MulFix(Handle->ascender, Handle->size->metrics.y_scale) + 63) >> 6);
    }

    /// The face that kerns pairs, opened at the measuring size when first needed, and with it the library.
    TTF_Font* Kerner() {
        if (Kerning)
            return Kerning;
        const KerningLibrary& ttf = KerningLibrary::Load();
        SDL_RWops* file = FileStream::Open(Path);
        if (ttf.Init() != 0) {
            SDL_RWclose(file);
            Fail("Cannot start the kerning library: {}", SDL_GetError());
        }
        Kerning = ttf.OpenFontRW(file, 1, MeasuringSize);
        if (!Kerning) {
            ttf.Quit();
            Fail("Cannot read the font {}: {}", Path, SDL_GetError());
        }
        ttf.SetFontHinting(Kerning, TTF_HINTING_NONE);
        return Kerning;
    }

    std::string Path;
    FT_Library Library = nullptr;
    FT_Face Handle = nullptr;
    float Size = MeasuringSize;
    TTF_Font* Kerning = nullptr;

private:
    void SetSize(FT_F26Dot6 height, unsigned dotsPerInch) {
        if (FT_Set_Char_Size(Handle, 0, height, dotsPerInch, dotsPerInch) != 0)
            Fail("Cannot size the font {}", Path);
    }
};

Font::Font(const std::string& path)
    : _face(std::make_unique<Face>(path)),
      _measuredAhead(KerningTable::Open(std::filesystem::path(path).replace_extension(".kerning"))) {
    _capHeight = _face->Load('H') ? _face->Handle->glyph->bitmap_top / MeasuringSize : 0;
}

Font::~Font() = default;

bool Font::Has(char32_t code) const {
    return FT_Get_Char_Index(_face->Handle, code) != 0;
}

float Font::Advance(char32_t code) {
    const auto [entry, isNew] = _advances.try_emplace(code);
    if (isNew && code == Missing && !Has(code)) {
        entry->second = 2 * BoxBearing + BoxWidth;
    } else if (isNew) {
        _face->Measure();
        const FT_Pos advance = _face->Load(code) ? _face->Handle->glyph->metrics.horiAdvance : 0;
        entry->second = static_cast<float>((advance + 63) >> 6) / MeasuringSize;
    }
    return entry->second;
}

float Font::Kerning(char32_t left, char32_t right) {
    if (const auto measured = _measuredAhead.Find(left, right))
        return *measured / MeasuringSize;
    const auto [entry, isNew] = _kernings.try_emplace(uint64_t{left} << 32 | right);
    if (isNew)
        entry->second = KerningTable::Measure(_face->Kerner(), left, right) / MeasuringSize;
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
    // Marks of format, which a line of text shows as nothing.
    if (IsInvisible(code))
        return {};
    _face->Resize(pixelsPerEm);
    FT_GlyphSlot slot = _face->Handle->glyph;
    if (!_face->Load(code) || FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0)
        return {};
    const FT_Bitmap& coverage = slot->bitmap;
    const auto at = [&](int x, int y) { return coverage.buffer[y * coverage.pitch + x]; };
    int left = static_cast<int>(coverage.width), top = static_cast<int>(coverage.rows), right = 0, bottom = 0;
    for (int y = 0; y < static_cast<int>(coverage.rows); ++y)
        for (int x = 0; x < static_cast<int>(coverage.width); ++x)
            if (at(x, y) != 0) {
                left = std::min(left, x);
                top = std::min(top, y);
                right = std::max(right, x + 1);
                bottom = y + 1;
            }
    // A glyph without ink still has its place on the line, unless it is narrower than a pixel.
    if (right <= left && slot->metrics.horiAdvance >> 6 <= 0)
        return {};
    if (right <= left)
        return {Bitmap(), std::min(slot->bitmap_left, 0), -std::max(_face->Ascent(), slot->bitmap_top)};
    Bitmap ink(right - left, bottom - top);
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x)
            ink.At(x - left, y - top) = {255, 255, 255, at(x, y)};
    return {std::move(ink), slot->bitmap_left + left, top - slot->bitmap_top};
}
