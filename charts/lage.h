// Lage: everything a chart layer draws from (tables, range, time scale, selected object).
#pragma once

#include "sky/objekte.h"
#include "sky/zeitskala.h"
#include "sky/tabellen.h"
#include "sky/zeitraum.h"

namespace velmora {

struct Lage {
  const Jahrestabellen& Tabellen;
  const velmora::Zeitraum& Zeitraum;
  velmora::Zeitskala Zeitskala;
  velmora::Objekt Objekt;
  int Jahr;
};

}  // namespace velmora
