/*
 * Decodes WebP and renders SVG into one kind of bitmap, and encodes that as PNG, as JPEG or in the
 * form that passes between steps. The C libraries write straight into the bitmap's own memory,
 * which therefore has to have its final size before they are called. Their handles and errors are
 * held by smart pointers, so that a failure, which is thrown, still releases them.
 */
#include "authoring/packer/Picture.h"

#include "authoring/packer/Xml.h"
#include "engine/assets/BundleFile.h"
#include "engine/base/Format.h"

#include <cmath>
#include <sstream>

#include <librsvg/rsvg.h>
#include <webp/decode.h>

namespace packer {
namespace {

template <class Object, auto Release>
using Held = std::unique_ptr<Object, decltype([](Object* object) { Release(object); })>;

// Takes ownership of the error. Null means success, and the message is copied into the exception
// before the error is freed.
void FailOn(GError* error) {
    if (const Held<GError, g_error_free> held{error})
        Fail("{}", held->message);
}

/// Cairo's pixels are BGRA with the alpha multiplied in.
void ConvertFromCairo(std::vector<uint8_t>& pixels) {
    for (uint8_t* pixel = pixels.data(); pixel != pixels.data() + pixels.size(); pixel += 4) {
        std::swap(pixel[0], pixel[2]);
        // Divides the alpha out again, rounding to the nearest: a channel of 64 under alpha 128
        // becomes (64 * 255 + 64) / 128 = 128. Alpha 0 would divide by zero, and at 255 nothing
        // changes.
        if (const int alpha = pixel[3]; alpha != 0 && alpha != 255)
            for (int channel = 0; channel < 3; ++channel)
                pixel[channel] = uint8_t(std::min(255, (pixel[channel] * 255 + alpha / 2) / alpha));
    }
}

// Expects a blank picture of the final size: the drawing is laid over the pixels that are there
// and scaled to the whole viewport.
void Render(const std::string& svg, Picture& picture) {
    GError* error = nullptr;
    const Held<RsvgHandle, g_object_unref> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error));
    FailOn(error);
    const int width = int(picture.Width), height = int(picture.Height);
    const Held<cairo_surface_t, cairo_surface_destroy> surface(
        cairo_image_surface_create_for_data(picture.Pixels.data(), CAIRO_FORMAT_ARGB32, width, height, width * 4));
    const Held<cairo_t, cairo_destroy> context(cairo_create(surface.get()));
    const RsvgRectangle viewport{0, 0, double(width), double(height)};
    rsvg_handle_render_document(handle.get(), context.get(), &viewport, &error);
    FailOn(error);
    // Cairo may hold back drawing until the flush, and the conversion reads the memory directly.
    cairo_surface_flush(surface.get());
    ConvertFromCairo(picture.Pixels);
}

std::array<uint32_t, 4> ReadBorder(const std::string& text, const Picture& picture) {
    std::vector<uint32_t> sides;
    std::istringstream numbers(text);
    // The numbers are in the drawing's units: at a scale of 2, `8 4` becomes 16 and 8 pixels.
    for (float side = 0; numbers >> side && side >= 0;)
        sides.push_back(uint32_t(std::lround(side * picture.PixelsPerUnit)));
    if (!numbers.eof() || sides.empty() || 4 % sides.size() != 0)
        Fail("data-slice takes one, two (sides, ends) or four (left, top, right, bottom) numbers");
    std::array<uint32_t, 4> border{};
    // Repeats a short list: 16 and 8 give left 16, top 8, right 16, bottom 8. This works because
    // the count was checked to divide 4.
    for (size_t side = 0; side < border.size(); ++side)
        border[side] = sides[side % sides.size()];
    // At least one pixel has to remain between opposite borders: 16 and 16 are refused in a
    // picture 32 wide.
    if (border[0] + border[2] >= picture.Width || border[1] + border[3] >= picture.Height)
        Fail("data-slice leaves no middle to stretch");
    return border;
}

} // namespace

Picture Picture::Blank(uint32_t width, uint32_t height) {
    return {width, height, std::vector<uint8_t>(size_t(width) * height * 4)};
}

Picture Picture::FromWebP(const std::string& bytes, int side) {
    WebPDecoderConfig config;
    WebPInitDecoderConfig(&config);
    const auto* data = reinterpret_cast<const uint8_t*>(bytes.data());
    if (WebPGetFeatures(data, bytes.size(), &config.input) != VP8_STATUS_OK)
        Fail("not a WebP picture");
    // A side above 0 makes a square whatever the source's proportions are.
    Picture picture = side > 0 ? Blank(side, side) : Blank(config.input.width, config.input.height);
    config.options.use_scaling = side > 0;
    config.options.scaled_width = config.options.scaled_height = side;
    config.output.colorspace = MODE_RGBA;
    config.output.is_external_memory = 1;
    config.output.u.RGBA = {picture.Pixels.data(), int(picture.Width * 4), picture.Pixels.size()};
    if (WebPDecode(data, bytes.size(), &config) != VP8_STATUS_OK)
        Fail("a damaged WebP picture");
    return picture;
}

Picture Picture::FromSvg(const std::string& text) {
    const pugi::xml_document document = ParseXml(text);
    pugi::xml_node root = document.document_element();
    const float scale = root.attribute("data-scale").as_float(1);
    const float width = root.attribute("width").as_float(), height = root.attribute("height").as_float();
    constexpr float largest = BundleFile::LargestPageSide - 16;
    // Written as the negation of what is accepted, so that a NaN, for which the comparisons are
    // false, fails as well. A missing width or height reads as 0 and fails too.
    if (!(scale >= 0.01f && width * scale >= 1 && height * scale >= 1 && std::max(width, height) * scale <= largest))
        Fail("<svg> needs a width and a height, which come to between 1 and {} pixels", largest);
    // Ties the drawing's units to its stated size: 100 by 50 at a scale of 2 fills 200 by 100
    // pixels.
    if (!root.attribute("viewBox"))
        root.append_attribute("viewBox") = Format("0 0 {} {}", width, height).c_str();
    // Rounding the sides can shift their ratio slightly, as when 10.4 by 20.6 becomes 10 by 21.
    // With `none` the drawing still reaches all the edges.
    if (!root.attribute("preserveAspectRatio"))
        root.append_attribute("preserveAspectRatio") = "none";

    Picture picture = Blank(uint32_t(std::lround(width * scale)), uint32_t(std::lround(height * scale)));
    // Has to be set before ReadBorder, which multiplies by it.
    picture.PixelsPerUnit = scale;
    if (const auto slice = root.attribute("data-slice"))
        picture.Border = ReadBorder(slice.value(), picture);
    // Renders the edited tree and not `text`, which lacks the attributes added above.
    Render(ToText(root), picture);
    return picture;
}

std::string Picture::ToPng() const {
    // The pixbuf borrows the pixels and does not free them, so it must not outlive this picture.
    const Held<GdkPixbuf, g_object_unref> pixbuf(gdk_pixbuf_new_from_data(
        Pixels.data(), GDK_COLORSPACE_RGB, true, 8, int(Width), int(Height), int(Width * 4), nullptr, nullptr));
    char* bytes = nullptr;
    gsize size = 0;
    GError* error = nullptr;
    gdk_pixbuf_save_to_buffer(pixbuf.get(), &bytes, &size, "png", &error, "compression", "1", nullptr);
    // Held before the check, so that the buffer is freed even if FailOn throws.
    const Held<char, g_free> held(bytes);
    FailOn(error);
    return {bytes, size};
}

std::string Picture::ToJpeg() const {
    const Held<GdkPixbuf, g_object_unref> pixbuf(gdk_pixbuf_new_from_data(
        Pixels.data(), GDK_COLORSPACE_RGB, true, 8, int(Width), int(Height), int(Width * 4), nullptr, nullptr));
    // The format has no alpha: the picture is laid on white.
    const Held<GdkPixbuf, g_object_unref> flat(gdk_pixbuf_composite_color_simple(
        pixbuf.get(), int(Width), int(Height), GDK_INTERP_NEAREST, 255, 8, 0xffffffff, 0xffffffff));
    char* bytes = nullptr;
    gsize size = 0;
    GError* error = nullptr;
    gdk_pixbuf_save_to_buffer(flat.get(), &bytes, &size, "jpeg", &error, "quality", "90", nullptr);
    const Held<char, g_free> held(bytes);
    FailOn(error);
    return {bytes, size};
}

// Reverses Save, which writes a bundle with one page and one asset. The border and the scale
// travel with the pixels.
Picture Picture::Load(const File& file) {
    const BundleFile stored = BundleFile::Read(file.Bytes());
    const BundleFile::Region& place = stored.Assets.at(0).Place;
    Picture picture = Blank(place.Width, place.Height);
    stored.Pages.at(0).UnpackInto(std::as_writable_bytes(std::span(picture.Pixels)));
    picture.Border = place.Border;
    picture.PixelsPerUnit = place.PixelsPerUnit;
    return picture;
}

std::string Picture::Save() const {
    const BundleFile::Region place{0, 0, 0, Width, Height, Border, PixelsPerUnit};
    return BundleFile{{BundleFile::Page::Pack(Width, Height, Pixels)}, {{.Place = place}}}.Write();
}

} // namespace packer
