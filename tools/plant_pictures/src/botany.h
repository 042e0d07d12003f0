// Small drawing helpers for botanical illustrations: leaves, petals, flowers,
// umbels, spikes, berries and stems, all painted with QPainter.
//
// Angles are in degrees in screen space: 0 points right, -90 points up.
#pragma once

#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>
#include <QSize>

#include <cstdint>
#include <functional>
#include <vector>

namespace botany {

// Deterministic pseudo random numbers, so every run paints the same pictures.
class Rng {
  public:
    explicit Rng(std::uint32_t seed) : state_(seed * 2654435761u + 12345u) {}
    double next() {
        state_ = state_ * 1664525u + 1013904223u;
        return (state_ >> 8) / 16777216.0;
    }
    double range(double lo, double hi) { return lo + (hi - lo) * next(); }

  private:
    std::uint32_t state_;
};

QColor mix(const QColor& a, const QColor& b, double t);
QPointF lerp(QPointF a, QPointF b, double t);
QPointF polar(QPointF origin, double angleDeg, double distance);

// Very pale cream-green paper with a soft vertical gradient.
void paintBackground(QPainter& p, const QSize& size);

// ---------------------------------------------------------------- leaves --

// Outline of a leaf blade (also used for petals and sepals) in local
// coordinates: the base sits at (0,0) and the tip at (length,0).
struct LeafShape {
    double length = 30;
    double width = 12;       // full width at the widest point
    double widest = 0.4;     // where the widest point lies along the blade (0..1)
    double roundness = 0.8;  // <1 fuller, rounder blade; >1 slimmer, pointed ends
    int teeth = 0;           // marginal teeth along each side
    double toothDepth = 0.12;
    double lobes = 0;        // lobes along each side (hawthorn, dandelion)
    double lobeDepth = 0.0;  // 0..1: how far the sinuses cut towards the midrib
    double lobePhase = 0.0;
    double lobeTip = 0.75;   // where in each lobe period the lobe tip lies (0.5 symmetric)
    double lobeSharp = 1.0;  // shape of the lobe's rising edge (<1 bulging, >1 hollow)
    double cordate = 0.0;    // heart-shaped base
    double notch = 0.0;      // notched tip (petals)
    double bend = 0.0;       // sideways curve of the midrib, relative to length
};

struct LeafLook {
    QColor light;  // upper half of the blade
    QColor dark;   // lower half of the blade
    QColor vein;
    int veinPairs = 5;
    double veinWidth = 0.5;
    double outline = 0.5;
    bool midrib = true;
};

LeafLook greenLeaf();
LeafLook look(QColor light, QColor dark, QColor vein, int veinPairs = 5);

LeafShape ovate(double length, double width);
LeafShape lanceolate(double length, double width);
LeafShape scaledLeaf(const LeafShape& s, double k);
LeafShape roundPetal(double length);  // broad petal with a rounded end

double leafHalfWidth(const LeafShape& s, double t);
QPainterPath leafOutline(const LeafShape& s);

void drawLeaf(QPainter& p, QPointF base, double angleDeg, const LeafShape& s, const LeafLook& lk);

// Leaflets in pairs along a rachis, optionally with a terminal leaflet.
struct PinnateLeaf {
    int pairs = 3;
    double rachis = 50;    // rachis length
    double stalk = 0.15;   // bare part at the base, relative to the rachis
    LeafShape leaflet;     // shape of the lowest leaflets
    double spread = 55;    // angle between rachis and leaflets
    double taper = 0.75;   // size of the top pair relative to the lowest
    bool terminal = true;  // odd-pinnate
    double bend = 0.0;     // curve of the rachis
    double stagger = 0.0;  // shift of right leaflets along the rachis (alternate)
    QColor rachisColor = QColor(110, 140, 70);
    double rachisWidth = 1.0;
};
void drawPinnate(QPainter& p, QPointF base, double angleDeg, const PinnateLeaf& s,
                 const LeafLook& lk);

// Finely divided (bi- or tripinnate) fern-like leaf built from small segments.
struct DividedLeaf {
    double length = 60;
    int levels = 2;            // 1 = pinnate, 2 = bipinnate, 3 = tripinnate
    int pairs = 6;             // pinnae pairs on the main rachis
    double spread = 55;        // angle of the pinnae
    double pinnaRatio = 0.45;  // length of the lowest pinna relative to its rachis
    LeafShape segment;         // the smallest segment
    double bend = 0.0;
    QColor rachisColor = QColor(110, 140, 70);
    double rachisWidth = 0.8;
};
void drawDivided(QPainter& p, QPointF base, double angleDeg, const DividedLeaf& s,
                 const LeafLook& lk);

// Three leaflets from one point (clover) or with a stalked middle leaflet.
void drawTrifoliate(QPainter& p, QPointF base, double angleDeg, double petiole,
                    const LeafShape& leaflet, const LeafLook& lk, double spreadDeg = 45,
                    double middleStalk = 0.0, QColor chevron = QColor());

// Lobes radiating from one point, either as one united blade (ivy, mallow)
// or as separate segments (monkshood).
void drawPalmate(QPainter& p, QPointF base, double angleDeg, const LeafShape& lobe, int lobes,
                 double spreadDeg, const LeafLook& lk, bool united, double sideShrink = 0.8);

// ---------------------------------------------------------------- stems --

// Tapered stem along a quadratic curve from a through control point c to b.
void drawStem(QPainter& p, QPointF a, QPointF c, QPointF b, double w0, double w1,
              const QColor& color);
QPointF quadPoint(QPointF a, QPointF c, QPointF b, double t);

// Small sharp thorn or spine.
void drawThorn(QPainter& p, QPointF base, double angleDeg, double length, double width,
               const QColor& color);

// --------------------------------------------------------------- flowers --

struct FlowerLook {
    QColor petal;
    QColor petalBase;  // colour towards the centre
    QColor edge;
    QColor center;
    double centerRadius = 2;
    int petalVeins = 0;
    QColor veinColor = QColor(0, 0, 0, 60);
};

// Flower with radially arranged petals; tilt < 1 squashes it for a side view.
void drawRadialFlower(QPainter& p, QPointF c, int petals, const LeafShape& petal,
                      double rotationDeg, double tilt, const FlowerLook& lk);

// Ring of stamens with anthers.
void drawStamens(QPainter& p, QPointF c, double radius, int count, const QColor& filament,
                 const QColor& anther, double antherR, Rng& rng, double tilt = 1.0);

// Tiny flower made of round petals, for clusters and umbels.
void drawTinyFlower(QPainter& p, QPointF c, double r, int petals, const QColor& petal,
                    const QColor& eye, double rotationDeg = 0);

// Daisy-like flower head: ray florets around a disc.
struct CompositeLook {
    QColor ray;
    QColor rayShade;
    QColor disc;
    QColor discDark;
};
void drawComposite(QPainter& p, QPointF c, int rays, double rayLen, double rayWidth, double discR,
                   double tilt, const CompositeLook& lk, Rng& rng, int rows = 1, double droop = 0.0,
                   double discHeight = 0.0);

// Pea flower in side view pointing along angleDeg.
void drawPeaFlower(QPainter& p, QPointF base, double angleDeg, double size, const QColor& banner,
                   const QColor& keel, const QColor& calyx);

// Compound umbel: rays from the apex carry small umbels of florets.
struct UmbelLayout {
    int rays = 9;
    double width = 40;    // diameter of the umbel seen from the side
    double height = 18;   // length of the rays
    double depth = 0.25;  // squash of the umbel's top view (perspective)
    int florets = 10;     // florets per umbellet
    double umbelletR = 5;
    double floretR = 1.2;
    bool compound = true;
    QColor ray = QColor(120, 150, 80);
    QColor floret = QColor(250, 250, 245);
    QColor floretEdge = QColor(170, 170, 150);
    QColor eye = QColor(210, 200, 150);
};
void drawUmbel(QPainter& p, QPointF apex, const UmbelLayout& s, Rng& rng);

// Flowers along an axis, larger at the bottom, buds at the tip.
using FlowerFn = std::function<void(QPainter&, QPointF, double size, double sideAngle)>;
void drawSpike(QPainter& p, QPointF base, double angleDeg, double length, int count, double size0,
               double size1, const FlowerFn& flower, const QColor& axis, double axisWidth,
               double bend = 0.0);

// ---------------------------------------------------------------- fruits --

struct BerryLook {
    QColor color;
    double shine = 0.8;  // highlight strength
    bool bloom = false;  // waxy bloom (bilberry, plum)
    bool crown = false;  // calyx scar ring on top
    QColor crownColor = QColor(40, 30, 30);
};
void drawBerry(QPainter& p, QPointF c, double r, const BerryLook& lk);

// Points packed inside a circle, sorted from back (top) to front (bottom).
std::vector<QPointF> clusterPoints(QPointF center, double rx, double ry, int count, double minDist,
                                   Rng& rng);

// Berries on thin stalks that meet at the attachment point.
void drawBerryCluster(QPainter& p, QPointF attach, QPointF center, double rx, double ry, int count,
                      double r, const BerryLook& lk, const QColor& stalk, Rng& rng);

}  // namespace botany
