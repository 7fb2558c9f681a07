#pragma once
#include <functional>

namespace sq {

// A buzz the player feels: a controller's motors in the window, a phone's vibration where there is one. The
// game asks for it with a strength (0…1) and a length; the device that plays it is plugged in by the driver,
// and every rumble asked for is traced (`rumble`), so a headless run shows what a player would have felt.
class Rumble {
public:
    using Device = std::function<void(float strength, float seconds)>;

    // Plays on the plugged-in device and traces it; a strength outside 0…1 is clamped, a length of zero or
    // below (or not a number) plays nothing.
    static void Play(float strength, float seconds);
    static void SetDevice(Device device);

private:
    static inline Device device_;
};

}  // namespace sq
