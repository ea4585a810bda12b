// Owning pointers to cairo's surfaces and contexts, and the surfaces that collect a PDF or SVG
// stream in memory: shared by the vector targets (vektorausgabe.h, charts/druck/pdf.h).
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

typedef struct _cairo cairo_t;
typedef struct _cairo_surface cairo_surface_t;

namespace velmora {

struct CairoFlaecheFrei {
  void operator()(cairo_surface_t* s) const;
};
struct CairoKontextFrei {
  void operator()(cairo_t* c) const;
};
using CairoFlaeche = std::unique_ptr<cairo_surface_t, CairoFlaecheFrei>;
using CairoKontext = std::unique_ptr<cairo_t, CairoKontextFrei>;

// A PDF or SVG surface of `breite` × `hoehe` points whose stream cairo appends to `bytes`, which
// must outlive it.
CairoFlaeche PdfStrom(std::vector<std::uint8_t>& bytes, double breite, double hoehe);
CairoFlaeche SvgStrom(std::vector<std::uint8_t>& bytes, double breite, double hoehe);

}  // namespace velmora
