// glyph-paths: shapes a line of text with HarfBuzz and prints its outlines as one SVG
// path, so the art generators can draw titles in scripts that need real shaping
// (Arabic joins, CJK) as plain paths. Used only when remaking the logos.
//
//   glyph-paths FONT_FILE FACE_INDEX SIZE TEXT
//
// SIZE is the em size in output units; the path starts at x 0 with the baseline at y 0,
// y down. The second output line is the advance width of the whole text.
#include <hb.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

struct Pen {
    std::string path;
    float scale = 1.0f;
    float originX = 0.0f;
    float originY = 0.0f;
    void Point(char command, float x, float y) {
        char buffer[64];
        std::snprintf(buffer, sizeof buffer, "%c%.1f %.1f ", command, originX + x * scale,
                      originY - y * scale);
        path += buffer;
    }
    void Coords(float x, float y) {
        char buffer[48];
        std::snprintf(buffer, sizeof buffer, "%.1f %.1f ", originX + x * scale,
                      originY - y * scale);
        path += buffer;
    }
};

void MoveTo(hb_draw_funcs_t*, void* data, hb_draw_state_t*, float x, float y, void*) {
    static_cast<Pen*>(data)->Point('M', x, y);
}
void LineTo(hb_draw_funcs_t*, void* data, hb_draw_state_t*, float x, float y, void*) {
    static_cast<Pen*>(data)->Point('L', x, y);
}
void QuadraticTo(hb_draw_funcs_t*, void* data, hb_draw_state_t*, float cx, float cy, float x,
                 float y, void*) {
    Pen* pen = static_cast<Pen*>(data);
    pen->Point('Q', cx, cy);
    pen->Coords(x, y);
}
void CubicTo(hb_draw_funcs_t*, void* data, hb_draw_state_t*, float c1x, float c1y, float c2x,
             float c2y, float x, float y, void*) {
    Pen* pen = static_cast<Pen*>(data);
    pen->Point('C', c1x, c1y);
    pen->Coords(c2x, c2y);
    pen->Coords(x, y);
}
void ClosePath(hb_draw_funcs_t*, void* data, hb_draw_state_t*, void*) {
    static_cast<Pen*>(data)->path += "Z ";
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 5) {
        std::fprintf(stderr, "usage: glyph-paths FONT_FILE FACE_INDEX SIZE TEXT\n");
        return 2;
    }
    const unsigned faceIndex = static_cast<unsigned>(std::strtoul(argv[2], nullptr, 10));
    const float size = std::strtof(argv[3], nullptr);
    if (!(size > 0.0f && size < 10000.0f)) {
        std::fprintf(stderr, "size must be a positive number\n");
        return 2;
    }
    hb_blob_t* blob = hb_blob_create_from_file_or_fail(argv[1]);
    if (!blob) {
        std::fprintf(stderr, "cannot read font %s\n", argv[1]);
        return 1;
    }
    hb_face_t* face = hb_face_create(blob, faceIndex);
    hb_font_t* font = hb_font_create(face);
    const unsigned upem = hb_face_get_upem(face);

    hb_buffer_t* buffer = hb_buffer_create();
    hb_buffer_add_utf8(buffer, argv[4], -1, 0, -1);
    hb_buffer_guess_segment_properties(buffer);
    hb_shape(font, buffer, nullptr, 0);

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, &count);

    hb_draw_funcs_t* funcs = hb_draw_funcs_create();
    hb_draw_funcs_set_move_to_func(funcs, MoveTo, nullptr, nullptr);
    hb_draw_funcs_set_line_to_func(funcs, LineTo, nullptr, nullptr);
    hb_draw_funcs_set_quadratic_to_func(funcs, QuadraticTo, nullptr, nullptr);
    hb_draw_funcs_set_cubic_to_func(funcs, CubicTo, nullptr, nullptr);
    hb_draw_funcs_set_close_path_func(funcs, ClosePath, nullptr, nullptr);

    Pen pen;
    pen.scale = size / static_cast<float>(upem);
    float penX = 0.0f;
    // Glyphs come in visual order (right-to-left text is already reversed by the shaper).
    for (unsigned i = 0; i < count; ++i) {
        pen.originX = (penX + static_cast<float>(positions[i].x_offset)) * pen.scale;
        pen.originY = -static_cast<float>(positions[i].y_offset) * pen.scale;
        hb_font_get_glyph_shape(font, infos[i].codepoint, funcs, &pen);
        penX += static_cast<float>(positions[i].x_advance);
    }
    std::printf("%s\n%.1f\n", pen.path.c_str(), penX * pen.scale);

    hb_draw_funcs_destroy(funcs);
    hb_buffer_destroy(buffer);
    hb_font_destroy(font);
    hb_face_destroy(face);
    hb_blob_destroy(blob);
    return 0;
}
