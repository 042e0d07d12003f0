// Plants 1-14 and the catalogue of all pictures.
#include "plants.h"

#include "botany.h"
#include "picture_sizes.h"

#include <QRadialGradient>

#include <algorithm>
#include <cmath>

using namespace botany;

namespace {

// Bark brown for the woody hawthorn branches; the thorns use a 10% darker shade of it.
const QColor kBark(112, 88, 72);
// Shared green for herbaceous stems, flower stalks and spike axes across several pictures; the
// hawthorn stalks use it 10% darker.
const QColor kStem(104, 146, 66);

// Returns a fresh look on each call, so every flower in a cluster gets its own copy. Petal veins
// stay at the default of zero.
FlowerLook hawthornFlower() {
    FlowerLook f;
    f.petal = QColor(255, 255, 250);
    f.petalBase = QColor(226, 232, 206);
    f.edge = QColor(196, 196, 178);
    f.center = QColor(196, 200, 120);
    f.centerRadius = 1.3;
    return f;
}

// Stalks are stroked for all points before any flower is painted, so every stalk lies under every
// flower. The rng is consumed in a fixed order: cluster layout, then per flower a rotation, a tilt
// and the stamen draws. Any added or removed call shifts every later random value, including the
// berries drawn after this with the same rng.
void hawthornFlowers(QPainter& p, QPointF attach, QPointF center, double rx, double ry, int count,
                     double petal, const QColor& anther, Rng& rng) {
    // Minimum spacing is 1.9 petal lengths: with petal 7.2 the flower centres stay at least 13.68
    // apart.
    std::vector<QPointF> pts = clusterPoints(center, rx, ry, count, petal * 1.9, rng);
    p.setPen(QPen(kStem.darker(110), 0.6));
    for (const QPointF& f : pts) {
        p.drawLine(attach, f);
    }
    // Rotation only needs 0..72 because a five-petalled flower repeats every 72 degrees. A tilt of
    // 0.8..1.0 squashes some flowers slightly, as if seen a little from the side.
    for (const QPointF& f : pts) {
        drawRadialFlower(p, f, 5, roundPetal(petal), rng.range(0, 72), rng.range(0.8, 1.0),
                         hawthornFlower());
        // Nine stamens ring the centre at 0.42 of the petal length, e.g. 3.02 for petal 7.2.
        drawStamens(p, f, petal * 0.42, 9, QColor(235, 235, 225), anther, 0.45, rng);
    }
}

// Globe of slim pink florets pointing outwards, darker at the tips.
void drawCloverHead(QPainter& p, QPointF c, double r, Rng& rng) {
    // The gradient's centre is shifted up and left by 0.3r and 0.35r, so the lit side is top-left.
    // With r = 20 it sits at (c.x - 6, c.y - 7). The base globe is a slightly flattened ellipse of
    // 16.4 by 16.
    QRadialGradient g(c - QPointF(r * 0.3, r * 0.35), r);
    g.setColorAt(0, QColor(236, 160, 206));
    g.setColorAt(1, QColor(150, 56, 112));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(c, r * 0.82, r * 0.8);
    struct Floret {
        QPointF base;
        double angle;
        double rf;
    };
    std::vector<Floret> fl;
    // Each of the 95 florets starts at a random angle. rf = sqrt(uniform) spreads the bases evenly
    // over the area of a disc of radius 0.5r instead of crowding them at the centre. Each floret
    // points outward along its angle, give or take 12 degrees.
    for (int k = 0; k < 95; ++k) {
        double a = rng.range(0, 360);
        double rf = std::sqrt(rng.next());
        QPointF b = polar(c, a, rf * r * 0.5);
        double ang = a + rng.range(-12, 12);
        fl.push_back({b, ang, rf});
    }
    // Sorted from the rim inwards, so outer florets are painted first and the central ones overlap
    // them. This makes the head read as a globe seen from the front.
    std::sort(fl.begin(), fl.end(), [](const Floret& x, const Floret& y) { return x.rf > y.rf; });
    // An invalid vein colour and zero vein pairs; only the fill colours matter here, and they are
    // replaced per floret below.
    LeafLook lk = look(QColor(232, 132, 190), QColor(190, 70, 140), QColor(), 0);
    lk.outline = 0.35;
    for (const Floret& f : fl) {
        LeafShape s;
        // Length grows towards the rim. With r = 20 a central floret is 3.6 long and a rim floret
        // 11.2. A rim floret based at 10 therefore reaches 21.2 from the centre, just beyond the
        // head radius.
        s.length = r * (0.18 + 0.38 * f.rf);
        s.width = r * 0.17;
        s.widest = 0.75;
        s.roundness = 0.6;
        LeafLook fk = lk;
        // 3.14159 converts degrees to radians. shade peaks at angle 30 (down-right on screen,
        // since positive angles turn downwards) and is zero at -150 (up-left). Florets facing away
        // from the up-left highlight are therefore mixed up to 70% towards the deep purple.
        double shade = 0.5 + 0.5 * std::sin((f.angle + 60) * 3.14159 / 180.0);
        fk.light = mix(QColor(246, 188, 222), QColor(200, 80, 150), shade * 0.7);
        // The lower half of each floret is 18% darker than its upper half.
        fk.dark = fk.light.darker(118);
        drawLeaf(p, f.base, f.angle, s, fk);
    }
}

}  // namespace

// 1. Crataegus pentagyna: black haws, white flowers, shallowly lobed leaves.
void drawBlackHawthorn(QPainter& p, const QSize&) {
    // Seeding with the picture number keeps this picture's random layout fixed, whatever other
    // pictures do.
    Rng rng(1);
    LeafLook lk = look(QColor(110, 158, 72), QColor(74, 118, 52), QColor(160, 196, 120), 3);
    LeafShape leaf;
    leaf.length = 40;
    leaf.width = 30;
    leaf.widest = 0.62;
    leaf.roundness = 0.7;
    // A fractional lobe count per side; with phase 0.2 the lobes do not line up with the tip.
    // Depth 0.5 cuts the sinuses halfway to the midrib.
    leaf.lobes = 2.6;
    leaf.lobeDepth = 0.5;
    leaf.lobePhase = 0.2;
    leaf.teeth = 11;
    leaf.toothDepth = 0.1;
    // Main branch from the right edge to the upper left, bending through (96,82) and tapering from
    // 3.4 to 1.6.
    drawStem(p, QPointF(150, 98), QPointF(96, 82), QPointF(40, 48), 3.4, 1.6, kBark);
    // Angle 70 points down and to the right under the branch.
    drawThorn(p, QPointF(104, 82), 70, 8, 1.6, kBark.darker(110));
    drawLeaf(p, QPointF(118, 90), -28, leaf, lk);
    drawLeaf(p, QPointF(88, 72), 22, leaf, lk);
    // Short side twig carrying the haws at its end near (40,34).
    drawStem(p, QPointF(62, 60), QPointF(52, 44), QPointF(40, 34), 1.6, 1.0, kBark);
    drawLeaf(p, QPointF(60, 58), 118, leaf, lk);
    drawLeaf(p, QPointF(70, 64), -62, leaf, lk);
    // Flower stalks meet at (90,48), below a cluster centred at (90,22) with half-axes 24 by 15.
    // Eight flowers with petal length 7.2 and purplish anthers.
    hawthornFlowers(p, QPointF(90, 48), QPointF(90, 22), 24, 15, 8, 7.2, QColor(150, 60, 110), rng);
    // Fields in declaration order: near-black colour, shine 0.75, no bloom, calyx crown ring on,
    // very dark crown colour.
    BerryLook haw{QColor(42, 28, 44), 0.75, false, true, QColor(20, 14, 20)};
    // Painted after the flowers, so where the two clusters meet the haws cover the blossoms. The
    // attachment point lies on the side twig.
    drawBerryCluster(p, QPointF(42, 38), QPointF(28, 22), 20, 14, 11, 5.0, haw, QColor(120, 70, 60),
                     rng);
}

// 2. Trifolium pratense: round pink-purple head, trifoliate leaves with a pale chevron.
void drawRedClover(QPainter& p, const QSize&) {
    Rng rng(2);
    LeafLook lk = look(QColor(104, 152, 70), QColor(76, 122, 54), QColor(150, 190, 112), 4);
    // ovate() supplies length and width; widest and roundness are then overridden for a more
    // evenly oval leaflet.
    LeafShape leaflet = ovate(20, 11);
    leaflet.widest = 0.5;
    leaflet.roundness = 0.7;
    // The main stalk rises from below the bottom edge to (46,44). The flower head, drawn last at
    // (46,30) with radius 20, hides the stalk's tip.
    drawStem(p, QPointF(60, 165), QPointF(50, 110), QPointF(46, 44), 2.4, 1.6, kStem);
    drawStem(p, QPointF(52, 120), QPointF(80, 110), QPointF(98, 96), 1.4, 1.0, kStem);
    // Petiole 2 and middleStalk 0 put all three leaflets at one point, as in clover. The last
    // argument is the pale chevron colour.
    drawTrifoliate(p, QPointF(98, 96), -40, 2, scaledLeaf(leaflet, 1.05), lk, 55, 0,
                   QColor(214, 226, 190));
    drawTrifoliate(p, QPointF(50, 100), 160, 8, leaflet, lk, 50, 0, QColor(214, 226, 190));
    drawTrifoliate(p, QPointF(56, 140), 20, 10, scaledLeaf(leaflet, 1.15), lk, 50, 0,
                   QColor(214, 226, 190));
    drawStem(p, QPointF(48, 84), QPointF(66, 80), QPointF(80, 64), 1.2, 1.0, kStem);
    drawTrifoliate(p, QPointF(80, 64), -30, 2, scaledLeaf(leaflet, 1.1), lk, 55, 0,
                   QColor(214, 226, 190));
    // Two leaves right below the head, as in the plant.
    drawTrifoliate(p, QPointF(47, 50), -170, 1, scaledLeaf(leaflet, 0.8), lk, 45, 0,
                   QColor(214, 226, 190));
    // Painted last, so the globe covers the stalk tip and the two small leaves just below it.
    drawCloverHead(p, QPointF(46, 30), 20, rng);
}

// 3. Crataegus monogyna: red haws, deeply lobed leaves, white flowers.
void drawCommonHawthorn(QPainter& p, const QSize&) {
    // Seed 3 gives this hawthorn its own flower and berry layout, independent of picture 1.
    Rng rng(3);
    LeafLook lk = look(QColor(104, 156, 66), QColor(70, 116, 48), QColor(156, 194, 116), 2);
    LeafShape leaf;
    leaf.length = 38;
    leaf.width = 36;
    leaf.widest = 0.6;
    leaf.roundness = 0.6;
    leaf.lobes = 2.0;
    // Sinuses cut 85% of the way to the midrib, against 0.5 in the black hawthorn, giving the
    // deeply lobed blade. The lobeSharp of 0.8 makes the lobes' rising edges bulge.
    leaf.lobeDepth = 0.85;
    leaf.lobePhase = 0.3;
    leaf.lobeSharp = 0.8;
    leaf.teeth = 9;
    leaf.toothDepth = 0.14;
    drawStem(p, QPointF(164, 104), QPointF(110, 90), QPointF(50, 60), 3.4, 1.6, kBark);
    drawThorn(p, QPointF(124, 96), 100, 8, 1.6, kBark.darker(110));
    drawLeaf(p, QPointF(132, 98), -34, leaf, lk);
    drawLeaf(p, QPointF(98, 84), 30, leaf, lk);
    drawLeaf(p, QPointF(72, 70), 132, leaf, lk);
    // The upper leaf is 10% smaller than the rest.
    drawLeaf(p, QPointF(64, 64), -84, scaledLeaf(leaf, 0.9), lk);
    hawthornFlowers(p, QPointF(108, 60), QPointF(112, 28), 28, 18, 9, 7.2, QColor(220, 90, 130),
                    rng);
    // Bright red haws with a stronger highlight (0.9) than the black ones.
    BerryLook haw{QColor(196, 30, 34), 0.9, false, true, QColor(70, 20, 20)};
    // Berry stalks meet at (52,56), near the left end of the main branch.
    drawBerryCluster(p, QPointF(52, 56), QPointF(36, 34), 22, 18, 12, 5.0, haw, QColor(120, 80, 50),
                     rng);
}

namespace {

// Four blue petals, the upper one broadest, dark veins and a white eye.
void speedwellFlower(QPainter& p, QPointF c, double r, double rotation) {
    // Indexed with petal direction rotation - 90 + i*90. With rotation 0, petal 0 points up (1.1),
    // 1 right, 2 down (0.72) and 3 left. So the upper petal is broadest and the lower one
    // narrowest.
    const double sizes[4] = {1.1, 0.95, 0.72, 0.95};
    FlowerLook f;
    f.petal = QColor(78, 118, 226);
    f.petalBase = QColor(150, 176, 240);
    f.edge = QColor(50, 80, 170);
    f.center = QColor(250, 250, 250);
    // Radius 0 for the centre; the white eye is painted by hand after the petals.
    f.centerRadius = 0;
    f.petalVeins = 3;
    f.veinColor = QColor(30, 50, 140, 150);
    for (int i = 0; i < 4; ++i) {
        LeafShape petal = roundPetal(r * sizes[i]);
        // Each petal is made 5% wider than it is long, so the four round petals nearly touch.
        petal.width = r * sizes[i] * 1.05;
        // One petal per call, so each direction can have its own size. Tilt 1.0 keeps the flower
        // face-on.
        drawRadialFlower(p, c, 1, petal, rotation - 90 + i * 90, 1.0, f);
    }
    p.setPen(QPen(QColor(200, 210, 235), 0.4));
    p.setBrush(QColor(255, 255, 255));
    // White eye of radius 0.28r, painted over the petal bases.
    p.drawEllipse(c, r * 0.28, r * 0.28);
    p.setPen(QPen(QColor(60, 70, 140), 0.5));
    // Two stamens 50 degrees either side of straight up (rotation - 140 and rotation - 40), each
    // 0.55r long. Each is tipped with a dark anther of radius 0.7 at 0.6r.
    p.drawLine(c, polar(c, rotation - 140, r * 0.55));
    p.drawLine(c, polar(c, rotation - 40, r * 0.55));
    p.setBrush(QColor(40, 40, 110));
    p.drawEllipse(polar(c, rotation - 140, r * 0.6), 0.7, 0.7);
    p.drawEllipse(polar(c, rotation - 40, r * 0.6), 0.7, 0.7);
}

// Tansy flower head: a disc with a top-left highlight, squashed to 0.85 of its height, dotted with
// darker florets.
void yellowButton(QPainter& p, QPointF c, double r, Rng& rng) {
    QRadialGradient g(c - QPointF(r * 0.35, r * 0.45), r * 1.2);
    g.setColorAt(0, QColor(255, 236, 110));
    g.setColorAt(0.6, QColor(240, 192, 30));
    g.setColorAt(1, QColor(196, 140, 20));
    p.setBrush(g);
    p.setPen(QPen(QColor(160, 110, 20), 0.4));
    p.drawEllipse(c, r, r * 0.85);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(170, 120, 10, 140));
    for (int k = 0; k < 9; ++k) {
        // Steps of 137.5 degrees with radius 0.65r·sqrt((k+0.5)/9) spread the nine dots evenly
        // over the disc. For r = 4.3 they run from 0.66 out to 2.72. Up to 20 random degrees keep
        // the heads from looking identical.
        QPointF d = polar(c, k * 137.5 + rng.range(0, 20), r * 0.65 * std::sqrt((k + 0.5) / 9));
        p.drawEllipse(d, 0.45, 0.45);
    }
}

// Monkshood flower in side view: a tall hood with a forward visor over the
// rounded side sepal and two small lower sepals.
void helmetFlower(QPainter& p, QPointF c, double s, bool mirror) {
    // save/restore keeps the caller's transform. Mirroring flips x, so the visor faces the other
    // way.
    p.save();
    p.translate(c);
    if (mirror) {
        p.scale(-1, 1);
    }
    QColor deep(56, 36, 136);
    QColor light(120, 92, 212);
    // The gradient runs from the upper left of the hood (light) down to its base (deep).
    QLinearGradient g(-s * 0.4, -s, s * 0.4, 0);
    g.setColorAt(0, light);
    g.setColorAt(1, deep);
    p.setPen(QPen(deep.darker(160), 0.45));
    p.setBrush(deep);
    // The two small lower sepals are painted first, so the hood and side sepal cover their upper
    // ends.
    p.drawEllipse(QPointF(s * 0.12, s * 0.36), s * 0.07, s * 0.16);
    p.drawEllipse(QPointF(s * 0.28, s * 0.32), s * 0.07, s * 0.15);
    // A closed outline in four cubic segments. It rises along the back to the crown at y = -0.95s
    // and sweeps down the front to the visor tip at (0.56s, -0.1s). It then runs back under the
    // visor and down to the start point.
    QPainterPath hood(QPointF(-s * 0.3, s * 0.12));
    hood.cubicTo(QPointF(-s * 0.42, -s * 0.4), QPointF(-s * 0.3, -s * 0.95),
                 QPointF(s * 0.02, -s * 0.95));
    hood.cubicTo(QPointF(s * 0.3, -s * 0.95), QPointF(s * 0.34, -s * 0.45),
                 QPointF(s * 0.56, -s * 0.1));
    hood.cubicTo(QPointF(s * 0.4, -s * 0.12), QPointF(s * 0.25, -s * 0.2),
                 QPointF(s * 0.1, -s * 0.12));
    hood.cubicTo(QPointF(0, -s * 0.05), QPointF(-s * 0.1, s * 0.05), QPointF(-s * 0.3, s * 0.12));
    p.setBrush(g);
    p.drawPath(hood);
    // Side sepal.
    QRadialGradient sg(QPointF(s * 0.05, s * 0.05), s * 0.4);
    sg.setColorAt(0, light);
    sg.setColorAt(1, deep);
    p.setBrush(sg);
    p.drawEllipse(QPointF(s * 0.1, s * 0.1), s * 0.3, s * 0.22);
    // A pale unfilled stroke inside the hood's back edge suggests its ridge.
    p.setPen(QPen(light.lighter(120), 0.5));
    p.setBrush(Qt::NoBrush);
    QPainterPath ridge(QPointF(-s * 0.22, -s * 0.1));
    ridge.quadTo(QPointF(-s * 0.25, -s * 0.75), QPointF(s * 0.02, -s * 0.8));
    p.drawPath(ridge);
    p.restore();
}

// Dandelion seed head: a translucent white glow, radial beaks each ending in a small fan of pappus
// hairs, and a brown receptacle on top.
void seedClock(QPainter& p, QPointF c, double r, Rng& rng) {
    QRadialGradient glow(c, r);
    glow.setColorAt(0, QColor(255, 255, 255, 150));
    glow.setColorAt(1, QColor(255, 255, 255, 40));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(c, r, r);
    for (int k = 0; k < 80; ++k) {
        double a = rng.range(0, 360);
        // Fan centres lie between 0.55r and r from the centre, e.g. between 12.1 and 22 for r =
        // 22. The square root pushes more of them outward.
        double d = r * (0.55 + 0.45 * std::sqrt(rng.next()));
        QPointF e = polar(c, a, d);
        p.setPen(QPen(QColor(170, 168, 150), 0.35));
        // Each beak starts 2.0 from the centre, under the receptacle of radius 2.2 that is painted
        // last.
        p.drawLine(polar(c, a, 2.0), e);
        p.setPen(QPen(QColor(150, 150, 135), 0.3));
        // Five hairs per seed, 28 degrees apart, fan over 112 degrees around the beak direction.
        // Each is 0.16r long (3.52 for r = 22).
        for (int j = -2; j <= 2; ++j) {
            p.drawLine(e, polar(e, a + j * 28, r * 0.16));
        }
    }
    // Painted last so the receptacle covers the inner ends of all beaks.
    p.setPen(QPen(QColor(120, 100, 60), 0.4));
    p.setBrush(QColor(170, 140, 90));
    p.drawEllipse(c, 2.2, 2.2);
}

}  // namespace

// 4. Veronica chamaedrys: racemes of small four-petalled blue flowers with a white eye.
void drawSpeedwell(QPainter& p, const QSize&) {
    Rng rng(4);
    LeafLook lk = look(QColor(112, 160, 74), QColor(80, 128, 56), QColor(160, 198, 120), 4);
    LeafShape leaf = ovate(26, 17);
    leaf.teeth = 7;
    leaf.toothDepth = 0.16;
    leaf.roundness = 0.7;
    drawStem(p, QPointF(70, 162), QPointF(74, 130), QPointF(62, 92), 2.0, 1.5, kStem);
    drawStem(p, QPointF(66, 110), QPointF(92, 96), QPointF(98, 70), 1.4, 1.0, kStem);
    // Three opposite pairs. Each node is 2.5 further left and 22 higher than the last, and each
    // pair is 8% smaller (1.0, 0.92, 0.84). The angles go from 200/-20 to 184/-4, so higher pairs
    // spread more horizontally.
    for (int i = 0; i < 3; ++i) {
        QPointF node(70 - i * 2.5, 150 - i * 22);
        drawLeaf(p, node, 200 - i * 8, scaledLeaf(leaf, 1.0 - i * 0.08), lk);
        drawLeaf(p, node, -20 + i * 8, scaledLeaf(leaf, 1.0 - i * 0.08), lk);
    }
    drawLeaf(p, QPointF(62, 94), 205, scaledLeaf(leaf, 0.8), lk);
    drawLeaf(p, QPointF(62, 94), -25, scaledLeaf(leaf, 0.8), lk);
    // Each flower sits on a pedicel 1.1·size long in the side direction. Sizes under 4.5 are drawn
    // as closed buds. Because drawSpike shrinks sizes from 9.5 or 8.0 towards about 3, this
    // threshold turns the upper flowers into buds.
    FlowerFn flower = [](QPainter& q, QPointF at, double size, double side) {
        QPointF f = polar(at, side, size * 1.1);
        q.setPen(QPen(kStem, 0.6));
        q.drawLine(at, f);
        if (size < 4.5) {
            q.setPen(QPen(QColor(60, 80, 150), 0.4));
            q.setBrush(QColor(120, 140, 200));
            q.drawEllipse(f, size * 0.45, size * 0.55);
        } else {
            // The flower is turned by 15% of its side angle, so it leans slightly with its
            // pedicel.
            speedwellFlower(q, f, size, side * 0.15);
        }
    };
    // The main raceme rises from the top of the stem at -100 (up, leaning left). It is 84 long
    // with 8 flowers and a slight bend. The second grows from the branch end at (98,70).
    drawSpike(p, QPointF(62, 92), -100, 84, 8, 9.5, 3.2, flower, kStem, 1.2, -0.06);
    drawSpike(p, QPointF(98, 70), -72, 56, 6, 8.0, 3.0, flower, kStem, 1.0, 0.05);
}

// 5. Asplenium scolopendrium: undivided strap-shaped glossy fronds, sori stripes beneath.
void drawHartsTongue(QPainter& p, const QSize&) {
    LeafShape frond;
    frond.length = 112;
    frond.width = 19;
    frond.widest = 0.35;
    // Low roundness keeps the blade long and strap-like. Seven lobes per side with depth 0.07 give
    // only a gently wavy margin; lobeTip 0.5 keeps the waves symmetric.
    frond.roundness = 0.32;
    frond.cordate = 0.05;
    frond.lobes = 7;
    frond.lobeDepth = 0.07;
    frond.lobeTip = 0.5;
    LeafLook glossy = look(QColor(102, 170, 66), QColor(58, 120, 44), QColor(150, 204, 110), 0);
    glossy.veinWidth = 0.7;
    // Every frond grows from this one root point.
    const QPointF root(128, 126);
    // Parallel arrays indexed by frond. Fronds are painted in this order, so later ones overlap
    // earlier ones; -178 points almost due left.
    const double angles[7] = {-80, -164, -96, -150, -134, -114, -178};
    const double lengths[7] = {0.7, 1.05, 0.95, 1.25, 1.35, 1.12, 0.9};
    const double bends[7] = {0.05, 0.08, -0.04, 0.06, 0.02, -0.04, 0.1};
    for (int i = 0; i < 7; ++i) {
        LeafShape f = scaledLeaf(frond, lengths[i]);
        f.bend = bends[i];
        // Frond 5, at -114, is shown from below.
        if (i == 5) {
            // Underside of one frond: paler, with oblique rust-brown sori.
            LeafLook under =
                look(QColor(170, 196, 120), QColor(146, 176, 104), QColor(188, 208, 150), 0);
            drawLeaf(p, root, angles[i], f, under);
            // The painter is moved into the leaf's local frame (base at origin, tip at
            // (length,0)), so the sori can use the same coordinates as leafOutline and
            // leafHalfWidth.
            p.save();
            p.translate(root);
            p.rotate(angles[i]);
            p.setPen(QPen(QColor(150, 92, 46), 1.3, Qt::SolidLine, Qt::RoundCap));
            // Sixteen pairs of stripes from t = 0.22 to 0.895. Each runs from 0.15 to 0.72 of the
            // local half-width while advancing 0.035 of the length, which makes it oblique. y0 =
            // bend·length·t² shifts the stripe sideways by the same curve the gloss highlight
            // uses.
            for (double t = 0.22; t < 0.9; t += 0.045) {
                for (double side : {-1.0, 1.0}) {
                    // The half-width is sampled at t + 0.03, near the middle of the stripe's run.
                    double hw = leafHalfWidth(f, t + 0.03);
                    double y0 = f.bend * f.length * t * t;
                    p.drawLine(QPointF(f.length * t, y0 + side * hw * 0.15),
                               QPointF(f.length * (t + 0.035), y0 + side * hw * 0.72));
                }
            }
            p.restore();
        } else {
            drawLeaf(p, root, angles[i], f, glossy);
            // Gloss highlight along the upper half.
            p.save();
            p.translate(root);
            p.rotate(angles[i]);
            // Clipping to the blade outline in the same local frame keeps the wide highlight
            // stroke inside the frond.
            p.setClipPath(leafOutline(f));
            p.setPen(QPen(QColor(255, 255, 255, 90), 1.6, Qt::SolidLine, Qt::RoundCap));
            // The highlight runs 0.22 of the width off the midrib on the negative-y side, from t =
            // 0.25 (0.06 ≈ 0.25²) to 0.85, following the same bend curve.
            QPainterPath hl(QPointF(f.length * 0.25, f.bend * f.length * 0.06 - f.width * 0.22));
            for (double t = 0.3; t <= 0.85; t += 0.05) {
                hl.lineTo(f.length * t, f.bend * f.length * t * t - f.width * 0.22);
            }
            p.drawPath(hl);
            p.restore();
        }
    }
    // Young frond still curled up like a crozier.
    p.setPen(QPen(QColor(120, 160, 70), 2.2, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    QPainterPath crozier(QPointF(132, 124));
    crozier.quadTo(QPointF(142, 100), QPointF(150, 96));
    crozier.quadTo(QPointF(158, 94), QPointF(156, 101));
    crozier.quadTo(QPointF(153, 105), QPointF(150, 100));
    p.drawPath(crozier);
}

// 6. Verbena officinalis: stiff branching stems, slender spikes of tiny lilac flowers.
void drawVervain(QPainter& p, const QSize&) {
    // Used only for the rotation of each small flower in the spikes.
    Rng rng(6);
    LeafLook lk = look(QColor(108, 150, 72), QColor(78, 118, 54), QColor(150, 186, 112), 3);
    const QColor stem(98, 132, 64);
    // The main stem forks at (88,60). Several branch ends, such as (40,26), (84,8), (146,30) and
    // (20,50), later serve as spike bases.
    drawStem(p, QPointF(120, 122), QPointF(110, 90), QPointF(88, 60), 2.4, 1.6, stem);
    drawStem(p, QPointF(88, 60), QPointF(70, 40), QPointF(40, 26), 1.4, 0.8, stem);
    drawStem(p, QPointF(88, 60), QPointF(92, 35), QPointF(84, 8), 1.2, 0.8, stem);
    drawStem(p, QPointF(104, 86), QPointF(128, 60), QPointF(146, 30), 1.4, 0.8, stem);
    drawStem(p, QPointF(72, 42), QPointF(50, 50), QPointF(20, 50), 1.0, 0.7, stem);
    LeafShape leaf = lanceolate(36, 14);
    leaf.lobes = 3;
    leaf.lobeDepth = 0.55;
    leaf.lobeTip = 0.6;
    leaf.teeth = 10;
    leaf.toothDepth = 0.15;
    drawLeaf(p, QPointF(108, 92), 168, leaf, lk);
    drawLeaf(p, QPointF(110, 96), 20, leaf, lk);
    drawLeaf(p, QPointF(90, 62), 150, scaledLeaf(lanceolate(22, 6), 1.0), lk);
    drawLeaf(p, QPointF(115, 110), 150, scaledLeaf(leaf, 1.1), lk);
    // Each spike: a few tiny open flowers below the buds at the tip, small
    // green fruits pressed to the axis further down.
    auto spike = [&](QPointF base, double angle, double length) {
        QPointF tip = polar(base, angle, length);
        p.setPen(QPen(stem, 0.8, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(base, tip);
        int k = 0;
        for (double t = 0.06; t < 0.66; t += 0.06, ++k) {
            QPointF at = polar(base, angle, length * t);
            // k alternates the fruits left and right of the axis.
            double side = (k % 2) ? 1 : -1;
            p.setPen(QPen(stem.darker(115), 0.3));
            p.setBrush(QColor(128, 150, 86));
            p.drawEllipse(polar(at, angle + side * 90, 0.9), 0.9, 0.9);
        }
        const double flowers[4] = {0.68, 0.76, 0.84, 0.91};
        for (int i = 0; i < 4; ++i) {
            QPointF at = polar(base, angle, length * flowers[i]);
            double side = (i % 2) ? 1 : -1;
            // Flowers sit 2.4 to the side of the axis, radius 2.8 with five petals. A random 0..72
            // rotation covers every distinct orientation of a five-petalled flower.
            drawTinyFlower(p, polar(at, angle + side * 90, 2.4), 2.8, 5, QColor(214, 186, 234),
                           QColor(150, 100, 180), rng.range(0, 72));
        }
        p.setPen(QPen(QColor(120, 100, 140), 0.3));
        p.setBrush(QColor(176, 150, 196));
        for (double t = 0.96; t <= 1.05; t += 0.045) {
            p.drawEllipse(polar(base, angle, length * t), 0.9, 0.9);
        }
    };
    spike(QPointF(40, 26), -150, 36);
    // With length 6 all three zones are packed into a very short tip.
    spike(QPointF(84, 8), -120, 6);
    // This branch is drawn just before the spike that sits at its end, (46,78).
    drawStem(p, QPointF(96, 72), QPointF(76, 80), QPointF(46, 78), 1.0, 0.7, stem);
    spike(QPointF(46, 78), -160, 36);
    spike(QPointF(20, 50), -175, 20);
    spike(QPointF(146, 30), -70, 26);
    spike(QPointF(64, 34), -115, 30);
}

// 7. Tanacetum vulgare: flat-topped clusters of yellow button flowers, fern-like leaves.
void drawTansy(QPainter& p, const QSize&) {
    Rng rng(7);
    LeafLook lk = look(QColor(96, 144, 64), QColor(64, 108, 46), QColor(140, 180, 100), 2);
    lk.outline = 0.35;
    drawStem(p, QPointF(46, 162), QPointF(44, 110), QPointF(44, 52), 2.4, 1.8, kStem);
    // Segment: a small lanceolate blade with four deep teeth per side.
    LeafShape seg = lanceolate(13, 5);
    seg.teeth = 4;
    seg.toothDepth = 0.3;
    PinnateLeaf leaf;
    leaf.pairs = 7;
    leaf.rachis = 44;
    leaf.stalk = 0.05;
    leaf.leaflet = seg;
    leaf.spread = 70;
    leaf.taper = 0.5;
    // The rachis takes the blade's dark colour, so it blends into the leaflets.
    leaf.rachisColor = lk.dark;
    drawPinnate(p, QPointF(44, 120), 150, leaf, lk);
    drawPinnate(p, QPointF(45, 96), 20, leaf, lk);
    // The struct is changed in place, so the last two leaves both get the shorter 34 rachis.
    leaf.rachis = 34;
    drawPinnate(p, QPointF(44, 70), 200, leaf, lk);
    drawPinnate(p, QPointF(44, 140), -10, leaf, lk);
    // Corymb: stalks from one region, buttons at almost one level.
    std::vector<QPointF> heads = clusterPoints(QPointF(43, 22), 36, 14, 15, 8.4, rng);
    p.setPen(QPen(kStem, 0.7));
    for (const QPointF& h : heads) {
        // Each stalk bends at a fork at y = 52, placed 30% of the way from the stem's x towards
        // the head. A head at x = 74 gives a fork at x = 53.
        QPointF fork = QPointF(44 + (h.x() - 44) * 0.3, 52);
        p.drawLine(QPointF(44, 54), fork);
        p.drawLine(fork, h);
    }
    // All buttons are painted after all stalks, so no stalk crosses a flower.
    for (const QPointF& h : heads) {
        yellowButton(p, h, 4.3, rng);
    }
}

// 8. Aconitum: raceme of helmet-shaped deep violet flowers, palmately divided leaves.
void drawMonkshood(QPainter& p, const QSize&) {
    LeafLook lk = look(QColor(78, 136, 62), QColor(50, 100, 46), QColor(130, 176, 110), 3);
    drawStem(p, QPointF(70, 162), QPointF(60, 110), QPointF(44, 60), 2.6, 2.0, kStem.darker(110));
    LeafShape seg = lanceolate(34, 11);
    seg.lobes = 2.2;
    seg.lobeDepth = 0.6;
    seg.lobeTip = 0.8;
    seg.widest = 0.6;
    // Five separate segments (united false) fan over 250 degrees around the leaf axis. Side
    // segments shrink to 0.75.
    drawPalmate(p, QPointF(60, 104), -10, seg, 5, 250, lk, false, 0.75);
    drawPalmate(p, QPointF(66, 140), 170, scaledLeaf(seg, 1.15), 5, 250, lk, false, 0.75);
    drawPalmate(p, QPointF(110, 120), 30, scaledLeaf(seg, 1.05), 5, 250, lk, false, 0.75);
    drawStem(p, QPointF(66, 140), QPointF(90, 130), QPointF(110, 120), 1.2, 1.0, kStem);
    // The raceme.
    FlowerFn flower = [](QPainter& q, QPointF at, double size, double side) {
        bool right = std::cos(side * 3.14159 / 180.0) > 0;
        QPointF f = polar(at, side, size * 0.5);
        q.setPen(QPen(QColor(86, 120, 60), 0.7));
        q.drawLine(at, f);
        helmetFlower(q, f + QPointF(0, size * 0.3), size, !right);
    };
    drawStem(p, QPointF(52, 84), QPointF(72, 76), QPointF(80, 64), 1.2, 1.0, kStem);
    drawPalmate(p, QPointF(80, 64), -30, scaledLeaf(seg, 0.85), 5, 250, lk, false, 0.75);
    // The raceme rises from near the stem top at -96. Flower sizes go from 19 at the bottom to 9
    // at the tip.
    drawSpike(p, QPointF(44, 62), -96, 62, 6, 19, 9, flower, kStem.darker(110), 1.6, 0.05);
}

// 9. Taraxacum: yellow flower head, a seed clock, toothed rosette leaves.
void drawDandelion(QPainter& p, const QSize&) {
    Rng rng(9);
    LeafLook lk = look(QColor(104, 160, 64), QColor(70, 124, 48), QColor(190, 214, 150), 0);
    LeafShape leaf = lanceolate(66, 20);
    leaf.widest = 0.65;
    // About four lobes per side, cut 62% towards the midrib. lobeTip 0.2 puts each lobe's tip
    // early in its period, and lobeSharp 1.2 makes the rising edge hollow.
    leaf.lobes = 4.2;
    leaf.lobeDepth = 0.62;
    leaf.lobeTip = 0.2;
    leaf.lobeSharp = 1.2;
    leaf.teeth = 16;
    leaf.toothDepth = 0.1;
    const QPointF root(96, 132);
    // Six rosette leaves from one root. The first two are full size, the rest 85%, and the bend
    // alternates in sign by index.
    const double angles[6] = {-168, -12, -146, -36, 176, -60};
    for (int i = 0; i < 6; ++i) {
        LeafShape l = scaledLeaf(leaf, i < 2 ? 1.0 : 0.85);
        l.bend = (i % 2) ? 0.05 : -0.05;
        drawLeaf(p, root, angles[i], l, lk);
    }
    const QColor stalk(150, 176, 110);
    // Three scapes: to the flower head near (34,38), to the seed clock (whose disc covers the
    // scape end at (84,36)), and to the bud at (132,62).
    drawStem(p, root, QPointF(60, 90), QPointF(34, 38), 2.2, 2.0, stalk);
    drawStem(p, root, QPointF(100, 80), QPointF(84, 36), 1.8, 1.6, stalk);
    drawStem(p, root, QPointF(120, 100), QPointF(132, 62), 1.8, 1.6, stalk);
    // Closed bud.
    LeafShape bract = lanceolate(16, 8);
    // The bract at -92 points almost straight up. The yellow ellipse painted after it at (132,50)
    // shows the petals peeping out of the bud tip.
    drawLeaf(p, QPointF(132, 64), -92, bract,
             look(QColor(120, 160, 80), QColor(90, 130, 60), QColor(), 0));
    p.setBrush(QColor(240, 200, 40));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(132, 50), 2.0, 3.0);
    // The seed clock is drawn before the flower head and its bracts, so they lie on top of it.
    seedClock(p, QPointF(84, 26), 22, rng);
    // Green bracts under the flower head.
    LeafLook bk = look(QColor(110, 150, 70), QColor(80, 120, 50), QColor(), 0);
    // Seven bracts at 60..120 degrees form a fan centred on straight down (90), hanging below the
    // head.
    for (int k = 0; k < 7; ++k) {
        drawLeaf(p, QPointF(34, 40), 60 + k * 10, lanceolate(9, 2.2), bk);
    }
    CompositeLook head{QColor(255, 214, 34), QColor(236, 160, 10), QColor(240, 170, 20),
                       QColor(200, 120, 10)};
    // 24 rays, 22 long and 4.2 wide, around a disc of radius 3.5. Tilt 0.82 and four rows of rays.
    drawComposite(p, QPointF(32, 30), 24, 22, 4.2, 3.5, 0.82, head, rng, 4);
}

// 10. Ononis spinosa: pink pea flowers, small toothed trifoliate leaves, sharp spines.
void drawRestharrow(QPainter& p, const QSize&) {
    Rng rng(10);
    LeafLook lk = look(QColor(100, 148, 70), QColor(72, 116, 52), QColor(146, 184, 108), 3);
    LeafShape leaflet = ovate(13, 7);
    leaflet.widest = 0.55;
    leaflet.teeth = 6;
    leaflet.toothDepth = 0.2;
    const QColor wood(136, 96, 80);
    drawStem(p, QPointF(96, 162), QPointF(86, 110), QPointF(60, 74), 2.6, 1.8, wood);
    drawStem(p, QPointF(60, 74), QPointF(44, 46), QPointF(28, 6), 1.8, 1.0, wood);
    drawStem(p, QPointF(82, 112), QPointF(104, 90), QPointF(112, 60), 1.4, 1.0, wood);
    // Spine positions and angles are paired by index; each spine is 13 long and 2.2 wide.
    const QPointF spines[5] = {{72, 92}, {44, 42}, {88, 128}, {100, 82}, {36, 24}};
    const double spineAngle[5] = {200, -20, -10, 190, 170};
    for (int i = 0; i < 5; ++i) {
        drawThorn(p, spines[i], spineAngle[i], 13, 2.2, QColor(150, 110, 84));
    }
    // middleStalk 3 puts the middle leaflet on its own short stalk, unlike clover's 0. No chevron
    // colour is given.
    drawTrifoliate(p, QPointF(60, 74), -150, 4, leaflet, lk, 45, 3);
    drawTrifoliate(p, QPointF(50, 52), -10, 4, scaledLeaf(leaflet, 0.9), lk, 45, 3);
    drawTrifoliate(p, QPointF(54, 62), 10, 8, scaledLeaf(leaflet, 1.1), lk, 45, 3);
    drawTrifoliate(p, QPointF(40, 36), 170, 6, leaflet, lk, 45, 3);
    drawTrifoliate(p, QPointF(86, 118), 200, 5, scaledLeaf(leaflet, 1.1), lk, 45, 3);
    drawTrifoliate(p, QPointF(104, 90), -40, 4, leaflet, lk, 45, 3);
    drawTrifoliate(p, QPointF(90, 142), 10, 5, scaledLeaf(leaflet, 1.1), lk, 45, 3);
    const QColor banner(236, 118, 168);
    const QColor keel(250, 214, 230);
    const QColor calyx(110, 150, 76);
    drawPeaFlower(p, QPointF(38, 32), 190, 21, banner, keel, calyx);
    drawPeaFlower(p, QPointF(50, 54), -15, 22, banner, keel, calyx);
    drawPeaFlower(p, QPointF(62, 74), 200, 20, banner, keel, calyx);
    drawPeaFlower(p, QPointF(108, 72), -20, 18, banner, keel, calyx);
    drawPeaFlower(p, QPointF(46, 40), -30, 16, banner, keel, calyx);
    // The topmost flower is drawn 10% darker and smaller, as a younger flower.
    drawPeaFlower(p, QPointF(30, 12), 200, 14, banner.darker(110), keel, calyx);
}

// 11. Althaea officinalis: pale pink five-petalled flowers, velvety grey-green leaves.
void drawMarshMallow(QPainter& p, const QSize&) {
    // Consumed only by the two stamen rings.
    Rng rng(11);
    LeafLook lk = look(QColor(170, 186, 154), QColor(140, 158, 128), QColor(200, 212, 188), 4);
    lk.outline = 0.4;
    LeafShape lobe = ovate(34, 20);
    lobe.teeth = 11;
    lobe.toothDepth = 0.1;
    lobe.widest = 0.35;
    const QColor stem(140, 160, 120);
    drawStem(p, QPointF(150, 122), QPointF(120, 80), QPointF(60, 40), 2.6, 1.8, stem);
    // United true joins three lobes into one blade, spread over 80 degrees, with side lobes at
    // 0.65 of the middle one.
    drawPalmate(p, QPointF(110, 72), 30, lobe, 3, 80, lk, true, 0.65);
    drawPalmate(p, QPointF(78, 52), 110, scaledLeaf(lobe, 0.9), 3, 80, lk, true, 0.65);
    drawPalmate(p, QPointF(134, 100), -40, scaledLeaf(lobe, 0.9), 3, 80, lk, true, 0.65);
    FlowerLook fl;
    fl.petal = QColor(252, 232, 238);
    fl.petalBase = QColor(232, 160, 196);
    fl.edge = QColor(200, 140, 170);
    fl.center = QColor(176, 90, 150);
    fl.centerRadius = 2.6;
    fl.petalVeins = 3;
    fl.veinColor = QColor(210, 130, 170, 120);
    // A round petal widened to 15, with a slight notch at the tip and its widest point moved out
    // to 0.72.
    LeafShape petal = roundPetal(17);
    petal.width = 15;
    petal.notch = 0.1;
    petal.widest = 0.72;
    drawStem(p, QPointF(60, 40), QPointF(40, 32), QPointF(30, 28), 1.0, 0.8, stem);
    drawRadialFlower(p, QPointF(30, 28), 5, petal, 10, 0.95, fl);
    // An inner ring of 0.3-scale petals on the same centre, rotated 36 degrees from the outer ring
    // (46 - 10), half of the 72-degree petal spacing. Its petals fall between the large ones.
    drawRadialFlower(p, QPointF(30, 28), 5, scaledLeaf(petal, 0.3), 46, 0.95, fl);
    drawStamens(p, QPointF(30, 28), 2.4, 10, QColor(230, 200, 220), QColor(150, 60, 120), 0.6, rng);
    // A smaller second flower, tilted to 0.8 so it looks turned away.
    drawRadialFlower(p, QPointF(72, 22), 5, scaledLeaf(petal, 0.85), 40, 0.8, fl);
    drawStamens(p, QPointF(72, 22), 2.0, 8, QColor(230, 200, 220), QColor(150, 60, 120), 0.6, rng);
    p.setPen(QPen(QColor(120, 140, 100), 0.4));
    p.setBrush(QColor(190, 200, 170));
    // Two closed buds along the stem.
    p.drawEllipse(QPointF(52, 56), 2.6, 3.4);
    p.drawEllipse(QPointF(92, 44), 2.4, 3.0);
}

// 12. Artemisia absinthium: silvery finely divided leaves, tiny drooping yellow heads.
void drawWormwood(QPainter& p, const QSize&) {
    Rng rng(12);
    LeafLook lk = look(QColor(182, 196, 176), QColor(140, 158, 138), QColor(), 0);
    lk.outline = 0.55;
    const QColor stem(160, 172, 150);
    LeafShape seg;
    seg.length = 10;
    seg.width = 4.6;
    seg.widest = 0.6;
    seg.roundness = 0.45;
    // Bipinnate leaf with three pairs of pinnae. The length is changed in place between calls: 46
    // for the first two leaves and 32 for the next two. The leaf at (76,34), drawn after the
    // branches, is still 32, and the last one is 22.
    DividedLeaf leaf;
    leaf.length = 46;
    leaf.levels = 2;
    leaf.pairs = 3;
    leaf.spread = 42;
    leaf.pinnaRatio = 0.62;
    leaf.segment = seg;
    leaf.rachisColor = QColor(140, 156, 132);
    drawStem(p, QPointF(140, 122), QPointF(118, 70), QPointF(80, 30), 2.6, 1.6, stem);
    drawDivided(p, QPointF(128, 94), 170, leaf, lk);
    drawDivided(p, QPointF(132, 104), 10, leaf, lk);
    leaf.length = 32;
    drawDivided(p, QPointF(108, 60), 150, leaf, lk);
    drawDivided(p, QPointF(112, 66), -20, leaf, lk);
    // Panicle branches with drooping heads.
    auto branch = [&](QPointF a, QPointF c, QPointF b) {
        drawStem(p, a, c, b, 1.0, 0.6, stem);
        for (double t = 0.2; t <= 1.0; t += 0.16) {
            QPointF at = quadPoint(a, c, b, t);
            QPointF h = at + QPointF(rng.range(-1, 1), 4);
            p.setPen(QPen(stem, 0.5));
            p.drawLine(at, h);
            QRadialGradient g(h - QPointF(0.8, 0.8), 3.0);
            g.setColorAt(0, QColor(250, 230, 120));
            g.setColorAt(1, QColor(200, 170, 50));
            p.setBrush(g);
            p.setPen(QPen(QColor(150, 140, 80), 0.35));
            // The yellow ball is centred 1.5 below the hanging point.
            p.drawEllipse(h + QPointF(0, 1.5), 2.3, 2.3);
            p.setBrush(QColor(176, 186, 166));
            // Qt chord angles are in 1/16 degree, counterclockwise from 3 o'clock, so 0..180·16 is
            // the upper half. Its ellipse spans h.y - 1.2 to h.y + 2.8, so the grey cap covers the
            // top of the ball.
            p.drawChord(QRectF(h.x() - 2.4, h.y() - 1.2, 4.8, 4.0), 0, 180 * 16);
        }
    };
    branch(QPointF(80, 30), QPointF(60, 12), QPointF(30, 10));
    branch(QPointF(92, 42), QPointF(70, 38), QPointF(40, 44));
    branch(QPointF(80, 30), QPointF(84, 14), QPointF(98, 6));
    branch(QPointF(100, 50), QPointF(86, 64), QPointF(60, 74));
    // Drawn after the branches, so these leaves overlap the panicle.
    drawDivided(p, QPointF(76, 34), 200, leaf, lk);
    leaf.length = 22;
    drawDivided(p, QPointF(66, 40), 120, leaf, lk);
}

// 13. Calendula officinalis: bright orange daisy-like flower head.
void drawMarigold(QPainter& p, const QSize&) {
    Rng rng(13);
    LeafLook lk = look(QColor(130, 172, 84), QColor(96, 140, 62), QColor(170, 204, 130), 3);
    drawStem(p, QPointF(50, 162), QPointF(48, 110), QPointF(44, 42), 2.8, 2.2, kStem);
    LeafShape leaf = lanceolate(40, 13);
    leaf.widest = 0.7;
    leaf.roundness = 0.6;
    drawLeaf(p, QPointF(48, 140), 200, leaf, lk);
    drawLeaf(p, QPointF(49, 120), -28, leaf, lk);
    drawLeaf(p, QPointF(47, 98), 210, scaledLeaf(leaf, 0.9), lk);
    drawLeaf(p, QPointF(46, 80), -40, scaledLeaf(leaf, 0.8), lk);
    CompositeLook head{QColor(252, 150, 18), QColor(226, 96, 8), QColor(210, 110, 20),
                       QColor(140, 60, 10)};
    // Main head: 18 rays, 32 long and 6.4 wide, around a disc of radius 8, two rows and tilt 0.9.
    drawComposite(p, QPointF(44, 36), 18, 32, 6.4, 8, 0.9, head, rng, 2);
    // A second, smaller head seen from the side.
    drawStem(p, QPointF(48, 110), QPointF(70, 96), QPointF(76, 78), 1.4, 1.2, kStem);
    // Tilt 0.45 squashes the smaller head to under half its height, so it reads as seen from the
    // side.
    drawComposite(p, QPointF(76, 76), 14, 13, 3.4, 4, 0.45, head, rng, 2);
}

// 14. Conium maculatum: white compound umbels, purple-spotted stem, fern-like leaves.
void drawHemlock(QPainter& p, const QSize&) {
    Rng rng(14);
    LeafLook lk = look(QColor(84, 140, 66), QColor(56, 106, 48), QColor(), 0);
    lk.outline = 0.35;
    const QColor stem(120, 160, 90);
    drawStem(p, QPointF(48, 162), QPointF(44, 100), QPointF(40, 44), 3.4, 2.2, stem);
    drawStem(p, QPointF(42, 80), QPointF(66, 64), QPointF(74, 40), 1.8, 1.4, stem);
    // Purple spots and blotches on the stem.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(130, 40, 70, 210));
    // Spots every 3.2 from y = 48 to 160. x follows the straight line from (40,44) to (48,162);
    // the stem's control point (44,100) lies almost on it (43.8 at y = 100). So with ±1.2 jitter
    // the spots stay on the stem.
    for (double y = 48; y < 160; y += 3.2) {
        double x = 40 + (y - 44) * (8.0 / 118.0) + rng.range(-1.2, 1.2);
        p.drawEllipse(QPointF(x, y + rng.range(-1, 1)), rng.range(0.5, 1.1), rng.range(0.8, 1.8));
    }
    // Spots on the branch use quadPoint with the branch's own three points, so they land exactly
    // on its curve. The pen and purple brush set above are still active.
    for (double t = 0.1; t < 0.9; t += 0.14) {
        QPointF at = quadPoint(QPointF(42, 80), QPointF(66, 64), QPointF(74, 40), t);
        p.drawEllipse(at, 0.6, 0.9);
    }
    // A small ovate segment with two lobes per side cut 55% deep.
    LeafShape seg = ovate(10, 6);
    seg.lobes = 2;
    seg.lobeDepth = 0.55;
    seg.lobePhase = 0.2;
    DividedLeaf leaf;
    leaf.length = 50;
    leaf.levels = 2;
    leaf.pairs = 3;
    leaf.spread = 60;
    leaf.pinnaRatio = 0.55;
    leaf.segment = seg;
    leaf.rachisColor = QColor(90, 130, 66);
    drawDivided(p, QPointF(46, 130), 200, leaf, lk);
    drawDivided(p, QPointF(47, 112), -20, leaf, lk);
    // The struct is reused, so only the upper leaf is shortened to 36.
    leaf.length = 36;
    drawDivided(p, QPointF(43, 84), 190, leaf, lk);
    UmbelLayout u;
    u.rays = 10;
    u.width = 56;
    u.height = 22;
    u.depth = 0.3;
    u.florets = 10;
    u.umbelletR = 6;
    u.floretR = 1.8;
    u.ray = QColor(110, 146, 76);
    u.floretEdge = QColor(128, 132, 110);
    u.eye = QColor(190, 196, 120);
    // The first umbel sits at the top of the main stem. The struct is then changed in place, so
    // the smaller second umbel at the branch end keeps the depth, floret radius and colours.
    drawUmbel(p, QPointF(40, 44), u, rng);
    u.rays = 8;
    u.width = 34;
    u.height = 14;
    u.florets = 8;
    u.umbelletR = 4.5;
    drawUmbel(p, QPointF(74, 40), u, rng);
}

namespace {

// A catalogue row; the picture's size comes from the table the picture file test checks too.
PlantPicture plant(int number, int targetBytes, const char* name,
                   void (*draw)(QPainter& p, const QSize& size)) {
    // The width and height come from picture_files::pictureSize for this number. The caller
    // supplies only the target size, name and draw function, filled into PlantPicture in member
    // order.
    const picture_files::PictureSize size = picture_files::pictureSize(number);
    return {number, size.width, size.height, targetBytes, name, draw};
}

}  // namespace

// Built once on first use and returned by reference, so repeated calls share one catalogue. main
// filters it by number for --only and passes targetBytes to the quality search as the size to aim
// for. Every target must stay below the 12 KiB cap there; the largest, 10904, does.
const std::vector<PlantPicture>& plantPictures() {
    static const std::vector<PlantPicture> plants = {
        plant(1, 6660, "Crataegus pentagyna", drawBlackHawthorn),
        plant(2, 5656, "Trifolium pratense", drawRedClover),
        plant(3, 6635, "Crataegus monogyna", drawCommonHawthorn),
        plant(4, 7819, "Veronica", drawSpeedwell),
        plant(5, 7885, "Asplenium scolopendrium", drawHartsTongue),
        plant(6, 6323, "Verbena officinalis", drawVervain),
        plant(7, 3185, "Tanacetum vulgare", drawTansy),
        plant(8, 8307, "Aconitum", drawMonkshood),
        plant(9, 7300, "Taraxacum", drawDandelion),
        plant(10, 5458, "Ononis", drawRestharrow),
        plant(11, 4949, "Althaea officinalis", drawMarshMallow),
        plant(12, 7473, "Artemisia absinthium", drawWormwood),
        plant(13, 5381, "Calendula", drawMarigold),
        plant(14, 6235, "Conium maculatum", drawHemlock),
        plant(15, 6714, "Sambucus nigra", drawElder),
        plant(16, 6418, "Sambucus ebulus", drawDwarfElder),
        plant(17, 10904, "Hedera helix", drawIvy),
        plant(18, 5993, "Coriandrum sativum", drawCoriander),
        plant(19, 9399, "Valerianaceae", drawValerian),
        plant(20, 8315, "Ocimum basilicum", drawBasil),
        plant(21, 6748, "Vaccinium myrtillus", drawBilberry),
        plant(22, 7947, "Aloe", drawAloe),
        plant(23, 8621, "Paeonia", drawPeony),
        plant(24, 6158, "Matricaria chamomilla", drawChamomile),
        plant(25, 8466, "Hypericum perforatum", drawStJohnsWort),
        plant(26, 5854, "Mentha x piperita", drawPeppermint),
        plant(27, 6985, "Thymus", drawThyme),
        plant(28, 7663, "Tilia", drawLinden),
    };
    return plants;
}
