// The level the searches start from, as the game keeps it: the grid and the header's stored fields.
#pragma once

#include "maze/LevelData.h"
