#include "files/PropertyList.h"

#include "support/HostFolders.h"

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

using PropertyList = HostFolders;

TEST_F(PropertyList, KindsConvertAndWhatIsAbsentReadsAsNothing) {
    assets.put("a.plist", R"(<?xml version="1.0"?><!DOCTYPE plist PUBLIC "any" "any.dtd">
        <plist version="1.0"><dict>
            <key>pages</key> <!-- two --> <array> <string>12.5</string> <real>1e99</real> </array>
            <key>on</key> <true/>
            <key>none</key> <array> </array>
        </dict></plist>)");
    const Value list = readPropertyList("a.plist");

    EXPECT_EQ(list["pages"][0].asInt(), 12);
    EXPECT_EQ(list["pages"][0].asFloat(), 12.5f);
    EXPECT_EQ(list["pages"][1].asInt(), INT_MAX);
    EXPECT_TRUE(list["on"].asBool());
    EXPECT_EQ(list["none"], Value(Array()));
    EXPECT_EQ(list["pages"][2].asString(), "");
    EXPECT_FALSE(list["absent"]["deeper"][3].asBool());
}

TEST_F(PropertyList, WhatIsWrittenReadsBackTheSame) {
    const Value list = Dictionary{{"a<&>", "</string>&amp; \"é\"\r\n"},
                                  {"blank", " "},
                                  {"", ""},
                                  {"nested", Array{-7, 0.1, false, Dictionary(), Dictionary{{"x", true}}}}};
    ASSERT_TRUE(writePropertyList("a.plist", list));
    EXPECT_EQ(readPropertyList(data / "a.plist"), list);
}

TEST_F(PropertyList, ADamagedFileReadsAsAnEmptyDictionaryWithOneLogLine) {
    std::string bottomless = "<plist>";
    for (const char* tag : {"<array>", "</array>"})
        for (int i = 0; i < 100'000; ++i)
            bottomless += tag;
    bottomless += "</plist>";

    for (const char* xml : {"", "\x89PNG", "<html/>", "<plist><dict><key>a</key><true/>",
                            "<plist><dict><key>a</key></dict></plist>", bottomless.c_str()}) {
        assets.put("a.plist", xml);
        EXPECT_EQ(readPropertyList("a.plist"), Value(Dictionary()));
        EXPECT_THAT(lines.take(), ElementsAre(HasSubstr("a.plist")));
    }
}
