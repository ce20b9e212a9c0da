#pragma once

// Brings a finite azimuth into [0, 2 pi). The wrap is taken at extended
// precision so that the largest value kept is the double just below 2 pi and
// the wall choice never sees 2 pi itself. It is one remainder, not repeated
// subtraction, so it takes the same time for any value, however large.
double WrapAzimuth(long double Azimuth);
