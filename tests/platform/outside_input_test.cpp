/*
 * Checks how addresses, photo files and lines of text from elsewhere are judged before use,
 * setting accepted input beside near misses. An address gets two separate verdicts, since it may
 * be fit to open without being fit for secrets.
 */
#include "base/utf8.hpp"
#include "platform/address.hpp"
#include "platform/photo_decoder.hpp"
#include "support/picture_files.hpp"

#include <gtest/gtest.h>

namespace stapelwerk {
namespace {

TEST(Address, TellsWhatMayCarrySecretsAndWhatMayBeOpened) {
    for (const auto& [address, confidential, openable] :
         {std::tuple{"https://example.com/a", true, true},
          {"http://127.0.0.1:8080/", true, true},
          {"http://[::1]/", true, true},
          {"http://example.com/", false, true},
          {"http://127.0.0.1.example.com/", false, true},
          {"http://localhost@example.com/", false, true},
          {"mailto:a@example.com", false, true},
          {"file:///etc/passwd", false, false},
          {"ftp://localhost/", false, false},
          {"--help", false, false},
          {"", false, false}}) {
        EXPECT_EQ(isConfidential(address), confidential) << address;
        EXPECT_EQ(isOpenable(address), openable) << address;
    }
}

TEST(PhotoDecoder, TakesOnlySmallPngAndJpegFiles) {
    for (const Format format : {Format::png, Format::jpeg}) {
        const std::string file = pictureFile(format, 300, 40);
        const auto bitmap = decodePhoto(file);
        ASSERT_TRUE(bitmap);
        // The last pixel is opaque and its next byte is at least F0, so decoding reached the end
        // of the picture.
        EXPECT_GT(bitmap->pixels.back(), 0xFFF00000);
        EXPECT_FALSE(decodePhoto(file.substr(0, 40)));
        EXPECT_FALSE(decodePhoto(pictureFile(format, longestPhotoSide + 1, 8)));
        EXPECT_FALSE(decodePhoto(pictureFile(format, 8, longestPhotoSide + 1)));
    }
    EXPECT_FALSE(decodePhoto(pictureFile(Format::bmp, 8, 8)));
    EXPECT_FALSE(decodePhoto("<svg width='8' height='8'/>"));
    EXPECT_FALSE(decodePhoto(""));
}

TEST(PlainLine, KeepsLettersAndDropsWhatWouldBreakALayout) {
    EXPECT_EQ(plainLine("Jörg\nИван 李"), "Jörg Иван 李");
    // Stray continuation bytes and a sequence cut off at the end are dropped, not replaced.
    EXPECT_EQ(plainLine("\x80\x80\x80\x80\x80ok\xE2\x82"), "ok");
    EXPECT_EQ(plainLine(std::string(5000, 'a')).size(), 200);
}

} // namespace
} // namespace stapelwerk
