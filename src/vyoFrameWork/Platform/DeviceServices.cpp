// Nothing calls into this unit: every program that links the platform layer
// asks the linker for its symbol (see src/CMakeLists.txt), so the framework
// finds the platform's folders, audio device and sound-file reader installed
// before main runs, in the game, its tests, benchmarks and tools alike.
#include "Platform/FrameworkBindings.h"

extern "C" {
extern const bool kh_platform_devices_bound;
const bool kh_platform_devices_bound = (BindDeviceServices(), true);
}
