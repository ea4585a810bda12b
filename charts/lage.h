// Lage: everything a chart layer draws from (tables, range, time scale, selected object).
#pragma once

#include "sky/zeitskala.h"
#include "sky/tabellen.h"
#include "sky/zeitraum.h"

namespace velmora {

struct Lage {
  const Jahrestabellen& Tabellen;
  const velmora::Zeitraum& Zeitraum;
  velmora::Zeitskala Zeitskala;
  int Objekt;  // 0 Moon, 1..8 Mercury..Pluto, 9 own object
  int Jahr;
};

}  // namespace velmora
