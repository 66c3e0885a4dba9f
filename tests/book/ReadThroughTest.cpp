#include "Core/QORManager.h"
#include "support/Book.h"

#include <regex>

/// A patient reader: from the first cover to the last story page, a few seconds on each page, then the arrow.
class ReadThrough : public Book {
protected:
    void readOn(standin::DeviceClass device) {
        open({.device = device, .chapter = coverChapter, .page = 1});
        allowMissing();
        play("draw off");
        const int lastPage = QORManager::sharedQORManager()->bookModel->countPagesInChapter(storyChapter - 1);

        for (Place at = place(); at != Place{storyChapter, lastPage};) {
            try {
                play("wait 3; read-on 40; await rest 40");
            } catch (const std::exception& failure) {
                FAIL() << "Page " << at.page << " of chapter " << at.chapter << " never let go: " << failure.what();
            }
            const Place next = place();
            const Place expected = QORManager::sharedQORManager()->bookModel->hasPage(at.page + 1, at.chapter)
                                       ? Place{at.chapter, at.page + 1}
                                       : Place{at.chapter + 1, 1};
            ASSERT_EQ(next, expected) << "after page " << at.page << " of chapter " << at.chapter;
            at = next;
        }
        EXPECT_THAT(unexpectedMissing(), testing::IsEmpty());
    }

private:
    /// Whatever is missing but the scene, and so the text, of a page that is still to be built.
    std::vector<std::string> unexpectedMissing() const {
        static const std::regex scene(R"(file QOR/escenas/(\w+)/(\w+)/\2_p(\d+)_\1\.csb)");
        std::set<std::string> unbuilt;
        for (const std::string& thing : trace.missing())
            if (std::smatch match; std::regex_match(thing, match, scene))
                unbuilt.insert(match[2].str() + "_" + match[1].str() + "_p" + match[3].str() + "_");

        static const std::regex text(R"(file Texts/\w+/\w+/text_(\w+_\w+_p\d+_)\w+\.png)");
        std::vector<std::string> unexpected;
        for (const std::string& thing : trace.missing()) {
            std::smatch match;
            if (std::regex_match(thing, match, scene))
                continue;
            if (std::regex_match(thing, match, text) && unbuilt.contains(match[1].str()))
                continue;
            unexpected.push_back(thing);
        }
        return unexpected;
    }
};

TEST_F(ReadThrough, OnATablet) {
    readOn(tablet);
}

TEST_F(ReadThrough, OnAPhone) {
    readOn(phone);
}
