#pragma once

namespace sq {

class WindowDriver;

// Connects the interface toolkit to a window: fonts at start-up, pictures as textures, the canvases and the
// F1 inspector and the F3 debug view drawn over every frame.
void InstallInterface(WindowDriver& driver);

}  // namespace sq
