#pragma once

namespace sq {

class Scene;

// "Boot", the first scene: the title over the backdrop and the privacy consent that leads to the menu.
void BuildBoot(Scene& scene);
// False, with the run ending in code 1, when the front end's data file could not be read: its error names
// the file and the field.
bool FrontEndDataReady();

}  // namespace sq
