#include "Loudspeaker.h"

#include "audio/Output.h"
#include "base/Log.h"

namespace desktop {

namespace audio = engine::audio;

Loudspeaker::Loudspeaker() {
    const SDL_AudioSpec format{.freq = audio::sampleRate,
                               .format = AUDIO_F32SYS,
                               .channels = audio::channelCount,
                               .samples = 1024,
                               .callback = [](void*, Uint8* buffer, int bytes) {
                                   audio::render({reinterpret_cast<float*>(buffer), bytes / sizeof(float)});
                               }};
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0)
        device = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
    if (device)
        SDL_PauseAudioDevice(device, 0);
    else
        engine::log("The book runs without sound: {}", SDL_GetError());
}

Loudspeaker::~Loudspeaker() {
    if (device)
        SDL_CloseAudioDevice(device);
}

void Loudspeaker::keepTime(engine::Seconds passed) {
    if (device)
        return;
    unheard.resize(std::lround(passed.count() * audio::sampleRate) * audio::channelCount);
    audio::render(unheard);
}

} // namespace desktop
