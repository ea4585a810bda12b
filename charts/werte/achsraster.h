// The axis grids of the five value charts (brightness, diameter, elongation, illuminated fraction,
// distance), each drawn over its chart's curve in gray with black labels. The status text of each
// step is the constant beside it; the caller shows it before drawing.
#pragma once

#include "charts/leinwand.h"
#include "charts/lage.h"

namespace velmora {

// Magnitudes −20 to 0 for the Moon, −6 to +14 for every other object.
inline constexpr const char* kStatusAchsrasterHelligkeit = "Achsraster \"Helligkeit\" wird erstellt.";
void AchsrasterHelligkeit(Leinwand& c, const Lage& lage);

// 0 to 70 arcseconds.
inline constexpr const char* kStatusAchsrasterDurchmesser =
    "Achsraster \"Durchmesser\" wird erstellt.";
void AchsrasterDurchmesser(Leinwand& c, const Lage& lage);

// −180° to +180°, labelled on both sides.
inline constexpr const char* kStatusAchsrasterElongation = "Achsraster \"Elongation\" wird erstellt.";
void AchsrasterElongation(Leinwand& c, const Lage& lage);

// 0 to 100 percent, labelled on both sides.
inline constexpr const char* kStatusAchsrasterBeleuchtet =
    "Achsraster \"Beleuchteter Teil\" wird erstellt.";
void AchsrasterBeleuchtet(Leinwand& c, const Lage& lage);

// 0 to 32 AU, labelled on both sides.
inline constexpr const char* kStatusAchsrasterEntfernung = "Achsraster \"Entfernung\" wird erstellt.";
void AchsrasterEntfernung(Leinwand& c, const Lage& lage);

}  // namespace velmora
