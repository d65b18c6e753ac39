// libFuzzer target for hueb's colour formats: the number reader against the C library's strtol, and
// every colour the dialog writes reads back as the same colour.
#include "hueb/ColourFormats.h"

#include "FuzzSupport.h"

#include <cerrno>
#include <climits>
#include <cstring>

namespace {

qint32 referenceLong(const QByteArray &text, int base)
{
    // The text as the game's reader sees it: up to its first NUL.
    const QByteArray c(text.constData(), qsizetype(std::strlen(text.constData())));
    const long long v = std::strtoll(c.constData(), nullptr, base);
    return qint32(std::clamp<long long>(v, INT_MIN, INT_MAX));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray text = fuzz::bytes(data, size);
    FUZZ_REQUIRE(hueb::parseLong(text, 10) == referenceLong(text, 10));
    FUZZ_REQUIRE(hueb::parseLong(text, 16) == referenceLong(text, 16));

    (void)hueb::namedColour(text);
    const hueb::SkinValue skin = hueb::readSkin(text);
    FUZZ_REQUIRE(skin.colour <= 0xFFFFFF);
    const hueb::ColorRef colour = hueb::readColour(text);
    (void)colour;

    // What the dialog writes, it reads back.
    if (size >= 4) {
        const hueb::ColorRef c = hueb::rgb(data[0], data[1], data[2]);
        const hueb::SkinValue back = hueb::readSkin(hueb::formatSkin(c, data[3]));
        FUZZ_REQUIRE(back.colour == c && back.stored == data[3]);
        FUZZ_REQUIRE(hueb::readColour(hueb::formatColour(c)) == c);
        FUZZ_REQUIRE(hueb::formatColour(c).size() < hueb::kValueBufferSize);
    }
    return 0;
}
