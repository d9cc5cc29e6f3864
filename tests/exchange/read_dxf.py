"""Reads a DXF file with ezdxf and prints what a CAD program sees, one record a line:
AUDIT <errors>, EXTENTS <min x> <min y> <max x> <max y> (the header's), LAYER <name> <colour>,
BLOCK <name>, then the entities in file order:
LINE <layer> <x1> <y1> <x2> <y2>, POLYLINE <layer> <start width> <end width> followed by its
VERTEX <x> <y> <start width> <end width> <layer> lines."""
import sys

import ezdxf


def num(v):
    return "%.17g" % v


doc = ezdxf.readfile(sys.argv[1])
auditor = doc.audit()
print("AUDIT", len(auditor.errors))
lo, hi = doc.header.get("$EXTMIN"), doc.header.get("$EXTMAX")
if lo is not None and hi is not None:
    print("EXTENTS", num(lo[0]), num(lo[1]), num(hi[0]), num(hi[1]))
for layer in doc.layers:
    print("LAYER", layer.dxf.name, layer.dxf.color)
for block in doc.blocks:
    if not block.name.startswith("*"):
        print("BLOCK", block.name)
for e in doc.modelspace():
    if e.dxftype() == "LINE":
        s, t = e.dxf.start, e.dxf.end
        print("LINE", e.dxf.layer, num(s[0]), num(s[1]), num(t[0]), num(t[1]))
    elif e.dxftype() == "POLYLINE":
        print("POLYLINE", e.dxf.layer, num(e.dxf.default_start_width), num(e.dxf.default_end_width))
        for v in e.vertices:
            p = v.dxf.location
            print("VERTEX", num(p[0]), num(p[1]), num(v.dxf.start_width), num(v.dxf.end_width), v.dxf.layer)
    else:
        print("OTHER", e.dxftype(), e.dxf.layer)
