/*
 * Draws plant parts with a QPainter: simple leaves from a parametric outline, compound leaves made
 * by placing those leaves along curved axes, and stems, thorns, flowers, umbels, spikes and
 * berries. A simple leaf lives in its own frame, with the base at the origin and the tip at
 * (length, 0). leafHalfWidth gives the margin at each fraction t of that length, and leafOutline,
 * halfOutline and drawVeins all build on it. Compound shapes curve their axes as quadratic Béziers
 * (Axis, quadPoint) and call drawLeaf at points and angles taken from them. Angles are in degrees
 * in Qt's y-down frame. Some functions save and restore the painter, while others leave its pen
 * and brush changed. Every Rng call advances the shared generator, so changing the order or number
 * of calls changes all later random placements.
 */
#include "botany.h"

#include <QLinearGradient>
#include <QPolygonF>
#include <QRadialGradient>
#include <QTransform>

#include <algorithm>
#include <cmath>

namespace botany {

namespace {

constexpr double kPi = 3.14159265358979323846;
// The golden angle in radians (about 137.5°), used to spread stamens, disc florets and umbel
// florets on a sunflower-like spiral.
constexpr double kGoldenAngle = 2.39996322972865332;

double rad(double deg) {
    return deg * kPi / 180.0;
}
double deg(double r) {
    return r * 180.0 / kPi;
}

// Midrib position of a leaf at t (0..1) in local coordinates.
double leafX(const LeafShape& s, double t) {
    // cordate pulls the outline back towards the base near it, giving a heart-shaped base. The
    // pull is zero at t = 0 and t = 1; for example, cordate 0.2 at t = 0.25 gives x ≈ 0.25 − 0.159
    // = 0.091.
    double x = t;
    if (s.cordate > 0) {
        x -= s.cordate * std::sin(kPi * t) * (1 - t) * (1 - t) * 2.0;
    }
    // Past t = 0.7 notch pulls the tip back steeply (k⁶), so at t = 1 the tip sits at (1 − notch)
    // · length and the apex looks indented.
    if (s.notch > 0 && t > 0.7) {
        double k = (t - 0.7) / 0.3;
        x -= s.notch * std::pow(k, 6.0);
    }
    return x * s.length;
}

// Curves the midrib quadratically: at the tip it lies bend · length off the x axis, towards +y for
// a positive bend.
double leafMidY(const LeafShape& s, double t) {
    return s.bend * s.length * t * t;
}

// Builds one half of the blade: out along the margin on side −1 or +1, then back along the
// uncorrected midrib (length · t, without leafX). drawLeaf intersects it with the full outline,
// which clips any overshoot caused by cordate or notch. The sample count is at least 60, and 10
// per tooth so that teeth stay resolved.
QPainterPath halfOutline(const LeafShape& s, double side) {
    const int n = std::max(60, s.teeth * 10);
    QPainterPath path(QPointF(0, 0));
    for (int i = 1; i <= n; ++i) {
        double t = double(i) / n;
        path.lineTo(leafX(s, t), leafMidY(s, t) + side * leafHalfWidth(s, t));
    }
    for (int i = n - 1; i >= 0; --i) {
        double t = double(i) / n;
        path.lineTo(s.length * t, leafMidY(s, t));
    }
    path.closeSubpath();
    return path;
}

// Midrib and lateral veins in leaf-local coordinates.
void drawVeins(QPainter& p, const LeafShape& s, const LeafLook& lk) {
    // An invalid QColor (the default) means the leaf has no veins.
    if (!lk.vein.isValid()) {
        return;
    }
    // The brush is cleared so that the open vein curves are stroked but never filled.
    p.setBrush(Qt::NoBrush);
    if (lk.midrib) {
        QPainterPath mid(QPointF(0, 0));
        for (int i = 1; i <= 20; ++i) {
            // The midrib stops at 93% of the length so that it does not poke through a narrow tip.
            double t = 0.93 * i / 20.0;
            mid.lineTo(s.length * t, leafMidY(s, t));
        }
        p.setPen(QPen(lk.vein, lk.veinWidth * 1.5, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(mid);
    }
    p.setPen(QPen(lk.vein, lk.veinWidth, Qt::SolidLine, Qt::RoundCap));
    // Lateral vein bases are spread evenly from the midrib; with veinPairs 4, t0 is 0.204, 0.368,
    // 0.532 and 0.696. Each vein curves out to 82% of the half-width 0.16 further along, capped at
    // t = 0.97.
    for (int i = 1; i <= lk.veinPairs; ++i) {
        double t0 = 0.04 + 0.82 * i / (lk.veinPairs + 1.0);
        double t1 = std::min(t0 + 0.16, 0.97);
        for (double side : {-1.0, 1.0}) {
            QPointF a(s.length * t0, leafMidY(s, t0));
            QPointF e(leafX(s, t1), leafMidY(s, t1) + side * 0.82 * leafHalfWidth(s, t1));
            QPointF c(s.length * (t0 + 0.05), leafMidY(s, t0) + side * 0.45 * leafHalfWidth(s, t0));
            QPainterPath v(a);
            v.quadTo(c, e);
            p.drawPath(v);
        }
    }
}

// A quadratic Bézier from a through control c to b. angleAt is the direction of its derivative, in
// degrees.
struct Axis {
    QPointF a, c, b;
    QPointF at(double t) const { return quadPoint(a, c, b, t); }
    double angleAt(double t) const {
        QPointF d = 2 * (1 - t) * (c - a) + 2 * t * (b - c);
        return deg(std::atan2(d.y(), d.x()));
    }
};

// The control point sits bend · length off the chord's midpoint, perpendicular to it at angle +
// 90°; bend 0 gives a straight axis.
Axis makeAxis(QPointF base, double angleDeg, double length, double bend) {
    QPointF end = polar(base, angleDeg, length);
    QPointF mid = polar(base, angleDeg, length * 0.5);
    QPointF ctrl = polar(mid, angleDeg + 90, bend * length);
    return Axis{base, ctrl, end};
}

LeafShape scaled(const LeafShape& s, double k) {
    return scaledLeaf(s, k);
}

// Recursive bipinnate or tripinnate blade. At level 0 it draws one segment leaf scaled so that its
// length equals length; otherwise it draws a rachis and recurses for each pinna. Each level draws
// 2 · pairs + 1 children, so the number of leaves grows geometrically with levels.
void dividedLevel(QPainter& p, QPointF base, double angleDeg, double length, int level, int pairs,
                  const DividedLeaf& s, const LeafLook& lk) {
    if (level <= 0) {
        drawLeaf(p, base, angleDeg, scaled(s.segment, length / s.segment.length), lk);
        return;
    }
    // Only the top rachis gets the full bend. The rachis pen then thins with depth, from
    // rachisWidth at the top level down to 0.55 + 0.45 / levels of it at level 1.
    const double bend = level == s.levels ? s.bend : s.bend * 0.5;
    Axis ax = makeAxis(base, angleDeg, length, bend);
    p.setPen(QPen(s.rachisColor, s.rachisWidth * (0.55 + 0.45 * level / s.levels), Qt::SolidLine,
                  Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    QPainterPath r(ax.a);
    r.quadTo(ax.c, ax.b);
    p.drawPath(r);
    // Sub-pinnae get 75% of the pairs, rounded and at least 2: pairs 6 gives 5 and pairs 3 gives
    // 2.
    const int subPairs = std::max(2, int(std::lround(pairs * 0.75)));
    for (int i = 0; i < pairs; ++i) {
        // Pinnae run from t = 0.12 towards 0.92 and shorten by up to 65% towards the tip.
        double t = 0.12 + 0.8 * i / double(pairs);
        double len = length * s.pinnaRatio * (1.0 - 0.65 * t);
        double a = ax.angleAt(t);
        for (double side : {-1.0, 1.0}) {
            // The +1 side sits 0.03 further along the axis, so the two pinnae of a pair are
            // slightly staggered.
            double tt = std::min(0.98, t + (side > 0 ? 0.03 : 0.0));
            dividedLevel(p, ax.at(tt), a + side * s.spread, len, level - 1, subPairs, s, lk);
        }
    }
    // A terminal pinna at 93% of the axis, at 45% of the pinna ratio.
    dividedLevel(p, ax.at(0.93), ax.angleAt(0.93), length * s.pinnaRatio * 0.45, level - 1,
                 subPairs, s, lk);
}

}  // namespace

QColor mix(const QColor& a, const QColor& b, double t) {
    // t is clamped to [0, 1], and all four RGBA channels are interpolated linearly in floating
    // point.
    t = std::clamp(t, 0.0, 1.0);
    return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * t),
                            float(a.greenF() + (b.greenF() - a.greenF()) * t),
                            float(a.blueF() + (b.blueF() - a.blueF()) * t),
                            float(a.alphaF() + (b.alphaF() - a.alphaF()) * t));
}

QPointF lerp(QPointF a, QPointF b, double t) {
    return a + (b - a) * t;
}

// Angles are measured from +x; because Qt's y axis points down, a positive angle turns clockwise
// on screen.
QPointF polar(QPointF origin, double angleDeg, double distance) {
    return origin + QPointF(std::cos(rad(angleDeg)), std::sin(rad(angleDeg))) * distance;
}

void paintBackground(QPainter& p, const QSize& size) {
    QLinearGradient g(0, 0, size.width() * 0.3, size.height());
    g.setColorAt(0, QColor(249, 249, 238));
    g.setColorAt(1, QColor(238, 243, 226));
    p.fillRect(QRect(QPoint(0, 0), size), g);
}

// ---------------------------------------------------------------- leaves --

LeafLook greenLeaf() {
    // Passes only three colours, so veinPairs takes look's default.
    return look(QColor(122, 170, 78), QColor(86, 134, 56), QColor(170, 204, 126));
}

// Only the three colours and veinPairs are set; every other LeafLook field keeps its default.
LeafLook look(QColor light, QColor dark, QColor vein, int veinPairs) {
    LeafLook lk;
    lk.light = light;
    lk.dark = dark;
    lk.vein = vein;
    lk.veinPairs = veinPairs;
    return lk;
}

// Only length and width are scaled. bend and notch act through length, and the other fields are
// fractions of t, so the whole shape scales uniformly.
LeafShape scaledLeaf(const LeafShape& s, double k) {
    LeafShape r = s;
    r.length *= k;
    r.width *= k;
    return r;
}

// A petal slightly wider than it is long, widest beyond the middle.
LeafShape roundPetal(double length) {
    LeafShape s;
    s.length = length;
    s.width = length * 1.1;
    s.widest = 0.62;
    s.roundness = 0.45;
    return s;
}

LeafShape ovate(double length, double width) {
    LeafShape s;
    s.length = length;
    s.width = width;
    s.widest = 0.38;
    s.roundness = 0.75;
    return s;
}

LeafShape lanceolate(double length, double width) {
    LeafShape s;
    s.length = length;
    s.width = width;
    s.widest = 0.35;
    s.roundness = 1.0;
    return s;
}

double leafHalfWidth(const LeafShape& s, double t) {
    if (t <= 0 || t >= 1) {
        return 0;
    }
    // The exponent a makes t^a equal 0.5 at t = widest, so the sine peaks there. For example,
    // widest 0.38 gives a ≈ 0.716, and 0.38^0.716 ≈ 0.5.
    const double a = std::log(0.5) / std::log(std::clamp(s.widest, 0.05, 0.95));
    // roundness is applied as a power to the sine: below 1 it fills out the shoulders, and 1
    // leaves a plain sine. Returning 0 at and beyond both ends closes the outline at the base and
    // the tip.
    double w = 0.5 * s.width * std::pow(std::sin(kPi * std::pow(t, a)), s.roundness);
    if (s.lobes > 0 && s.lobeDepth > 0) {
        // Within each lobe the margin widens towards the lobe tip at lobeTip,
        // then cuts back into the next sinus.
        double f = t * s.lobes + s.lobePhase;
        // f is the fractional position within one lobe, and g runs from 1 at the sinus down to 0
        // at lobeTip and back up to 1 at the next sinus. The min(1, 5t) factor fades the lobing in
        // over the first 20% of the length.
        f -= std::floor(f);
        double k = std::clamp(s.lobeTip, 0.05, 0.95);
        double g = f < k ? std::pow(1.0 - f / k, s.lobeSharp) : std::pow((f - k) / (1.0 - k), 1.6);
        w *= 1.0 - s.lobeDepth * g * std::min(1.0, t * 5);
    }
    if (s.teeth > 0) {
        // A sawtooth: each tooth starts narrowed by toothDepth and widens to full width just
        // before the next one, so the teeth point towards the tip.
        double f = t * s.teeth;
        f -= std::floor(f);
        w *= 1.0 - s.toothDepth * (1.0 - f);
    }
    return w;
}

// The −y margin is traced from the base to the tip, then the +y margin back again. The return
// skips t = 0 because closeSubpath goes back to the origin.
QPainterPath leafOutline(const LeafShape& s) {
    const int n = std::max(60, s.teeth * 10);
    QPainterPath path(QPointF(0, 0));
    for (int i = 1; i <= n; ++i) {
        double t = double(i) / n;
        path.lineTo(leafX(s, t), leafMidY(s, t) - leafHalfWidth(s, t));
    }
    for (int i = n - 1; i >= 1; --i) {
        double t = double(i) / n;
        path.lineTo(leafX(s, t), leafMidY(s, t) + leafHalfWidth(s, t));
    }
    path.closeSubpath();
    return path;
}

void drawLeaf(QPainter& p, QPointF base, double angleDeg, const LeafShape& s, const LeafLook& lk) {
    // save and restore keep the translation, rotation, clip, pen and brush local to this leaf.
    p.save();
    p.translate(base);
    p.rotate(angleDeg);
    QPainterPath outline = leafOutline(s);
    p.setPen(Qt::NoPen);
    // The −y half takes the light colour, shaded from slightly darker at the base to slightly
    // lighter at the tip; the +y half takes the dark colour.
    QLinearGradient g(0, 0, s.length, 0);
    g.setColorAt(0, lk.light.darker(108));
    g.setColorAt(1, lk.light.lighter(106));
    p.setBrush(g);
    p.drawPath(halfOutline(s, -1).intersected(outline));
    QLinearGradient g2(0, 0, s.length, 0);
    g2.setColorAt(0, lk.dark.darker(108));
    g2.setColorAt(1, lk.dark);
    p.setBrush(g2);
    p.drawPath(halfOutline(s, 1).intersected(outline));
    // The clip keeps lateral vein ends inside the blade. It is switched off again before the
    // optional outline is stroked.
    p.setClipPath(outline);
    drawVeins(p, s, lk);
    p.setClipping(false);
    // lk.outline is the outline's pen width; 0 or less means no outline.
    if (lk.outline > 0) {
        p.setPen(QPen(lk.dark.darker(135), lk.outline));
        p.setBrush(Qt::NoBrush);
        p.drawPath(outline);
    }
    p.restore();
}

void drawPinnate(QPainter& p, QPointF base, double angleDeg, const PinnateLeaf& s,
                 const LeafLook& lk) {
    Axis ax = makeAxis(base, angleDeg, s.rachis, s.bend);
    p.setPen(QPen(s.rachisColor, s.rachisWidth, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    QPainterPath r(ax.a);
    r.quadTo(ax.c, ax.b);
    p.drawPath(r);
    // Pairs are drawn from the tip down, so leaflets nearer the base are painted on top.
    for (int i = s.pairs - 1; i >= 0; --i) {
        // With a terminal leaflet the top pair stays below the tip. For example, stalk 0.2 with
        // pairs 4 gives t = 0.2, 0.4, 0.6 and 0.8 with a terminal leaflet, and 0.2, 0.467, 0.733
        // and 1.0 without one.
        double t = s.stalk + (1.0 - s.stalk) * (s.terminal ? i / double(s.pairs)
                                                           : i / std::max(1.0, s.pairs - 1.0));
        // The base pair is full size and the top pair is scaled by taper; a single pair stays full
        // size.
        double k = 1.0 - (1.0 - s.taper) * (s.pairs > 1 ? i / (s.pairs - 1.0) : 0.0);
        LeafShape leaflet = scaled(s.leaflet, k);
        double a = ax.angleAt(t);
        drawLeaf(p, ax.at(t), a - s.spread, leaflet, lk);
        // The second leaflet of a pair sits stagger further along the axis, at most at the tip.
        double t2 = std::min(1.0, t + s.stagger);
        drawLeaf(p, ax.at(t2), ax.angleAt(t2) + s.spread, leaflet, lk);
    }
    if (s.terminal) {
        // The terminal leaflet is drawn last, at 1.05 · taper.
        drawLeaf(p, ax.b, ax.angleAt(1.0), scaled(s.leaflet, s.taper * 1.05), lk);
    }
}

void drawDivided(QPainter& p, QPointF base, double angleDeg, const DividedLeaf& s,
                 const LeafLook& lk) {
    dividedLevel(p, base, angleDeg, s.length, s.levels, s.pairs, s, lk);
}

void drawTrifoliate(QPainter& p, QPointF base, double angleDeg, double petiole,
                    const LeafShape& leaflet, const LeafLook& lk, double spreadDeg,
                    double middleStalk, QColor chevron) {
    // The petiole runs to the hub, and an optional middle stalk carries the centre leaflet further
    // out.
    QPointF hub = polar(base, angleDeg, petiole);
    p.setPen(QPen(lk.dark, 0.9, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(base, hub);
    QPointF midBase = polar(hub, angleDeg, middleStalk);
    if (middleStalk > 0) {
        p.drawLine(hub, midBase);
    }
    // The order is left, right, then centre, so the centre leaflet is painted over the side ones.
    const double angles[3] = {angleDeg - spreadDeg, angleDeg + spreadDeg, angleDeg};
    for (int i = 0; i < 3; ++i) {
        QPointF b = i == 2 ? midBase : hub;
        drawLeaf(p, b, angles[i], leaflet, lk);
        if (chevron.isValid()) {
            // Pale crescent across the leaflet (red clover).
            p.save();
            p.translate(b);
            p.rotate(angles[i]);
            p.setClipPath(leafOutline(leaflet));
            // The crescent bows from (0.62 L, ±W/2) back towards the base, reaching 0.46 L at its
            // middle. It is stroked at 16% of the leaflet width and clipped to the leaflet.
            double L = leaflet.length;
            double W = leaflet.width;
            QPainterPath v(QPointF(L * 0.62, -W * 0.5));
            v.quadTo(QPointF(L * 0.30, 0), QPointF(L * 0.62, W * 0.5));
            p.setPen(QPen(chevron, W * 0.16, Qt::SolidLine, Qt::RoundCap));
            p.setBrush(Qt::NoBrush);
            p.drawPath(v);
            p.restore();
        }
    }
}

void drawPalmate(QPainter& p, QPointF base, double angleDeg, const LeafShape& lobe, int lobes,
                 double spreadDeg, const LeafLook& lk, bool united, double sideShrink) {
    struct Lobe {
        double angle;
        LeafShape shape;
        double order;
    };
    std::vector<Lobe> parts;
    // off spreads lobes evenly over −1 to 1: five lobes with a 120° spread point at −60°, −30°,
    // 0°, +30° and +60° from angleDeg. A single lobe gets off 0, so there is no division by zero.
    const double mid = (lobes - 1) / 2.0;
    for (int i = 0; i < lobes; ++i) {
        double off = lobes > 1 ? (i - mid) / mid : 0.0;
        double a = angleDeg + off * spreadDeg / 2.0;
        // The lobes shrink linearly from full size at the centre to sideShrink at the outermost.
        double k = 1.0 - (1.0 - sideShrink) * std::fabs(off);
        parts.push_back({a, scaled(lobe, k), std::fabs(off)});
    }
    // Lobes are sorted with the outermost first, so the central lobe is painted on top.
    std::sort(parts.begin(), parts.end(),
              [](const Lobe& x, const Lobe& y) { return x.order > y.order; });
    if (!united) {
        for (const Lobe& l : parts) {
            drawLeaf(p, base, l.angle, l.shape, lk);
        }
        return;
    }
    // When united, all lobe outlines are merged in painter coordinates and filled with one
    // diagonal gradient across the whole blade.
    QPainterPath blade;
    for (const Lobe& l : parts) {
        QTransform t;
        t.translate(base.x(), base.y());
        t.rotate(l.angle);
        blade = blade.united(t.map(leafOutline(l.shape)));
    }
    QRectF box = blade.boundingRect();
    QLinearGradient g(box.topLeft(), box.bottomRight());
    g.setColorAt(0, lk.light);
    g.setColorAt(1, lk.dark);
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPath(blade);
    p.save();
    p.setClipPath(blade);
    for (const Lobe& l : parts) {
        p.save();
        p.translate(base);
        p.rotate(l.angle);
        LeafLook veins = lk;
        // Outer lobes get fewer vein pairs (2 fewer at the edge), but never fewer than 2.
        veins.veinPairs = std::max(2, lk.veinPairs - int(l.order * 2));
        drawVeins(p, l.shape, veins);
        p.restore();
    }
    p.restore();
    if (lk.outline > 0) {
        p.setPen(QPen(lk.dark.darker(140), lk.outline));
        p.setBrush(Qt::NoBrush);
        p.drawPath(blade);
    }
}

// ---------------------------------------------------------------- stems --

QPointF quadPoint(QPointF a, QPointF c, QPointF b, double t) {
    // The point at t on the quadratic Bézier a, c, b.
    return (1 - t) * (1 - t) * a + 2 * (1 - t) * t * c + t * t * b;
}

void drawStem(QPainter& p, QPointF a, QPointF c, QPointF b, double w0, double w1,
              const QColor& color) {
    // Builds a ribbon from 25 samples: each sample is offset half the width along the curve's
    // normal, and the width tapers linearly from w0 to w1. If a, c and b coincide, the normal is
    // zero and the ribbon collapses.
    const int n = 24;
    QPolygonF left;
    QPolygonF right;
    for (int i = 0; i <= n; ++i) {
        double t = double(i) / n;
        QPointF pt = quadPoint(a, c, b, t);
        QPointF d = 2 * (1 - t) * (c - a) + 2 * t * (b - c);
        double len = std::hypot(d.x(), d.y());
        QPointF nrm = len > 0 ? QPointF(-d.y() / len, d.x() / len) : QPointF(0, 0);
        double w = (w0 + (w1 - w0) * t) / 2.0;
        left << pt + nrm * w;
        // Prepending reverses the right edge, so left + right walks around the ribbon as a single
        // polygon.
        right.prepend(pt - nrm * w);
    }
    QPolygonF poly = left + right;
    p.setPen(QPen(color.darker(135), 0.4));
    p.setBrush(color);
    p.drawPolygon(poly);
    if (w0 > 1.6) {
        QPainterPath hl(left.first());
        for (int i = 0; i <= n; ++i) {
            hl.lineTo(lerp(left[i], right[n - i], 0.3));
        }
        p.setPen(QPen(color.lighter(125), std::max(0.4, w0 * 0.18)));
        p.setBrush(Qt::NoBrush);
        p.drawPath(hl);
    }
}

void drawThorn(QPainter& p, QPointF base, double angleDeg, double length, double width,
               const QColor& color) {
    // A triangle as wide as width across its base. Its left edge bows slightly outwards (10% of
    // width) and its right edge is straight.
    QPointF tip = polar(base, angleDeg, length);
    QPointF l = polar(base, angleDeg - 90, width / 2);
    QPointF r = polar(base, angleDeg + 90, width / 2);
    QPainterPath t(l);
    t.quadTo(polar(lerp(l, tip, 0.5), angleDeg - 90, width * 0.1), tip);
    t.lineTo(r);
    t.closeSubpath();
    p.setPen(QPen(color.darker(130), 0.3));
    p.setBrush(color);
    p.drawPath(t);
}

// --------------------------------------------------------------- flowers --

void drawRadialFlower(QPainter& p, QPointF c, int petals, const LeafShape& petal,
                      double rotationDeg, double tilt, const FlowerLook& lk) {
    p.save();
    p.translate(c);
    // Scaling y by tilt foreshortens the whole flower, centre disc included.
    p.scale(1.0, tilt);
    QPainterPath shape = leafOutline(petal);
    for (int i = 0; i < petals; ++i) {
        p.save();
        p.rotate(rotationDeg + i * 360.0 / petals);
        QRadialGradient g(QPointF(0, 0), petal.length);
        g.setColorAt(0, lk.petalBase);
        g.setColorAt(0.55, mix(lk.petalBase, lk.petal, 0.85));
        g.setColorAt(1, lk.petal);
        p.setBrush(g);
        p.setPen(QPen(lk.edge, 0.45));
        p.drawPath(shape);
        if (lk.petalVeins > 0) {
            p.setClipPath(shape);
            p.setPen(QPen(lk.veinColor, 0.35));
            for (int v = 0; v < lk.petalVeins; ++v) {
                // Vein ends are spread symmetrically across the petal: 3 veins on a petal of width
                // W end at −0.233 W, 0 and +0.233 W.
                double off = (v - (lk.petalVeins - 1) / 2.0) / std::max(1, lk.petalVeins) *
                             petal.width * 0.7;
                QPainterPath vp(QPointF(petal.length * 0.08, 0));
                vp.quadTo(QPointF(petal.length * 0.5, off * 0.6),
                          QPointF(petal.length * 0.92, off));
                p.setBrush(Qt::NoBrush);
                p.drawPath(vp);
            }
        }
        p.restore();
    }
    // The centre disc is drawn after the petals, with its highlight offset towards the upper left.
    if (lk.centerRadius > 0) {
        QRadialGradient g(QPointF(-lk.centerRadius * 0.3, -lk.centerRadius * 0.3),
                          lk.centerRadius * 1.3);
        g.setColorAt(0, lk.center.lighter(125));
        g.setColorAt(1, lk.center.darker(120));
        p.setBrush(g);
        p.setPen(QPen(lk.center.darker(150), 0.35));
        p.drawEllipse(QPointF(0, 0), lk.centerRadius, lk.centerRadius);
    }
    p.restore();
}

void drawStamens(QPainter& p, QPointF c, double radius, int count, const QColor& filament,
                 const QColor& anther, double antherR, Rng& rng, double tilt) {
    for (int i = 0; i < count; ++i) {
        // Directions follow the golden-angle spiral, and lengths fall between 45% and 100% of
        // radius, biased outwards by the sqrt. Each stamen takes one random number.
        double a = i * kGoldenAngle;
        double r = radius * (0.45 + 0.55 * std::sqrt(rng.next()));
        QPointF e = c + QPointF(std::cos(a) * r, std::sin(a) * r * tilt);
        p.setPen(QPen(filament, 0.35));
        p.drawLine(c, e);
        p.setPen(QPen(anther.darker(140), 0.25));
        p.setBrush(anther);
        p.drawEllipse(e, antherR, antherR);
    }
}

void drawTinyFlower(QPainter& p, QPointF c, double r, int petals, const QColor& petal,
                    const QColor& eye, double rotationDeg) {
    p.setPen(QPen(petal.darker(125), 0.3));
    p.setBrush(petal);
    for (int i = 0; i < petals; ++i) {
        // Each petal is a circle of radius 0.5 r centred 0.55 r out, so neighbouring petals
        // overlap. The pen ends as NoPen and the brush as the eye colour.
        QPointF pc = polar(c, rotationDeg + i * 360.0 / petals, r * 0.55);
        p.drawEllipse(pc, r * 0.5, r * 0.5);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(eye);
    p.drawEllipse(c, r * 0.3, r * 0.3);
}

void drawComposite(QPainter& p, QPointF c, int rays, double rayLen, double rayWidth, double discR,
                   double tilt, const CompositeLook& lk, Rng& rng, int rows, double droop,
                   double discHeight) {
    LeafShape ray;
    ray.width = rayWidth;
    ray.widest = 0.6;
    ray.roundness = 0.45;
    ray.notch = 0.04;
    // Each row of rays is 16% shorter than the one before and turned half a ray spacing, plus
    // jitter. Later rows are painted over earlier ones.
    for (int row = 0; row < rows; ++row) {
        double len = rayLen * (1.0 - 0.16 * row);
        double offset = row * 180.0 / rays + rng.range(-5, 5);
        for (int i = 0; i < rays; ++i) {
            double a = rad(offset + i * 360.0 / rays + rng.range(-4, 4));
            QPointF start = c + QPointF(std::cos(a), std::sin(a) * tilt) * discR * 0.7;
            // v is the ray's direction in the tilted plane plus a downward droop. Its length k
            // foreshortens rays that point towards or away from the viewer, with a minimum length
            // of 1.
            QPointF v(std::cos(a), std::sin(a) * tilt + droop);
            double k = std::hypot(v.x(), v.y());
            ray.length = std::max(1.0, (len - discR * 0.4) * k);
            ray.width = rayWidth * (0.75 + 0.25 * std::min(1.0, k));
            double ang = deg(std::atan2(v.y(), v.x()));
            p.save();
            p.translate(start);
            p.rotate(ang);
            QLinearGradient g(0, 0, ray.length, 0);
            g.setColorAt(0, lk.rayShade);
            g.setColorAt(0.5, lk.ray);
            g.setColorAt(1, lk.ray.lighter(104));
            p.setBrush(g);
            p.setPen(QPen(lk.rayShade.darker(118), 0.35));
            p.drawPath(leafOutline(ray));
            p.restore();
        }
    }
    // Disc, optionally domed (chamomile).
    QRectF disc(c.x() - discR, c.y() - discR * tilt - discHeight, 2 * discR,
                2 * discR * tilt + discHeight);
    QRadialGradient g(c - QPointF(discR * 0.3, discR * 0.3 + discHeight * 0.5), discR * 1.3);
    g.setColorAt(0, lk.disc.lighter(115));
    g.setColorAt(1, lk.discDark);
    p.setBrush(g);
    p.setPen(QPen(lk.discDark.darker(125), 0.4));
    p.drawEllipse(disc);
    // The floret count grows with the disc's area; discR 5 gives 40.
    const int florets = int(discR * discR * 1.6);
    p.setPen(Qt::NoPen);
    for (int k = 0; k < florets; ++k) {
        // Florets lie on a sunflower spiral within 92% of the radius. The dome lifts them
        // parabolically, most at the centre, and their colours alternate at alpha 150.
        double r = discR * 0.92 * std::sqrt((k + 0.5) / florets);
        double a = k * kGoldenAngle;
        double dome = discHeight * (1.0 - (r / discR) * (r / discR));
        QPointF f = c + QPointF(std::cos(a) * r, std::sin(a) * r * tilt - dome);
        QColor col = (k % 2) ? lk.discDark : lk.disc.lighter(112);
        col.setAlpha(150);
        p.setBrush(col);
        p.drawEllipse(f, 0.45, 0.45);
    }
}

void drawPeaFlower(QPainter& p, QPointF base, double angleDeg, double size, const QColor& banner,
                   const QColor& keel, const QColor& calyx) {
    p.save();
    p.translate(base);
    p.rotate(angleDeg);
    // Flowers pointing left are mirrored vertically so that the banner still rises upwards.
    if (std::cos(rad(angleDeg)) < 0) {
        p.scale(1, -1);
    }
    // Banner (standard) rising behind.
    LeafShape std_;
    std_.length = size * 0.85;
    std_.width = size * 0.8;
    std_.widest = 0.62;
    std_.roundness = 0.5;
    std_.notch = 0.05;
    p.save();
    p.translate(size * 0.22, 0);
    p.rotate(-62);
    QRadialGradient g(QPointF(0, 0), std_.length);
    g.setColorAt(0, banner.darker(125));
    g.setColorAt(1, banner.lighter(110));
    p.setBrush(g);
    p.setPen(QPen(banner.darker(140), 0.4));
    QPainterPath bp = leafOutline(std_);
    p.drawPath(bp);
    p.setClipPath(bp);
    p.setPen(QPen(banner.darker(150), 0.35));
    for (int v = -2; v <= 2; ++v) {
        p.drawLine(QPointF(size * 0.05, 0), QPointF(std_.length * 0.85, v * size * 0.12));
    }
    p.restore();
    // Keel and wings pointing forward.
    LeafShape k;
    k.length = size * 0.8;
    k.width = size * 0.36;
    k.widest = 0.55;
    k.roundness = 0.6;
    k.bend = -0.12;
    p.save();
    p.translate(size * 0.18, 0);
    p.setBrush(keel);
    p.setPen(QPen(keel.darker(140), 0.4));
    p.drawPath(leafOutline(k));
    p.restore();
    // Calyx.
    LeafShape cs;
    cs.length = size * 0.38;
    cs.width = size * 0.26;
    cs.widest = 0.6;
    cs.roundness = 0.6;
    p.setBrush(calyx);
    p.setPen(QPen(calyx.darker(140), 0.4));
    p.drawPath(leafOutline(cs));
    p.restore();
}

void drawUmbel(QPainter& p, QPointF apex, const UmbelLayout& s, Rng& rng) {
    struct Head {
        QPointF pos;
        double scale;
    };
    std::vector<Head> heads;
    const QPointF top = apex - QPointF(0, s.height);
    // Up to six rays form a single ring. More than that puts the first ceil(65%) in an outer ring
    // and the rest in an inner ring at 42% radius, raised slightly; 10 rays split 7 and 3. cnt is
    // never 0 for a ray that uses it.
    const int outer = s.rays <= 6 ? s.rays : int(std::ceil(s.rays * 0.65));
    for (int i = 0; i < s.rays; ++i) {
        bool ring = i < outer;
        int idx = ring ? i : i - outer;
        int cnt = ring ? outer : s.rays - outer;
        double a = 2 * kPi * idx / cnt + (ring ? 0.35 : 1.1) + rng.range(-0.15, 0.15);
        double rr = ring ? 1.0 : 0.42;
        QPointF off(std::cos(a) * s.width / 2 * rr, std::sin(a) * s.width / 2 * rr * s.depth);
        double lift = (1.0 - rr) * s.height * 0.18;
        heads.push_back({top + off - QPointF(0, lift), ring ? 1.0 : 0.95});
    }
    // Sorted by ascending y, so heads further back (higher on screen) are painted first.
    std::sort(heads.begin(), heads.end(),
              [](const Head& a, const Head& b) { return a.pos.y() < b.pos.y(); });
    for (const Head& h : heads) {
        // A compound umbel's ray ends below the umbellet, at hb, where that umbellet's pedicels
        // start.
        QPointF hb = h.pos + QPointF(0, s.umbelletR * 0.45);
        p.setPen(QPen(s.ray, s.compound ? 0.6 : 0.45, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(apex, s.compound ? hb : h.pos);
        if (!s.compound) {
            p.setPen(QPen(s.floretEdge, 0.4));
            p.setBrush(s.floret);
            p.drawEllipse(h.pos, s.floretR, s.floretR);
            continue;
        }
        std::vector<QPointF> fl;
        for (int k = 0; k < s.florets; ++k) {
            // Florets lie on a golden-angle spiral within the umbellet, squashed to 45% vertically
            // and lifted more towards the middle. All pedicels are drawn before any floret so that
            // the florets cover them.
            double r = s.umbelletR * h.scale * std::sqrt((k + 0.5) / s.florets);
            double a = k * kGoldenAngle + rng.range(-0.2, 0.2);
            double lift = (1.0 - r / s.umbelletR) * s.umbelletR * 0.35;
            fl.push_back(h.pos + QPointF(std::cos(a) * r, std::sin(a) * r * 0.45 - lift));
        }
        std::sort(fl.begin(), fl.end(),
                  [](const QPointF& a, const QPointF& b) { return a.y() < b.y(); });
        p.setPen(QPen(s.ray.lighter(110), 0.3));
        for (const QPointF& f : fl) {
            p.drawLine(hb, f);
        }
        for (const QPointF& f : fl) {
            p.setPen(QPen(s.floretEdge, 0.4));
            p.setBrush(s.floret);
            p.drawEllipse(f, s.floretR, s.floretR * 0.9);
            // An eye is drawn only when florets are at least 1.2 across.
            if (s.floretR >= 1.2) {
                p.setPen(Qt::NoPen);
                p.setBrush(s.eye);
                p.drawEllipse(f, s.floretR * 0.38, s.floretR * 0.38);
            }
        }
    }
}

void drawSpike(QPainter& p, QPointF base, double angleDeg, double length, int count, double size0,
               double size1, const FlowerFn& flower, const QColor& axis, double axisWidth,
               double bend) {
    Axis ax = makeAxis(base, angleDeg, length, bend);
    p.setPen(QPen(axis, axisWidth, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    QPainterPath r(ax.a);
    r.quadTo(ax.c, ax.b);
    p.drawPath(r);
    // Flowers are drawn from the tip down, so lower ones overlap upper ones. They alternate ±55°
    // off the axis and grow linearly from size0 at t = 0.08 to size1 at the tip; a single flower
    // sits at the tip with size1.
    for (int k = count - 1; k >= 0; --k) {
        double t = count > 1 ? 0.08 + 0.92 * k / (count - 1.0) : 1.0;
        double sz = size0 + (size1 - size0) * (count > 1 ? k / (count - 1.0) : 1.0);
        double side = (k % 2) ? 55.0 : -55.0;
        flower(p, ax.at(t), sz, ax.angleAt(t) + side);
    }
}

// ---------------------------------------------------------------- fruits --

void drawBerry(QPainter& p, QPointF c, double r, const BerryLook& lk) {
    // The focal point is offset to the upper left for a highlight. The colour goes from 35%
    // towards white at the centre, through the base colour, to darker(170) at the rim.
    QRadialGradient g(c, r * 1.05, c + QPointF(-r * 0.35, -r * 0.4));
    g.setColorAt(0, mix(lk.color, QColor(255, 255, 255), 0.35));
    g.setColorAt(0.45, lk.color);
    g.setColorAt(1, lk.color.darker(170));
    p.setBrush(g);
    p.setPen(QPen(lk.color.darker(220), 0.35));
    p.drawEllipse(c, r, r);
    // The bloom is a translucent bluish film drawn over the whole berry.
    if (lk.bloom) {
        QRadialGradient b(c, r, c + QPointF(-r * 0.2, -r * 0.3));
        b.setColorAt(0, QColor(190, 200, 225, 150));
        b.setColorAt(1, QColor(120, 130, 170, 40));
        p.setPen(Qt::NoPen);
        p.setBrush(b);
        p.drawEllipse(c, r, r);
    }
    if (lk.shine > 0) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, int(210 * lk.shine)));
        p.drawEllipse(c + QPointF(-r * 0.38, -r * 0.38), r * 0.26, r * 0.18);
    }
    if (lk.crown) {
        QPointF t = c + QPointF(r * 0.15, -r * 0.45);
        p.setPen(QPen(lk.crownColor, std::max(0.35, r * 0.12)));
        p.setBrush(lk.crownColor.lighter(140));
        p.drawEllipse(t, r * 0.3, r * 0.18);
    }
}

std::vector<QPointF> clusterPoints(QPointF center, double rx, double ry, int count, double minDist,
                                   Rng& rng) {
    std::vector<QPointF> pts;
    // Rejection sampling, uniform in the ellipse thanks to the sqrt, for at most 3000 attempts.
    // After 1500 attempts the spacing relaxes to 75%. It can return fewer than count points, and
    // the number of random numbers it uses varies.
    for (int attempt = 0; attempt < 3000 && int(pts.size()) < count; ++attempt) {
        double a = rng.range(0, 2 * kPi);
        double r = std::sqrt(rng.next());
        QPointF q = center + QPointF(std::cos(a) * rx * r, std::sin(a) * ry * r);
        double md = minDist * (attempt > 1500 ? 0.75 : 1.0);
        bool ok = std::all_of(pts.begin(), pts.end(), [&](const QPointF& o) {
            return std::hypot(o.x() - q.x(), o.y() - q.y()) >= md;
        });
        if (ok) {
            pts.push_back(q);
        }
    }
    // Sorted by y, so the upper berries are painted first and the lower ones overlap them.
    std::sort(pts.begin(), pts.end(),
              [](const QPointF& a, const QPointF& b) { return a.y() < b.y(); });
    return pts;
}

void drawBerryCluster(QPainter& p, QPointF attach, QPointF center, double rx, double ry, int count,
                      double r, const BerryLook& lk, const QColor& stalk, Rng& rng) {
    // A spacing of 1.55 r is less than the diameter, so neighbouring berries overlap a little.
    std::vector<QPointF> pts = clusterPoints(center, rx, ry, count, r * 1.55, rng);
    p.setBrush(Qt::NoBrush);
    // All stalks are drawn before any berry, so the berries cover the stalk ends. Each stalk's
    // midpoint is jittered, and each berry's radius varies from 0.9 to 1.08 r.
    for (const QPointF& b : pts) {
        QPainterPath s(attach);
        QPointF mid = lerp(attach, b, 0.5) + QPointF(rng.range(-2, 2), rng.range(-2, 1));
        s.quadTo(mid, b);
        p.setPen(QPen(stalk, 0.6, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(s);
    }
    for (const QPointF& b : pts) {
        drawBerry(p, b, r * rng.range(0.9, 1.08), lk);
    }
}

}  // namespace botany
