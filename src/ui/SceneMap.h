// The world-to-device mapping that every element of a slope figure is drawn through. Each
// figure keeps its own arithmetic (its scale, origin, shifts, and on paper twips with y growing
// upwards), so an element asks the figure for each coordinate instead of being handed a scale and
// an origin: the same world point lands on the same pixel whichever element draws it.
#pragma once

#include "DC.h"
#include "ui/SlopeDrawing.h"

class SceneMap {
 public:
  virtual ~SceneMap() = default;
  virtual double X(double worldX) const = 0;
  virtual double Y(double worldY) const = 0;
  // Device units in one screen pixel (1 on screens; on paper, twips standing for a pixel) and the
  // sign of an upward step on the device (-1 on screens, +1 in the report's twips): symbols drawn
  // at a fixed size (arrowheads, dots, markers) are sized and turned with these.
  virtual double Unit() const { return 1.0; }
  virtual double Up() const { return -1.0; }

  CPoint P(double worldX, double worldY) const { return ToPixel(X(worldX), Y(worldY)); }
};

// Adapts a figure's own mapping (any type with X and Y) without copying its arithmetic.
template <class Mapping>
class SceneMapOf final : public SceneMap {
 public:
  explicit SceneMapOf(const Mapping& map, double unit = 1.0, double up = -1.0) : m_map(map), m_unit(unit), m_up(up) {}
  double X(double worldX) const override { return m_map.X(worldX); }
  double Y(double worldY) const override { return m_map.Y(worldY); }
  double Unit() const override { return m_unit; }
  double Up() const override { return m_up; }

 private:
  const Mapping& m_map;
  double m_unit, m_up;
};

// The device itself as the mapping: for a figure that has already placed its points in device
// units, so that its own arithmetic stays as it was. `unit` and `up` as in SceneMap.
class DeviceScene final : public SceneMap {
 public:
  explicit DeviceScene(double unit = 1.0, double up = -1.0) : m_unit(unit), m_up(up) {}
  double X(double x) const override { return x; }
  double Y(double y) const override { return y; }
  double Unit() const override { return m_unit; }
  double Up() const override { return m_up; }

 private:
  double m_unit, m_up;
};

// (X, Y) -> (x0 + X s, y0 - Y s), or y0 + Y s on a device whose y grows upwards: the mapping of
// a figure that keeps the device position of the world origin and a scale.
class OriginScaleScene final : public SceneMap {
 public:
  OriginScaleScene(double x0, double y0, double s, bool yUp = false) : m_x0(x0), m_y0(y0), m_s(s), m_yUp(yUp) {}
  double X(double x) const override { return m_x0 + x * m_s; }
  double Y(double y) const override { return m_yUp ? m_y0 + y * m_s : m_y0 - y * m_s; }
  double Up() const override { return m_yUp ? 1.0 : -1.0; }

 private:
  double m_x0, m_y0, m_s;
  bool m_yUp;
};
