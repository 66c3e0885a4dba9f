/*
 * Passes the activity's pause and resume on to the audio manager, the resume only while a scene
 * runs.
 */
#include "Core/QORAppActivity.h"

#include "Core/QORAudioManager.h"
#include "scene/Director.h"

void QORAppActivity::setFMODMixerSuspend() {
    QORAudioManager::mixerSuspend();
}

void QORAppActivity::setFMODMixerResume() {
    if (engine::Director::instance().hasRunningScene())
        QORAudioManager::mixerResume();
}
