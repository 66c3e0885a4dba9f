#pragma once

#include "Core/QORReader.h"

/// The root of the page controls' scene file.
class QORButtonsScene : public engine::Node {};

using QORButtonsSceneReader = QORReader<QORButtonsScene>;
