// The floor of the window's start: a bare SDL program of our own that does the least a window
// showing a Cairo picture needs, and nothing of the game. It opens a window of the game window's
// size with SDL's default renderer, draws one frame with Cairo (a background and a few shapes
// and a text line), uploads it to a texture and presents it. It prints the steady clock at that
// first present (ns), the line bench_window_start reads from the game too, and ends.
// Usage: mdv_window_floor [WIDTH HEIGHT]
#include <SDL.h>
#include <cairo.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    const int w = argc > 2 ? std::atoi(argv[1]) : 576, h = argc > 2 ? std::atoi(argv[2]) : 768;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "window floor: %s\n", SDL_GetError());
        return 2;
    }
    SDL_Window* window = SDL_CreateWindow("Modivane floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w,
                                          h, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, 0) : nullptr;
    SDL_Texture* texture =
        renderer ? SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, w, h)
                 : nullptr;
    if (!texture) {
        std::fprintf(stderr, "window floor: %s\n", SDL_GetError());
        return 2;
    }
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_t* cr = cairo_create(surface);
    cairo_set_source_rgb(cr, 0.99, 0.9, 0.93);
    cairo_paint(cr);
    cairo_set_source_rgb(cr, 0.85, 0.1, 0.4);
    cairo_arc(cr, w * 0.5, h * 0.4, w * 0.2, 0, 6.2832);
    cairo_fill(cr);
    cairo_rectangle(cr, w * 0.3, h * 0.7, w * 0.4, h * 0.08);
    cairo_fill(cr);
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, w / 10.0);
    cairo_move_to(cr, w * 0.15, h * 0.15);
    cairo_show_text(cr, "MODIVANE");
    cairo_surface_flush(surface);
    SDL_UpdateTexture(texture, nullptr, cairo_image_surface_get_data(surface),
                      cairo_image_surface_get_stride(surface));
    SDL_RenderClear(renderer);
    SDL_RenderCopy(renderer, texture, nullptr, nullptr);
    SDL_RenderPresent(renderer);
    const long long ns = std::chrono::duration_cast<std::chrono::nanoseconds>(
                             std::chrono::steady_clock::now().time_since_epoch())
                             .count();
    SDL_RendererInfo info;
    SDL_GetRendererInfo(renderer, &info);
    std::printf("window-report first-present-ns=%lld renderer=%s\n", ns, info.name);
    std::fflush(stdout);
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
    SDL_DestroyTexture(texture);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
