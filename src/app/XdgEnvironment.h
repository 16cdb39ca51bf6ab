// The XDG base folder variables as the program takes them: a relative path is no path at all.
#pragma once

namespace corridane {

// The XDG base directory rules say that a relative path in XDG_DATA_HOME, XDG_CONFIG_HOME, XDG_CACHE_HOME
// or XDG_STATE_HOME is invalid and to be ignored. Qt uses such a path as it stands, which would put the
// player's levels and options under whatever folder the game was started from.
class XdgEnvironment {
public:
    // Removes from the environment each of those variables that holds a relative path (or is empty), so
    // that Qt and everything else falls back to the default folder under the home folder. Call before the
    // application object is made.
    static void ForgetRelativeBaseFolders();
};

}  // namespace corridane
