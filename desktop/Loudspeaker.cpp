#include "Loudspeaker.h"

#include "audio/Output.h"
#include "base/Log.h"

#include <alsa/asoundlib.h>

namespace desktop {

namespace audio = engine::audio;

namespace {

void ignore(const char*, int, const char*, int, const char*, ...) {}

} // namespace

void hushSoundLibrary() {
    // ALSA prints its errors itself, a line for each step of a failed open, unless given a handler. SDL opens the same
    // libasound.so.2 that is linked here, so the handler holds for SDL's calls, on every thread and for the whole run,
    // and nothing else written to standard error is lost on the way.
    snd_lib_error_set_handler(ignore);
}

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
