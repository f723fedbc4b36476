#pragma once
// Cairo's handle types without Cairo's header, for headers that only hold or pass pointers to
// them; the source files that call Cairo include <cairo.h> themselves.
typedef struct _cairo cairo_t;
typedef struct _cairo_surface cairo_surface_t;
typedef struct _cairo_pattern cairo_pattern_t;
