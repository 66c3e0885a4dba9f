#include "System.h"

#include "base/Log.h"
#include "net/Url.h"

#include <SDL.h>

namespace desktop {

std::filesystem::path defaultDataFolder() {
    const auto variable = [](const char* name) {
        const char* value = std::getenv(name);
        return std::filesystem::path(value ? value : "");
    };
    const std::filesystem::path dataHome = variable("XDG_DATA_HOME");
    return (dataHome.is_absolute() ? dataHome : variable("HOME") / ".local/share") / "book";
}

std::string systemLanguage() {
    const std::unique_ptr<SDL_Locale, decltype(&SDL_free)> locales(SDL_GetPreferredLocales(), SDL_free);
    const bool known = locales && locales->language && std::string_view(locales->language).size() == 2;
    return known ? locales->language : "en";
}

bool openAddress(const std::string& address) {
    const bool opened = SDL_OpenURL(address.c_str()) == 0;
    if (!opened)
        engine::log("Cannot open a link: {}", SDL_GetError());
    return opened;
}

bool composeEmail(const standin::Email& email) {
    using engine::percentEncoded;
    std::string recipient = percentEncoded(email.recipient);
    if (const std::size_t at = recipient.rfind("%40"); at != std::string::npos)
        recipient = fmt::format("{}@{}", recipient.substr(0, at), recipient.substr(at + 3));
    return openAddress(fmt::format("mailto:{}?subject={}&body={}", recipient, percentEncoded(email.subject),
                                   percentEncoded(email.body)));
}

} // namespace desktop
