// One header included with a library's own include paths, to show which headers that library can see.
#include PROBED_HEADER
