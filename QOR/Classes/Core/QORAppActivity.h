#pragma once

/// What the activity calls as it pauses and resumes, on its own thread; other hosts call these in its place. Both do
/// nothing before the audio manager exists. The third way in from Java is QORNativeAlert::alertDidDismiss.
namespace QORAppActivity {

void setFMODMixerSuspend();

/// Also does nothing before a scene runs.
void setFMODMixerResume();

} // namespace QORAppActivity
