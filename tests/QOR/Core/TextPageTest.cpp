/*
 * Checks which pictures a page puts on the screen: its own text, a shared text, dialogs and the
 * text at the end of a volume. The pictures are written with different widths, and the tests read
 * the widths back from the sprites to see which file was chosen. A change of language goes first
 * to the manager and then to the page, which makes its pictures anew.
 */
#include "QOR/Core/SmallBook.h"
#include "files/FileSystem.h"
#include "render/PictureDecoder.h"
#include "render/TexturesAhead.h"
#include "support/FinishBackgroundWork.h"

using namespace engine;
using testing::ElementsAre, testing::IsEmpty;

namespace {

/// The tests tell pictures apart by their widths.
std::vector<float> pictureWidths(const Node& parent) {
    // Sprites deeper in the tree are not counted, so a dialog has to be looked for in its own
    // placeholder.
    std::vector<float> widths;
    for (const Node* child : parent.children())
        if (dynamic_cast<const Sprite*>(child))
            widths.push_back(child->size().width);
    return widths;
}

} // namespace

TEST_F(SmallBook, TheTextSpansTheScreenAndASharedTextStaysChosen) {
    writePicture("Texts/ipad/one/text_one_ipad_p1_en.png", 96);
    writePicture("Texts/ipad/z.commons/end_en.png", 48);
    launch();
    ASSERT_THAT(pictureWidths(page()), ElementsAre(96));
    // The square picture is scaled from 96 to the full width of 1536 and centred in the height:
    // (2048 - 1536) / 2 = 256.
    EXPECT_EQ(page().children()[0]->boundingBox(), (Rect{{0, 256}, {1536, 1536}}));

    page().renderText(nullptr, {}, "end", 255);
    // An empty name keeps the shared text chosen above, while the position and the opacity are
    // taken from this call.
    page().renderText(nullptr, {5, 6}, "", 127.9f);
    EXPECT_THAT(pictureWidths(page()), ElementsAre(48));

    manager().changeLanguage("es");
    page().changeLanguage();
    // There is no Spanish picture, but the fallback keeps the last position and the opacity, 127.9
    // cut to 127.
    ASSERT_THAT(pictureWidths(page()), ElementsAre(16)) << "the fallback picture";
    EXPECT_EQ(page().children()[0]->opacity(), 127);
    EXPECT_EQ(page().children()[0]->position(), (Vec2{5, 6}));
}

TEST_F(SmallBook, DialogsReplaceWhatThereIsAndFollowTheLanguage) {
    writePicture("Texts/ipad/one/dialog_2_one_ipad_p1_en.png", 20);
    writePicture("Texts/ipad/one/dialog_2_one_ipad_p1_es.png", 21);
    launch();
    Node* placeholder = create<Node>();
    page().addChild(placeholder);
    page().loadDialogWithIndex(2, placeholder, true);
    // Dialog 3 has no picture, so dialog 2 stays, and it is also the one made again in Spanish.
    page().loadDialogWithIndex(3, placeholder, true);
    EXPECT_THAT(pictureWidths(*placeholder), ElementsAre(20));

    manager().changeLanguage("es");
    page().changeLanguage();
    EXPECT_THAT(pictureWidths(*placeholder), ElementsAre(21));
    EXPECT_NE(placeholder->find("2"), nullptr);
}

TEST_F(SmallBook, TheEndOfAVolumeShowsItsChosenTextAndOpensAKnownLinkFromTheLowerHalf) {
    writePicture("Texts/ipad/z.commons/end_en.png", 48);
    // The text goes into the root's extension data, and the link is the name of a child node,
    // looked up in QORAppsLinks.plist.
    const auto writeEnd = [&](const char* chapter, const char* number, const char* text, const char* link) {
        SceneFile()
            .ofClass("QOREndOfVolume")
            .extensionData(text)
            .add(SceneFile(link))
            .write(sceneFile(chapter, number));
    };
    writeEnd("one", "1", "end", "sequel");
    writeEnd("one", "2", "0", "unknown");
    writeEnd("one", "3", "", "sequel");
    writeEnd("two", "1", "end", "sequel");
    launch();
    EXPECT_THAT(pictureWidths(page()), ElementsAre(48));
    // The screen is 2048 high, so 1024 is just above the lower half and 1023 inside it; one
    // address is expected from the two taps.
    tap({700, 1024});
    tap({700, 1023});
    EXPECT_THAT(take("opened"), ElementsAre("https://example.org/sequel"));

    tap(rightArrow);
    // The text "0" stands for no picture, and "unknown" is not among the links, so the tap opens
    // nothing.
    EXPECT_THAT(pictureWidths(page()), IsEmpty());
    tap({700, 500});
    EXPECT_THAT(take("opened"), IsEmpty());

    tap(rightArrow);
    EXPECT_THAT(pictureWidths(page()), ElementsAre(16, 16));

    // The next page's data names the shared text, which is made ahead while this one rests.
    awaitRest();
    picturesAheadOnceDecoded();
    wait(1s);
    EXPECT_TRUE(TexturesAhead::holds(files::fullPath("Texts/ipad/z.commons/end_en.png")));
    std::vector<std::pair<std::string, bool>> taken;
    // The decoder reports full paths, which are cut to the part within the assets for the
    // comparison below.
    const auto taking = PictureDecoder::instance().taken.subscribe(
        [&](std::string_view path, bool queued) { taken.emplace_back(files::withinAssets(path), queued); });
    tap(rightArrow);
    EXPECT_THAT(pictureWidths(page()), ElementsAre(48));
    EXPECT_THAT(taken, testing::Contains(std::pair<std::string, bool>("Texts/ipad/z.commons/end_en.png", true)));
}
