// The exploration music: a calm piece in A minor for flute, vibraphone, warm pad, bass and light drums.
#pragma once

#include "MidiFile.h"

namespace corridane {

// The whole piece, 24 bars at 84 beats a minute (about 69 s), ending on the dominant so that it loops
// back to its first bar.
MidiFile ComposeExploreTheme();

}  // namespace corridane
