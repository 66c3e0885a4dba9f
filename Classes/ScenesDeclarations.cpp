#include "Core/ScenesDeclarations.h"

void ScenesDeclarations::loadInstances() {}
