// png_to_icon - turns a program's PNG icon into the C++ source that gives it
// to the platform for the program's window (pc::set_window_icon), so the
// taskbar shows the icon of the program's menu entry.
//
//   png_to_icon OUTPUT.cpp ICON.png
//
// The pixels become 32-bit ARGB words; the source hands them over before
// main runs, so nothing in the program names the icon.
#include <png.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: png_to_icon OUTPUT.cpp ICON.png\n");
        return 2;
    }
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, argv[2])) {
        std::fprintf(stderr, "png_to_icon: %s: %s\n", argv[2], image.message);
        return 1;
    }
    image.format = PNG_FORMAT_BGRA;   // little-endian ARGB words
    std::vector<uint32_t> pixels(static_cast<size_t>(image.width) * image.height);
    if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) {
        std::fprintf(stderr, "png_to_icon: %s: %s\n", argv[2], image.message);
        return 1;
    }
    std::string name = argv[2];
    name = name.substr(name.find_last_of('/') + 1);
    std::FILE* out = std::fopen(argv[1], "w");
    if (!out) {
        std::perror(argv[1]);
        return 1;
    }
    std::fprintf(out,
                 "// Made by tools/png_to_icon from %s: the window's icon.\n"
                 "#include <cstdint>\n\n#include \"platform/presenter.h\"\n\nnamespace {\n\n"
                 "const uint32_t pixels[] = {\n",
                 name.c_str());
    for (size_t i = 0; i < pixels.size(); ++i)
        std::fprintf(out, "%s0x%08X,%s", i % 8 == 0 ? "    " : "", static_cast<unsigned>(pixels[i]),
                     i % 8 == 7 ? "\n" : " ");
    std::fprintf(out,
                 "};\n\n"
                 "const bool given = (pc::set_window_icon({%u, %u, pixels}), true);\n\n"
                 "}  // namespace\n",
                 image.width, image.height);
    return std::fclose(out) == 0 ? 0 : 1;
}
