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

// A figure whose world origin stands at device (x0, y0), `s` device units to the metre, y down.
class OriginScaleMap final : public SceneMap {
 public:
  OriginScaleMap(double x0, double y0, double s) : m_x0(x0), m_y0(y0), m_s(s) {}
  double X(double worldX) const override { return m_x0 + worldX * m_s; }
  double Y(double worldY) const override { return m_y0 - worldY * m_s; }

 private:
  double m_x0, m_y0, m_s;
};
