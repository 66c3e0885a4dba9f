/*
 * Tells a forward turn from a backward one by name.
 */
#pragma once

enum class TurnDirection { Forward, Back };
