#include "Core/ScenesDeclarations.h"

#include "Core/QOREndOfVolume.h"
#include "Core/QORNotFoundPage.h"
#include "Core/QORiPhoneNotFound.h"

void ScenesDeclarations::loadInstances() {
    registerReaders<QORNotFoundPageReader, QOREndOfVolumeReader, QORiPhoneNotFoundReader>();
}
