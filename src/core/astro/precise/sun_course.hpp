#pragma once
// The sun's course over one day at one place: its transit, the two lower
// culminations around it, and the moments at which its centre passes a given
// altitude, each found at the sun's place at that moment.
//
// The accurate theory is evaluated once, at local mean noon; over the day the
// apparent longitude follows its own rates (a quadratic in time) and right
// ascension and declination are interpolated quadratically between noon and
// the two midnights. Holding the nutation and the aberration at noon's
// values, this keeps within 0.15" of the theory evaluated at each instant
// (0.01 s of time). The Earth's rotation comes from UT at every step.

#include <optional>

#include "core/astro/precise/solar_theory.hpp"

namespace natlight::precise {

// Right ascension, declination and sidereal time around one instant.
class SunDay {
 public:
  // ut_mid: the middle of the span, UT days; good for ±0.75 day around it.
  explicit SunDay(double ut_mid);

  double RightAscension(double ut) const;  // continuous over the span
  double RightAscensionRate(double ut) const;
  double Declination(double ut) const;
  double DeclinationRate(double ut) const;
  // Greenwich apparent sidereal time, radians 0..2π.
  double SiderealTime(double ut) const;
  double Distance() const { return distance_; }

 private:
  double mid_;
  double ra_[3];   // value, rate, half the second rate (per day)
  double dec_[3];  // the same for the declination
  double equation_of_equinoxes_;
  double distance_;
};

// Where the sun stands relative to an altitude over the day.
enum class Side {
  Crossed,  // it rises through it before the transit and sinks through it after
  Below,    // it stays below it all day
  Above,    // it stays above it for more than half the day: all day, or
            // passing it on one side of the transit only (the first or last
            // day of a polar day or a white night)
};

class SunCourse {
 public:
  // latitude, east longitude: radians; ut_noon: local mean noon of the date,
  // UT days. The day runs from the lower culmination before the transit
  // nearest ut_noon to the one after it.
  SunCourse(double latitude, double east_longitude, double ut_noon);

  double Transit() const { return transit_; }

  // Topocentric altitude of the sun's centre, no refraction, at an instant.
  double Altitude(double ut) const;

  // altitude: topocentric, radians (minus a depression).
  Side SideOf(double altitude) const;
  // The moment before (morning) or after (evening) the transit at which the
  // centre passes the altitude; nullopt when it does not on that side.
  std::optional<double> Crossing(double altitude, bool morning) const;
  // Cosine of the hour angle of the altitude at the transit's declination,
  // outside -1..1 when the sun does not reach it (for information).
  double CrossingCosine(double altitude) const;

  const SunDay& Sun() const { return sun_; }

 private:
  double HourAngle(double ut) const;  // -π..π
  double HourAngleRate(double ut) const;
  double AltitudeSine(double ut) const;
  double GeocentricSine(double altitude) const;

  SunDay sun_;
  double sin_phi_, cos_phi_, east_longitude_;
  double parallax_;
  double transit_, lower_before_, lower_after_;
  double sin_transit_, sin_lower_before_, sin_lower_after_;
};

}  // namespace natlight::precise
