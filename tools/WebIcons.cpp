// The web page's icons, painted by the game's own code when the page is built: web_icons FOLDER writes
// icon-192.png and icon-512.png there.
#include <cstdio>
#include <string>

#include "platform/app/PngFile.h"
#include "scenes/content/AppIcon.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: web_icons FOLDER\n");
        return 2;
    }
    for (int size : {192, 512}) {
        sq::PixelCanvas icon = sq::PaintAppIcon(size);
        std::string file = std::string(argv[1]) + "/icon-" + std::to_string(size) + ".png";
        if (!sq::PngFile::Write(file, icon.w, icon.h, icon.px)) {
            std::fprintf(stderr, "web_icons: cannot write %s\n", file.c_str());
            return 1;
        }
    }
    return 0;
}
