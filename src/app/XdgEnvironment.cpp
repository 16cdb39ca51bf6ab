// Dropping the XDG base folder variables that hold relative paths.
#include "app/XdgEnvironment.h"

#include <cstdlib>
#include <filesystem>

namespace corridane {

void XdgEnvironment::ForgetRelativeBaseFolders()
{
    for (const char* name : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME"}) {
        const char* value = std::getenv(name);
        if (value != nullptr && !std::filesystem::path(value).is_absolute()) ::unsetenv(name);
    }
}

}  // namespace corridane
