#pragma once
// The moon's place: geocentric from a truncated lunar theory, then as seen by
// an observer on the ellipsoid at a height, with the quantities the moon's
// light and its rising depend on (distance, parallax, semidiameter, the
// illuminated fraction).
//
// Times are days from J2000.0 as in the solar theory ("ut" Universal Time,
// "tt" Terrestrial Time); angles are radians unless a name says degrees.

#include "core/astro/precise/solar_theory.hpp"

namespace natlight::moon {

// Equatorial radius of the Earth, km (IAU 1976, as the theory's parallax uses).
inline constexpr double kEarthEquatorialRadiusKm = 6378.14;
// The moon's radius over the Earth's equatorial radius (Meeus, ch. 55).
inline constexpr double kMoonRadiusRatio = 0.272481;
inline constexpr double kAstronomicalUnitKm = 149597870.7;

// Geocentric ecliptic place, mean equinox and ecliptic of date.
struct LunarEcliptic {
  double longitude = 0.0;    // λ, radians, not reduced
  double latitude = 0.0;     // β
  double distance_km = 0.0;  // Δ, centre to centre
};

// Given:    tt_days, TT days from J2000.0.
// Returned: the moon's geometric geocentric longitude, latitude and distance
//           referred to the mean equinox of date (light time is inside the
//           series' mean elements).
// Notes:    the 60 largest terms of longitude and distance and 60 of latitude
//           of ELP-2000/82, with the additive terms for Venus, Jupiter and the
//           Earth's flattening; terms in the sun's mean anomaly carry the
//           factor E for the decreasing eccentricity. About 10" in longitude,
//           4" in latitude and 10 km in distance over 1900-2100.
// Reference: M. Chapront-Touzé and J. Chapront, "The lunar ephemeris
//           ELP 2000", A&A 124, 50 (1983); the truncation and mean elements
//           of J. Meeus, Astronomical Algorithms, 2nd ed. (1998), ch. 47,
//           tables 47.A and 47.B.
LunarEcliptic MoonGeometric(double tt_days);

// The moon's apparent geocentric place in the equator of date.
struct LunarEquatorial {
  double right_ascension = 0.0;  // α, 0..2π
  double declination = 0.0;      // δ
  double distance_km = 0.0;
  double longitude = 0.0;  // apparent ecliptic longitude, for the phase
  double latitude = 0.0;
};

// Given:    tt_days; the nutation and true obliquity of that instant (one
//           evaluation serves the sun and the moon).
// Returned: apparent right ascension and declination, distance.
// Notes:    nutation in longitude added to λ (the moon has no annual
//           aberration of its own beyond what the series holds).
// Reference: Meeus ch. 47 (apparent place), ch. 13 (ecliptic to equator).
LunarEquatorial MoonApparent(double tt_days, const precise::Nutation& nutation, double true_obliquity);
// The same with the nutation computed for the instant.
LunarEquatorial MoonApparent(double tt_days);

// Equatorial horizontal parallax, radians: asin(a / Δ).
double HorizontalParallax(double distance_km);
// Geocentric semidiameter, radians: asin(k · sin π), k the moon's radius
// over the Earth's.
double Semidiameter(double distance_km);

// An observer: geodetic latitude, east longitude (radians), height above the
// ellipsoid in metres.
struct Observer {
  double latitude = 0.0;
  double east_longitude = 0.0;
  double height_m = 0.0;
};

// A body's topocentric place, no refraction.
struct Horizontal {
  double altitude = 0.0;     // radians, centre, geometric
  double azimuth = 0.0;      // radians from north through east, 0..2π
  double hour_angle = 0.0;   // topocentric local hour angle, -π..π, west positive
  double distance_km = 0.0;  // observer to centre
};

// Given:    the apparent geocentric α, δ and distance; the Greenwich apparent
//           sidereal time (radians); the observer.
// Returned: topocentric altitude, azimuth and hour angle.
// Notes:    the observer's geocentric position on the IAU 1976 ellipsoid
//           (b/a = 0.99664719) at the height; the parallax, up to 1° for the
//           moon, comes from subtracting the two vectors exactly.
// Reference: Meeus ch. 11 (ρ sin φ', ρ cos φ') and ch. 40 (the rigorous
//           topocentric place).
Horizontal TopocentricPlace(double right_ascension, double declination, double distance_km,
                            double sidereal_time, const Observer& observer);

// What TopocentricPlace takes from the observer alone, for a caller that
// places many bodies or instants from one place: the same numbers either way.
struct ObserverFrame {
  double sin_latitude = 0.0, cos_latitude = 1.0;  // geodetic
  double rho_sin = 0.0, rho_cos = 1.0;            // ρ sin φ', ρ cos φ'
  double east_longitude = 0.0;
};
ObserverFrame FrameOf(const Observer& observer);
Horizontal TopocentricPlace(double right_ascension, double declination, double distance_km,
                            double sidereal_time, const ObserverFrame& frame);
// Its altitude alone.
double TopocentricAltitude(double right_ascension, double declination, double distance_km,
                           double sidereal_time, const ObserverFrame& frame);

// The moon's phase seen from the Earth's centre.
struct Phase {
  double phase_angle = 0.0;  // i, radians 0..π: sun-moon-Earth angle
  double fraction = 0.0;     // illuminated fraction of the disc, (1 + cos i) / 2
  double elongation = 0.0;   // apparent λ(moon) - λ(sun), 0..2π: 0 new, π full
};

// Given:    apparent ecliptic places of the moon (longitude, latitude,
//           distance km) and of the sun (longitude, distance in au).
// Returned: phase angle, illuminated fraction and elongation in longitude.
// Reference: Meeus ch. 48, eqs. 48.2 and 48.3 (geocentric elongation ψ,
//           tan i = R sin ψ / (Δ - R cos ψ), k = (1 + cos i) / 2).
Phase PhaseOf(double moon_longitude, double moon_latitude, double moon_distance_km, double sun_longitude,
              double sun_distance_au);

// The moon's and the sun's geocentric places and the phase at one instant,
// each theory evaluated once, nutation shared.
struct MoonAndSun {
  LunarEquatorial moon;
  precise::Equatorial sun;
  double sun_distance_au = 1.0;
  double sidereal_time = 0.0;  // Greenwich apparent, radians
  Phase phase;
};
MoonAndSun MoonAndSunAt(double ut_days);

}  // namespace natlight::moon
