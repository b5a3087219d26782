// What the system's own libraries print to the terminal by themselves: ALSA's lines while SDL
// probes for a sound card that is not there, and the GL drivers' warnings. A player sees only
// the game's one line about it ("no audio device ... plays silent"); --verbose lets the
// libraries speak again.
#pragma once

namespace desktop {

// Quiet (the default) or not, from now on; call before the window opens.
void setLibrariesQuiet(bool quiet);
// Where the sound device opens, on its thread: ALSA's error lines go nowhere while quiet.
void quietSoundLibraryIfAsked();

}  // namespace desktop
