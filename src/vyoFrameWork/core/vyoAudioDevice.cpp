/*
 * Falls back to one shared do-nothing device when none is installed, so callers of Get need no
 * null check.
 */
#include "core/vyoAudioDevice.h"

namespace {

class vyoSilentDevice final : public vyoAudioDevice {
public:
    bool Open(i32, vyoMixFunction, void*) override { return false; }
    void Close() override {}
    void SetPaused(bool) override {}
    void Lock() override {}
    void Unlock() override {}
};

vyoSilentDevice s_silent;

} // namespace

vyoAudioDevice& vyoAudioDevice::Get() { return Current() ? *Current() : s_silent; }
