/*
 * Puts a recorder in place of the host's opener and checks which addresses get through to it,
 * unchanged and in order.
 */
#include "device/Device.h"

#include "device/Host.h"
#include "support/ObservedLines.h"

#include <gmock/gmock.h>

using namespace engine;
using namespace testing;

TEST(Device, OnlyWebMailAndStoreAddressesReachTheOpener) {
    std::vector<std::string> opened;
    host().openUrl = [&](const std::string& address) { opened.push_back(address); };
    ObservedLines lines;

    // A matching beginning is not enough, as httpx shows, and a line break spoils an otherwise
    // good address. A refusal returns false and logs nothing.
    for (const char* address : {"", "http:", "example.org", "file:///etc/passwd", "javascript:alert(1)",
                                "--run=http://a", "httpx://a", "http://a\nb", "?pid=book_Ad"})
        EXPECT_FALSE(device::openUrl(address)) << address;
    EXPECT_THAT(lines.take(), IsEmpty());

    const std::vector<std::string> allowed{"http://a", "HTTPS://a/?b=c", "mailto:a@b", "market://details?id=a"};
    for (const std::string& address : allowed)
        EXPECT_TRUE(device::openUrl(address));
    EXPECT_EQ(opened, allowed);
    EXPECT_THAT(lines.take(), Contains("url mailto:a@b"));
}
