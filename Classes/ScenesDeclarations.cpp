#include "Core/ScenesDeclarations.h"

#include "Core/QOREndOfVolume.h"
#include "Core/QORNotFoundPage.h"
#include "Core/QORiPhoneNotFound.h"
#include "Pages/story/greyfallow_p3.h"
#include "Pages/story/greyfallow_p33.h"

void ScenesDeclarations::loadInstances() {
    registerReaders<QORNotFoundPageReader, QOREndOfVolumeReader, QORiPhoneNotFoundReader>();

    registerReaders<greyfallow_p3Reader, greyfallow_p33Reader>();
}
