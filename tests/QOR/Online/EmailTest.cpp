#include "Online/QOREmail.h"

#include "QOR/Online/OnlineBook.h"
#include "base/Random.h"
#include "device/Host.h"
#include "files/PropertyList.h"

using namespace testing;
using engine::Array, engine::Dictionary;

namespace {

/// Keeps what the composer was given.
class Composer : public engine::JavaSide {
public:
    engine::JavaValue call(const engine::JavaMethod& method, std::span<const engine::JavaValue> arguments) override {
        // Other calls get an empty value and leave no record, so the last entry of `mails` is
        // always a mail.
        if (method.name != "sendEmail")
            return {};
        std::vector<std::string> texts;
        for (const engine::JavaValue& argument : arguments)
            texts.push_back(std::get<std::string>(argument));
        // The texts keep the order of the call: recipient, subject, body, attachment path. The
        // tests index them by position, with 2 for the body.
        mails.push_back(texts);
        return true;
    }
    std::vector<std::vector<std::string>> mails;
};

engine::Value texts(const char* english, const char* spanish) {
    return Dictionary{{"en", english}, {"es", spanish}};
}

class Email : public OnlineBook {
protected:
    Email() {
        engine::host().java = composer;
        assets.put("Images/socialImage.jpg", "jpeg");
    }

    void writeLabels(engine::Value shareText) {
        assets.put("Plist/LabelStrings.plist",
                   engine::formatPropertyList(Dictionary{{"socialShare-Title", texts("Read it", "Léelo")},
                                                         {"socialShare-Text", std::move(shareText)},
                                                         {"socialShare-Download", texts("Get it", "Bájalo")}}));
    }

    // Initialised before the constructor's body runs, which hands it to the host. Sharing it lets
    // a test read the mails after the host has dropped its pointer.
    std::shared_ptr<Composer> composer = std::make_shared<Composer>();
};

} // namespace

TEST_F(Email, TheShareMailIsInTheDevicesLanguageWhenTheBookHasIt) {
    writeLabels(texts("A fine book ", "Un buen libro "));
    const std::string link = "https://store.example/small?pid=small_Ad&c=one_1";
    for (const auto& [device, subject, body] :
         {std::tuple{"de", "Read it", "A fine book <a href=\"" + link + "\">Get it"},
          {"es", "Léelo", "Un buen libro <a href=\"" + link + "\">Bájalo"}}) {
        book().systemLanguage = device;
        // The book is set to English in both rows, so the Spanish mail shows that the device's
        // language decides. "de" has no labels and gets the English ones.
        book().setLanguage("en");
        EXPECT_TRUE(QOREmail::sendSocialShareEmail());
        EXPECT_THAT(composer->mails.back(), ElementsAre("", subject, body, assets / "Images/socialImage.jpg"));
    }
}

TEST_F(Email, AListOfOpeningTextsIsDrawnFromAndAnEmptyOneGivesNone) {
    // A fixed seed makes the 40 draws repeatable, and they are enough to bring up each of the
    // three texts.
    engine::seedRandom(7);
    writeLabels(Array{texts("one ", ""), texts("two ", ""), texts("three ", "")});
    std::set<std::string> openings;
    for (int i = 0; i < 40; ++i) {
        QOREmail::sendSocialShareEmail();
        // The body is the opening text followed by the link, so what stands before the first '<'
        // is the text that was drawn.
        openings.insert(composer->mails.back()[2].substr(0, composer->mails.back()[2].find('<')));
    }
    // The set is sorted, which puts "three " before "two ".
    EXPECT_THAT(openings, ElementsAre("one ", "three ", "two "));

    writeLabels(Array{});
    QOREmail::sendSocialShareEmail();
    EXPECT_THAT(composer->mails.back()[2], StartsWith("<a href="));
}

TEST_F(Email, TheContactMailNamesTheBookAndTheDevice) {
    EXPECT_TRUE(QOREmail::sendEmailTo("help@example.org"));
    EXPECT_THAT(composer->mails.back(), ElementsAre("help@example.org", "small Android tablet", "", ""));

    // Without a Java side nothing can take the mail, and the caller learns so from the result.
    engine::host().java = nullptr;
    EXPECT_FALSE(QOREmail::sendEmailTo("help@example.org")) << "no composer";
}
