// The short German names of the months and weekdays, as the charts' axes, the read-out and the
// window's month list write them.
#pragma once

namespace velmora {

// By month 1..12; index 0 is empty.
inline constexpr const char* MonatsNamen[13] = {"",    "Jan", "Feb", "Mär", "Apr", "Mai", "Jun",
                                                "Jul", "Aug", "Sep", "Okt", "Nov", "Dez"};
// By Wochentag (0 Sunday).
inline constexpr const char* WochentagNamen[7] = {"So", "Mo", "Di", "Mi", "Do", "Fr", "Sa"};

}  // namespace velmora
