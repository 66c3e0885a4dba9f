/*
 * Runs a video player in a scene against a decoder that takes its orders from the text in the
 * "video" file. Each test writes such files, plays them for a number of quarter seconds through
 * `eventsOf`, and compares the events and the reported lines.
 */
#include "ui/VideoPlayer.h"

#include "files/FileSystem.h"
#include "support/SceneWithAssets.h"

using namespace engine;
using namespace testing;
using enum VideoPlayer::EventType;

namespace {

/// Plays for a second; what the file says decides how that goes.
struct ScriptedDecoder : VideoDecoder {
    bool open(const std::string& path) override {
        script = files::read(path).value();
        return script != "no video";
    }
    int width() const override { return 4; }
    int height() const override { return 2; }
    // Frames come until 1 s. From then on "whole" ends properly, and any other text, such as "cut
    // short", fails in mid-play.
    Result decode(Seconds time, std::span<std::uint8_t> rgba) override {
        std::ranges::fill(rgba, 255);
        return time < 1s ? Result::NewFrame : script == "whole" ? Result::Ended : Result::Failed;
    }

    std::string script;
};

class Video : public SceneWithAssets {
protected:
    std::vector<VideoPlayer::EventType> eventsOf(const std::string& file, int quarterSeconds) {
        host().createVideoDecoder = [] { return std::make_unique<ScriptedDecoder>(); };
        std::vector<VideoPlayer::EventType> events;
        auto* player = create<VideoPlayer>();
        player->setFileName(file);
        player->play();
        // The listener is set after `play` and still hears `Playing`. It writes to a local vector,
        // so the player is taken out of the scene before that vector is returned.
        player->setEventListener([&](VideoPlayer&, VideoPlayer::EventType event) { events.push_back(event); });
        scene->addChild(player);
        for (int i = 0; i < quarterSeconds; ++i)
            step(0.25f);
        player->removeFromParent();
        return events;
    }
};

TEST_F(Video, CompletesOnceAtItsEndAndLeavesNothingInTheScene) {
    writeAsset("film.mp4", "whole");
    EXPECT_THAT(eventsOf("film.mp4", 4), ElementsAre(Playing));
    EXPECT_THAT(eventsOf("film.mp4", 8), ElementsAre(Playing, Completed));
    EXPECT_THAT(scene->children(), IsEmpty());
}

TEST_F(Video, ABadFileGivesOneErrorAndOneLine) {
    writeAsset("text.mp4", "no video");
    writeAsset("cut.mp4", "cut short");
    // "gone.mp4" is deliberately never written. Eight steps make 2 s, long enough for a repeated
    // error to show up.
    EXPECT_THAT(eventsOf("gone.mp4", 8), ElementsAre(Error));
    EXPECT_THAT(eventsOf("text.mp4", 8), ElementsAre(Error));
    EXPECT_THAT(eventsOf("cut.mp4", 8), ElementsAre(Playing, Error));
    EXPECT_THAT(reports, ElementsAre(HasSubstr("gone.mp4"), HasSubstr("text.mp4"), HasSubstr("cut.mp4")));
}

} // namespace
