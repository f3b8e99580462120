/*
 * Writes and reads the stored form of a bundle, and refuses damaged or inconsistent input while
 * reading. One template, TransferBundle, walks the layout with either a writer or a reader, so
 * both directions agree. Read parses first, then compares the checksum, and only then checks
 * sizes, types and positions; code that gets a BundleFile from it can use its indexes and member
 * counts directly. Pages are packed with zlib and unpacked with libdeflate.
 */
#include "engine/assets/BundleFile.h"

#include "engine/base/Format.h"

#include <array>
#include <bit>
#include <cstring>
#include <memory>

#include <libdeflate.h>
#include <zlib.h>

namespace {

// Numbers are copied to and from the file as they lie in memory, which matches the little-endian
// format only on such a machine.
static_assert(std::endian::native == std::endian::little);

constexpr std::string_view BundleMagic = "PTB1";
/// A small hostile file must not be able to unpack into gigabytes.
constexpr uint64_t MostPixelsInBundle = 64 << 20;

struct BundleWriter {
    std::string Bytes;

    template <class Number>
    void Scalar(const Number& value) {
        Bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
    }
    // The length goes first, as four bytes: "abc" takes seven bytes in all.
    void Text(const std::string& text) {
        Scalar(uint32_t(text.size()));
        Bytes += text;
    }
    template <class Item>
    void List(const std::vector<Item>& items, auto transfer) {
        Scalar(uint32_t(items.size()));
        for (const Item& item : items)
            transfer(item);
    }
    void Packed(const BundleFile::Page& page) { Text(page.Packed); }
};

// Consumes a view from the front and mirrors each method of the writer. Nothing is read except
// through Take, which checks the length.
struct BundleReader {
    std::string_view Rest;
    bool KeepPages = true;
    /// Where the offsets of pages count from.
    const char* Start = nullptr;
    /// The checksum of what lies between the header and `SummedTo`. It is built up page by page, so that each page's
    /// own checksum costs no second pass over its bytes.
    uint32_t Summed = 0;
    // Everything before this point is already in the sum; it only moves forward.
    const char* SummedTo = nullptr;

    std::string_view Take(size_t count) {
        if (count > Rest.size())
            Fail("the bundle is cut short");
        const std::string_view taken = Rest.substr(0, count);
        Rest.remove_prefix(count);
        return taken;
    }
    template <class Number>
    void Scalar(Number& value) {
        std::memcpy(&value, Take(sizeof value).data(), sizeof value);
    }
    uint32_t Count() {
        uint32_t count = 0;
        Scalar(count);
        return count;
    }
    void Text(std::string& text) { text = Take(Count()); }
    template <class Item>
    void List(std::vector<Item>& items, auto transfer) {
        // Grows item by item instead of reserving the count, so a false count of billions fails in
        // Take as soon as the bytes run out.
        for (uint32_t left = Count(); left > 0; --left)
            transfer(items.emplace_back());
    }
    void Packed(BundleFile::Page& page) {
        const std::string_view packed = Take(Count());
        // Brings the sum up to the page's first byte, which includes its length field, before the
        // page's own checksum is joined on.
        SumUpTo(packed.data());
        page.Offset = size_t(packed.data() - Start);
        page.Size = packed.size();
        page.Crc = BundleFile::Checksum(packed);
        // Gives the checksum of the joined bytes from the two separate ones and the length of the
        // second, without reading the page again.
        Summed = uint32_t(crc32_combine(Summed, page.Crc, z_off_t(packed.size())));
        SummedTo = packed.data() + packed.size();
        if (KeepPages)
            page.Packed = packed;
    }
    /// The checksum of all that follows the header, once everything has been taken.
    uint32_t Sum() {
        SumUpTo(Rest.data() + Rest.size());
        return Summed;
    }

private:
    void SumUpTo(const char* end) {
        Summed = libdeflate_crc32(Summed, SummedTo, size_t(end - SummedTo));
        SummedTo = end;
    }
};

/// The layout, written once for both directions.
void TransferBundle(auto& stream, auto& file) {
    stream.List(file.Pages, [&](auto& page) {
        stream.Scalar(page.Width);
        stream.Scalar(page.Height);
        stream.Packed(page);
    });
    stream.List(file.Assets, [&](auto& asset) {
        stream.Scalar(asset.Type);
        stream.Text(asset.Name);
        stream.Scalar(asset.MemberCount);
        stream.Scalar(asset.Place);
        stream.Text(asset.Text);
    });
}
static_assert(sizeof(BundleFile::Region) == 40, "a region is stored as it lies in memory");

bool LiesOnItsPage(const BundleFile::Region& place, const std::vector<BundleFile::Page>& pages) {
    // Added in 64 bits, because an X of 4294967295 and a width of 2 would wrap round to 1 in 32
    // bits and seem to fit.
    const auto fits = [](uint64_t first, uint64_t second, uint64_t room) { return first + second <= room; };
    const auto [left, top, right, bottom] = place.Border;
    // The page index is tested first, as the later terms use it. A PixelsPerUnit that is not a
    // number fails both comparisons and is refused too.
    return place.Page < pages.size() && place.Width > 0 && place.Height > 0 &&
           fits(place.X, place.Width, pages[place.Page].Width) &&
           fits(place.Y, place.Height, pages[place.Page].Height) && fits(left, right, place.Width) &&
           fits(top, bottom, place.Height) && place.PixelsPerUnit >= 0.01f && place.PixelsPerUnit <= 100;
}

// Sprites, templates and clips may hold nothing. This also limits the recursion in CheckAssets:
// the deepest chain is a storage, a material and its sprite.
bool MayHold(AssetKind owner, AssetKind member) {
    if (owner == AssetKind::ObjectStorage)
        return member == AssetKind::Sprite || member == AssetKind::Material;
    return (owner == AssetKind::Atlas || owner == AssetKind::Material) && member == AssetKind::Sprite;
}

void CheckAssets(std::span<const BundleFile::Asset> assets, const BundleFile& file, const BundleFile::Asset* owner) {
    while (!assets.empty()) {
        const BundleFile::Asset& asset = assets.front();
        // The type is a raw byte from the file, so it can be a value that the enumeration lacks.
        // The top level has no owner and takes any known type.
        if (asset.Type > AssetKind::Clips || (owner && !MayHold(owner->Type, asset.Type)))
            Fail("\"{}\" is of an unexpected type", asset.Name);
        // The list still includes the asset itself: with three records left, two members are
        // possible and three are not.
        if (asset.MemberCount >= assets.size())
            Fail("members of \"{}\" are missing", asset.Name);
        if (asset.Type == AssetKind::Sprite && !LiesOnItsPage(asset.Place, file.Pages))
            Fail("\"{}\" lies outside its page", asset.Name);
        CheckAssets(assets.subspan(1, asset.MemberCount), file, &asset);
        assets = assets.subspan(1 + asset.MemberCount);
    }
}

void CheckPages(const std::vector<BundleFile::Page>& pages) {
    uint64_t pixels = 0;
    for (const BundleFile::Page& page : pages) {
        // The sum runs over all pages. Four pages of 4096 by 4096 reach the limit of 67108864
        // pixels exactly, and one more pixel fails.
        pixels += uint64_t(page.Width) * page.Height;
        if (page.Width == 0 || page.Height == 0 || page.Width > BundleFile::LargestPageSide ||
            page.Height > BundleFile::LargestPageSide || pixels > MostPixelsInBundle)
            Fail("the bundle's pages are of an impossible size");
    }
}

} // namespace

uint32_t BundleFile::Checksum(std::string_view bytes) {
    // The same CRC-32 as zlib's, several times as fast: every page opened is summed once more when it is inflated.
    return libdeflate_crc32(0, bytes.data(), bytes.size());
}

BundleFile::Page BundleFile::Page::Pack(uint32_t width, uint32_t height, std::span<const uint8_t> pixels) {
    // The largest size that the compressed data can have; compress2 replaces it with the real one,
    // to which the string is then cut.
    uLongf size = compressBound(pixels.size());
    Page page{width, height, std::string(size, '\0')};
    if (compress2(reinterpret_cast<Bytef*>(page.Packed.data()), &size, pixels.data(), pixels.size(), 3) != Z_OK)
        Fail("cannot compress a page");
    page.Packed.resize(size);
    return page;
}

void BundleFile::Page::UnpackInto(std::span<std::byte> pixels) const {
    // A zlib stream, inflated whole into its place: its own checksum is still checked, and the page must fill the
    // pixels exactly.
    const std::unique_ptr<libdeflate_decompressor, decltype(&libdeflate_free_decompressor)> inflater(
        libdeflate_alloc_decompressor(), &libdeflate_free_decompressor);
    if (!inflater)
        Fail("cannot inflate a page");
    // With a null pointer for the actual size, libdeflate reports output that is too short as an
    // error, not just output that is too long.
    const libdeflate_result result =
        libdeflate_zlib_decompress(inflater.get(), Packed.data(), Packed.size(), pixels.data(), pixels.size(), nullptr);
    if (result != LIBDEFLATE_SUCCESS)
        Fail("a page of the bundle is damaged");
}

void BundleFile::Page::Check() const {
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK)
        Fail("cannot inflate a page");
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(Packed.data()));
    stream.avail_in = static_cast<uInt>(Packed.size());
    const uint64_t expected = uint64_t(Width) * Height * 4;
    std::array<Bytef, 1 << 16> scratch;
    int status = Z_OK;
    // Inflates into the same 64 KiB again and again, and stops once there is more output than
    // expected, so a tiny stream cannot keep it busy for long. Input that ends early gives a
    // status other than Z_OK, which ends the loop too.
    while (status == Z_OK && stream.total_out <= expected) {
        stream.next_out = scratch.data();
        stream.avail_out = static_cast<uInt>(scratch.size());
        status = inflate(&stream, Z_NO_FLUSH);
    }
    const uint64_t inflated = stream.total_out;
    inflateEnd(&stream);
    // Both must hold: a page of 2 by 2 needs a finished stream of exactly 16 bytes.
    if (status != Z_STREAM_END || inflated != expected)
        Fail("a page of the bundle is damaged");
}

std::string BundleFile::Write() const {
    BundleWriter body;
    // The body is written first, since its checksum stands before it in the file.
    TransferBundle(body, *this);
    BundleWriter header{std::string(BundleMagic)};
    header.Scalar(Checksum(body.Bytes));
    return header.Bytes + body.Bytes;
}

BundleFile BundleFile::Read(std::string_view bytes, bool keepPages) {
    BundleReader reader{bytes, keepPages, bytes.data()};
    if (reader.Take(BundleMagic.size()) != BundleMagic)
        Fail("not a bundle");
    BundleFile file;
    reader.Scalar(file.Crc);
    // The checksum is summed on the way, but damage that it would have caught is still reported as such.
    const std::string_view body = reader.Rest;
    // Summing starts after the magic and the stored checksum, which are not part of the sum. It
    // must be set before the first page is read.
    reader.SummedTo = body.data();
    try {
        TransferBundle(reader, file);
    } catch (const std::exception&) {
        // The reader stopped partway, so its running sum is incomplete and the whole body is
        // summed afresh. If that matches, the parse error itself is passed on.
        if (file.Crc != Checksum(body))
            Fail("the bundle does not match its checksum");
        throw;
    }
    if (file.Crc != reader.Sum())
        Fail("the bundle does not match its checksum");
    // Comes after the checksum, so that damage is reported as damage, and before the assets, whose
    // regions are measured against these pages.
    CheckPages(file.Pages);
    CheckAssets(file.Assets, file, nullptr);
    return file;
}
