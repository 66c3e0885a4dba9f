/*
 * Puts XML texts and values through the property list reader and writer and compares what comes
 * back. A relative name is read from the assets, whereas the writer puts the same name into the
 * data folder, so a round trip reads from there. Damaged input shows in the value returned and in
 * the log lines, which each take() empties for the next check.
 */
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

    // A number may be stored as text: "12.5" gives 12 as an integer, its fraction cut off, and
    // 12.5 as a float.
    EXPECT_EQ(list["pages"][0].asInt(), 12);
    EXPECT_EQ(list["pages"][0].asFloat(), 12.5f);
    // 1e99 is beyond an int and stops at its upper limit.
    EXPECT_EQ(list["pages"][1].asInt(), INT_MAX);
    EXPECT_TRUE(list["on"].asBool());
    EXPECT_EQ(list["none"], Value(Array()));
    EXPECT_EQ(list["pages"][2].asString(), "");
    // The lookup goes on through nothing by key and by index, so callers need not check each step.
    EXPECT_FALSE(list["absent"]["deeper"][3].asBool());
}

TEST_F(PropertyList, WhatIsWrittenReadsBackTheSame) {
    // Unescaped, the markup would end the element early, and an XML parser turns a raw "\r\n" into
    // "\n". The lone space and the empty key are easily dropped by a reader that trims.
    const Value list = Dictionary{{"a<&>", "</string>&amp; \"é\"\r\n"},
                                  {"blank", " "},
                                  {"", ""},
                                  {"nested", Array{-7, 0.1, false, Dictionary(), Dictionary{{"x", true}}}}};
    ASSERT_TRUE(writePropertyList("a.plist", list));
    EXPECT_EQ(readPropertyList(data / "a.plist"), list);
}

TEST_F(PropertyList, ADamagedFileReadsAsAnEmptyDictionaryWithOneLogLine) {
    std::string bottomless = "<plist>";
    // 100,000 arrays inside one another, all closed again, so that the depth alone is what is
    // wrong.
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

// Strict readers refuse a file with a character that XML 1.0 forbids, even escaped: each such character, and each
// byte that is no UTF-8, is written as U+FFFD. What earlier builds wrote with them still reads.
TEST_F(PropertyList, OnlyCharactersThatXmlAllowsAreWrittenAndEarlierFilesStillRead) {
    // The literals are split because a hex escape takes every hex digit that follows: "\x01b"
    // would be one character.
    const std::string formatted =
        formatPropertyList(Dictionary{{"key\x02", "a\x01"
                                                  "b\xEF\xBF\xBE"
                                                  "c\xEF\xBF\xBF"
                                                  "d\x1F"
                                                  "e\xFF"},
                                      {"kept", "\t\r\n\xEE\x80\x80 \xF0\x9F\x93\x96 \xEF\xBF\xBD"}});
    for (const std::string_view forbidden :
         {"\x01", "\x02", "\x1F", "&#1;", "&#2;", "&#31;", "\xEF\xBF\xBE", "\xEF\xBF\xBF", "\xFF"})
        EXPECT_EQ(formatted.find(forbidden), std::string::npos) << testing::PrintToString(forbidden);
    EXPECT_EQ(parsePropertyList(formatted),
              Value(Dictionary{{"key\uFFFD", "a\uFFFDb\uFFFDc\uFFFDd\uFFFDe\uFFFD"},
                               {"kept", "\t\r\n\xEE\x80\x80 \xF0\x9F\x93\x96 \xEF\xBF\xBD"}}));
    // False for a text that writing would change.
    EXPECT_FALSE(keepsText("a\x01"));
    EXPECT_TRUE(keepsText("\xF0\x9F\x93\x96"));

    assets.put("earlier.plist",
               "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n"
               "\t<key>link&#1;</key>\n\t<string>a&#1;b&#31;c\xEF\xBF\xBE</string>\n</dict>\n</plist>\n");
    EXPECT_EQ(readPropertyList("earlier.plist"), Value(Dictionary{{"link\x01", "a\x01"
                                                                               "b\x1F"
                                                                               "c\xEF\xBF\xBE"}}));
    EXPECT_THAT(lines.take(), testing::IsEmpty());
}
