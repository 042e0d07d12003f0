// Plants 15-28.
#include "plants.h"

#include "botany.h"

#include <QLinearGradient>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>

using namespace botany;

namespace {

// Shared colours: kStem for green herbaceous stems and rachises, kBark for the woody elder trunk
// and branch.
const QColor kStem(104, 146, 66);
const QColor kBark(120, 104, 88);

// Starts from a lanceolate outline and overrides its widest point, roundness and tooth depth, so
// callers get one serrated leaflet style where only length, width and tooth count vary; callers
// such as drawDwarfElder still change fields afterwards.
LeafShape serratedLeaflet(double length, double width, int teeth) {
    LeafShape s = lanceolate(length, width);
    s.widest = 0.4;
    s.roundness = 0.8;
    s.teeth = teeth;
    s.toothDepth = 0.14;
    return s;
}

// Tiny dots along a woody twig (lenticels).
void lenticels(QPainter& p, QPointF a, QPointF c, QPointF b, Rng& rng) {
    // Samples the a, c, b points the caller also passes to drawStem, at t = 0.05, 0.12, ... 0.89
    // (13 dots), each jittered by up to 0.8 px; it leaves the painter with no pen and a pale
    // brush, so later drawing must set its own.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(196, 186, 160));
    for (double t = 0.05; t < 0.95; t += 0.07) {
        QPointF at = quadPoint(a, c, b, t) + QPointF(rng.range(-0.8, 0.8), rng.range(-0.8, 0.8));
        p.drawEllipse(at, 0.7, 0.45);
    }
}

}  // namespace

// 15. Sambucus nigra: woody shrub with flat creamy flower cymes, hanging black berries.
void drawElder(QPainter& p, const QSize&) {
    // Seeded with the plant's number; every later rng call draws from this one sequence, so adding
    // or reordering random calls shifts all the random placement after it.
    Rng rng(15);
    LeafLook lk = look(QColor(96, 150, 64), QColor(66, 114, 46), QColor(146, 188, 110), 5);
    drawStem(p, QPointF(60, 162), QPointF(58, 110), QPointF(50, 60), 4.2, 2.6, kBark);
    // Same three points as the trunk just drawn, so the dots lie along it; the branches and leaves
    // drawn afterwards can cover them.
    lenticels(p, QPointF(60, 162), QPointF(58, 110), QPointF(50, 60), rng);
    // Side branch ending at (82, 46), where the purple-red berry stalk below starts.
    drawStem(p, QPointF(52, 80), QPointF(72, 70), QPointF(82, 46), 2.0, 1.4, kBark);
    drawStem(p, QPointF(50, 62), QPointF(46, 54), QPointF(44, 44), 1.6, 1.2, QColor(120, 140, 80));
    PinnateLeaf leaf;
    leaf.pairs = 2;
    leaf.rachis = 46;
    leaf.stalk = 0.2;
    leaf.leaflet = serratedLeaflet(26, 11, 10);
    leaf.spread = 60;
    leaf.taper = 0.9;
    leaf.rachisColor = QColor(96, 130, 60);
    // Two leaves from nearly the same node at 160 and 10 degrees form an opposite pair; the struct
    // is then reused with the rachis cut from 46 to 38 px for the upper leaf.
    drawPinnate(p, QPointF(56, 118), 160, leaf, lk);
    drawPinnate(p, QPointF(57, 128), 10, leaf, lk);
    leaf.rachis = 38;
    drawPinnate(p, QPointF(52, 82), 195, leaf, lk);
    // Flat cyme of creamy flowers.
    UmbelLayout u;
    u.rays = 14;
    u.width = 84;
    u.height = 16;
    u.depth = 0.36;
    u.florets = 10;
    u.umbelletR = 7;
    u.floretR = 1.7;
    u.ray = QColor(130, 150, 90);
    u.floret = QColor(250, 242, 204);
    u.floretEdge = QColor(196, 180, 130);
    u.eye = QColor(222, 186, 60);
    // Centred at (46, 44), the tip of the green branch rising from (50, 62).
    drawUmbel(p, QPointF(46, 44), u, rng);
    // Hanging bunch of black berries on purple-red stalks.
    BerryLook berry{QColor(40, 24, 44), 0.75, false, false};
    // Short stalk from the branch tip (82, 46) to (84, 56), where the berry cluster starts.
    drawStem(p, QPointF(82, 46), QPointF(88, 50), QPointF(84, 56), 1.0, 0.8, QColor(140, 50, 80));
    // The cluster runs from (84, 56) to (82, 72); since y grows downward in Qt, it hangs below the
    // stalk.
    drawBerryCluster(p, QPointF(84, 56), QPointF(82, 72), 17, 12, 26, 2.6, berry,
                     QColor(150, 40, 80), rng);
}

// 16. Sambucus ebulus: herb with erect white umbels with purple anthers, erect black berries.
void drawDwarfElder(QPainter& p, const QSize&) {
    Rng rng(16);
    LeafLook lk = look(QColor(104, 158, 70), QColor(72, 122, 50), QColor(150, 196, 112), 6);
    const QColor stem(110, 150, 70);
    // Main stem ends at (44, 46), just under the umbel centred at (44, 40).
    drawStem(p, QPointF(76, 124), QPointF(70, 90), QPointF(44, 46), 4.0, 2.6, stem);
    drawStem(p, QPointF(66, 84), QPointF(96, 70), QPointF(110, 40), 2.4, 1.6, stem);
    PinnateLeaf leaf;
    leaf.pairs = 4;
    leaf.rachis = 64;
    leaf.stalk = 0.1;
    leaf.leaflet = serratedLeaflet(24, 7.5, 12);
    // Overrides the 0.4 that serratedLeaflet sets; the scaled upper leaflets below start from this
    // changed shape.
    leaf.leaflet.widest = 0.3;
    leaf.spread = 62;
    leaf.taper = 0.75;
    leaf.rachisColor = stem;
    drawPinnate(p, QPointF(70, 96), 168, leaf, lk);
    drawPinnate(p, QPointF(74, 104), 14, leaf, lk);
    // The upper leaf reuses the struct with 3 pairs on a 44 px rachis and leaflets scaled to 0.8
    // of the lower ones.
    leaf.rachis = 44;
    leaf.pairs = 3;
    leaf.leaflet = scaledLeaf(leaf.leaflet, 0.8);
    drawPinnate(p, QPointF(56, 64), 196, leaf, lk);
    UmbelLayout u;
    u.rays = 11;
    u.width = 70;
    u.height = 14;
    u.depth = 0.34;
    u.florets = 9;
    u.umbelletR = 6.5;
    u.floretR = 1.9;
    u.ray = stem;
    u.floret = QColor(255, 246, 250);
    u.floretEdge = QColor(190, 160, 175);
    u.eye = QColor(110, 20, 80);
    drawUmbel(p, QPointF(44, 40), u, rng);
    // Erect cluster of shiny black berries.
    BerryLook berry{QColor(30, 26, 36), 0.85, false, false};
    // Starts at (110, 40), the tip of the second branch, and runs up to (112, 20), so this cluster
    // stands erect, unlike the hanging one in drawElder.
    drawBerryCluster(p, QPointF(110, 40), QPointF(112, 20), 20, 10, 22, 2.7, berry,
                     QColor(120, 90, 80), rng);
}

// 17. Hedera helix: dark glossy lobed leaves with pale veins, globular clusters of black berries.
void drawIvy(QPainter& p, const QSize&) {
    Rng rng(17);
    LeafLook lk = look(QColor(58, 100, 56), QColor(32, 68, 38), QColor(196, 214, 176), 2);
    lk.veinWidth = 0.55;
    LeafShape lobe = ovate(26, 17);
    lobe.widest = 0.35;
    lobe.roundness = 0.9;
    const QColor vine(110, 96, 70);
    // The main vine ends at (50, 70), where the flowering shoot continues to (30, 40); a second
    // vine crosses the lower part of the picture.
    drawStem(p, QPointF(160, 150), QPointF(100, 120), QPointF(50, 70), 3.0, 2.0, vine);
    drawStem(p, QPointF(50, 70), QPointF(34, 56), QPointF(30, 40), 1.6, 1.2, vine);
    drawStem(p, QPointF(4, 160), QPointF(60, 150), QPointF(110, 126), 2.4, 1.8, vine);
    // Aerial roots.
    p.setPen(QPen(QColor(150, 130, 100), 0.5));
    // Roots hang from the main vine at t = 0.1, 0.15, ... 0.75 (14 points), each a short line
    // reaching 3 to 6 px downward and up to 3 px sideways.
    for (int i = 0; i < 14; ++i) {
        QPointF at =
            quadPoint(QPointF(160, 150), QPointF(100, 120), QPointF(50, 70), 0.1 + i * 0.05);
        p.drawLine(at, at + QPointF(rng.range(-3, 3), rng.range(3, 6)));
    }
    // Placement record for one lobed leaf: base point, angle in degrees and the scale applied to
    // lobe.
    struct L {
        QPointF base;
        double angle;
        double scale;
    };
    const L leaves[] = {{{128, 136}, 60, 1.05}, {{100, 118}, -70, 1.15}, {{80, 100}, 80, 1.0},
                        {{140, 142}, -60, 0.9}, {{64, 84}, -110, 0.95},  {{30, 155}, -80, 1.0},
                        {{70, 146}, -120, 1.1}, {{96, 132}, 40, 0.8},    {{150, 110}, 180, 0.9},
                        {{120, 60}, 150, 1.0},  {{96, 80}, -100, 0.95}};
    // All eleven juvenile leaves go through drawPalmate with 5 lobes and the same trailing
    // arguments; only base, angle and scale differ.
    for (const L& l : leaves) {
        drawPalmate(p, l.base, l.angle, scaledLeaf(lobe, l.scale), 5, 200, lk, true, 0.62);
    }
    // Flowering shoot: unlobed rhombic leaves and the berry umbels.
    LeafShape adult = ovate(30, 18);
    adult.widest = 0.45;
    adult.roundness = 0.9;
    drawLeaf(p, QPointF(44, 62), 160, adult, lk);
    drawLeaf(p, QPointF(38, 50), 20, scaledLeaf(adult, 0.95), lk);
    drawLeaf(p, QPointF(50, 70), 60, scaledLeaf(adult, 1.0), lk);
    // This berry look uses the five-field form, adding a dark colour that the four-field looks
    // elsewhere leave out.
    BerryLook berry{QColor(30, 34, 44), 0.85, false, true, QColor(14, 14, 18)};
    // The first cluster sits on the shoot tip (30, 40); the second needs the extra stalk to (68,
    // 30) drawn just before it.
    drawBerryCluster(p, QPointF(30, 40), QPointF(26, 24), 15, 13, 14, 4.0, berry,
                     QColor(100, 110, 70), rng);
    drawStem(p, QPointF(36, 52), QPointF(56, 40), QPointF(68, 30), 1.0, 0.8, vine);
    drawBerryCluster(p, QPointF(68, 30), QPointF(76, 18), 12, 10, 10, 3.6, berry,
                     QColor(100, 110, 70), rng);
}

// 18. Coriandrum sativum: small white-pink umbels, round green fruits, parsley-like leaves.
void drawCoriander(QPainter& p, const QSize&) {
    Rng rng(18);
    LeafLook lk = look(QColor(112, 170, 76), QColor(80, 136, 56), QColor(160, 204, 124), 3);
    drawStem(p, QPointF(50, 162), QPointF(48, 100), QPointF(36, 44), 2.2, 1.4, kStem);
    drawStem(p, QPointF(46, 92), QPointF(72, 78), QPointF(78, 50), 1.4, 1.0, kStem);
    // Lower leaves: broad, lobed leaflets like flat parsley.
    LeafShape lobed = ovate(16, 15);
    lobed.widest = 0.55;
    lobed.roundness = 0.6;
    lobed.lobes = 1.5;
    lobed.lobeDepth = 0.45;
    lobed.lobeTip = 0.7;
    lobed.teeth = 5;
    lobed.toothDepth = 0.2;
    PinnateLeaf lower;
    lower.pairs = 2;
    lower.rachis = 30;
    lower.stalk = 0.35;
    lower.leaflet = lobed;
    lower.spread = 55;
    lower.taper = 0.85;
    lower.rachisColor = kStem;
    // Three lower leaves switch between angles near 200 and -25 degrees, placed up the main stem
    // from y = 140.
    drawPinnate(p, QPointF(49, 140), 200, lower, lk);
    drawPinnate(p, QPointF(50, 128), -25, lower, lk);
    drawPinnate(p, QPointF(46, 106), 190, lower, lk);
    // Upper leaves: finely divided.
    DividedLeaf fine;
    fine.length = 26;
    fine.levels = 2;
    fine.pairs = 3;
    fine.spread = 45;
    fine.pinnaRatio = 0.5;
    fine.segment = lanceolate(6, 1.3);
    fine.rachisColor = kStem;
    drawDivided(p, QPointF(44, 80), 170, fine, lk);
    drawDivided(p, QPointF(40, 62), -30, fine, lk);
    UmbelLayout u;
    u.rays = 6;
    u.width = 46;
    u.height = 16;
    u.depth = 0.35;
    u.florets = 7;
    u.umbelletR = 6;
    u.floretR = 2.3;
    u.ray = kStem;
    u.floret = QColor(252, 230, 240);
    u.floretEdge = QColor(206, 150, 180);
    u.eye = QColor(200, 110, 150);
    // The flower umbel sits on the main stem tip (36, 44); the fruiting umbel below belongs to the
    // branch ending at (78, 50).
    drawUmbel(p, QPointF(36, 44), u, rng);
    // Umbel of round green fruits.
    std::vector<QPointF> rays = clusterPoints(QPointF(80, 28), 15, 7, 5, 8, rng);
    BerryLook fruit{QColor(132, 170, 80), 0.6, false, false};
    // Each ray is a line from the branch tip to 3 px below the ray end, which is the hub for 4
    // fruits jittered up to 4 px across and 2.5 px up or down.
    for (const QPointF& r : rays) {
        p.setPen(QPen(kStem, 0.6));
        p.drawLine(QPointF(78, 50), r + QPointF(0, 3));
        for (int k = 0; k < 4; ++k) {
            QPointF f = r + QPointF(rng.range(-4, 4), rng.range(-2.5, 2.5));
            p.setPen(QPen(kStem, 0.4));
            p.drawLine(r + QPointF(0, 3), f);
            drawBerry(p, f, 2.9, fruit);
        }
    }
}

// 19. Valeriana officinalis: domed clusters of tiny pale pink flowers, pinnate leaves.
void drawValerian(QPainter& p, const QSize&) {
    Rng rng(19);
    LeafLook lk = look(QColor(96, 146, 66), QColor(66, 112, 48), QColor(144, 186, 108), 3);
    drawStem(p, QPointF(58, 162), QPointF(56, 110), QPointF(50, 52), 2.6, 1.8, kStem);
    PinnateLeaf leaf;
    leaf.pairs = 6;
    leaf.rachis = 54;
    leaf.stalk = 0.08;
    leaf.leaflet = serratedLeaflet(20, 5.5, 6);
    leaf.spread = 62;
    leaf.taper = 0.8;
    leaf.rachisColor = kStem;
    // Lower pair at 200 and -14 degrees; the struct is then trimmed to 5 pairs on a 40 px rachis
    // for the upper pair.
    drawPinnate(p, QPointF(56, 122), 200, leaf, lk);
    drawPinnate(p, QPointF(57, 132), -14, leaf, lk);
    leaf.rachis = 40;
    leaf.pairs = 5;
    drawPinnate(p, QPointF(53, 86), 160, leaf, lk);
    drawPinnate(p, QPointF(54, 92), 16, leaf, lk);
    // Branching cymes ending in domed clusters.
    struct Dome {
        QPointF c;
        double rx, ry;
        int n;
    };
    // Three domes shrinking to the right, with 70, 50 and 24 flower positions.
    const Dome domes[] = {{{30, 22}, 24, 12, 70}, {{78, 30}, 20, 10, 50}, {{100, 54}, 13, 7, 24}};
    p.setPen(QPen(kStem, 0.9));
    // All stalks are drawn in this first pass so the flowers of the second pass cover them; each
    // dome gets 5 stalks from the stem top (50, 54), forking 60% of the way, with ends offset (k -
    // 2) * 0.35 * rx across and ry / 2 below the centre, e.g. x = 30 ± 8.4 and 30 ± 16.8 at y = 28
    // for the first dome.
    for (const Dome& d : domes) {
        for (int k = 0; k < 5; ++k) {
            QPointF e = d.c + QPointF((k - 2) * d.rx * 0.35, d.ry * 0.5);
            QPointF fork = lerp(QPointF(50, 54), e, 0.6);
            p.drawLine(QPointF(50, 54), fork);
            p.drawLine(fork, e);
        }
    }
    for (const Dome& d : domes) {
        std::vector<QPointF> fl = clusterPoints(d.c, d.rx, d.ry, d.n, 3.0, rng);
        for (const QPointF& f : fl) {
            // Dome: flowers near the middle sit higher.
            double dx = (f.x() - d.c.x()) / d.rx;
            QPointF at = f - QPointF(0, (1.0 - dx * dx) * d.ry * 0.5);
            // About a fifth of positions become closed pink buds; the draw happens for every
            // position, so it also moves later random values.
            bool bud = rng.next() < 0.2;
            if (bud) {
                p.setPen(QPen(QColor(190, 110, 140), 0.3));
                p.setBrush(QColor(226, 150, 180));
                p.drawEllipse(at, 1.3, 1.3);
            } else {
                // Random rotation in [0, 72) degrees, one fifth of a turn, matching the 5 petals
                // passed.
                drawTinyFlower(p, at, 2.2, 5, QColor(250, 222, 234), QColor(214, 140, 176),
                               rng.range(0, 72));
            }
        }
    }
}

// 20. Ocimum basilicum: bright green glossy ovate leaves, spikes of white whorled flowers.
void drawBasil(QPainter& p, const QSize&) {
    Rng rng(20);
    LeafLook lk = look(QColor(128, 196, 74), QColor(86, 156, 52), QColor(176, 224, 132), 5);
    LeafShape leaf = ovate(40, 25);
    leaf.widest = 0.38;
    leaf.roundness = 0.7;
    leaf.teeth = 6;
    leaf.toothDepth = 0.04;
    const QColor stem(112, 160, 70);
    // Drawn 18 pixels higher so that the leaves reach the thumbnail area.
    p.translate(0, -18);
    drawStem(p, QPointF(80, 142), QPointF(76, 100), QPointF(46, 64), 3.2, 2.2, stem);
    drawStem(p, QPointF(74, 96), QPointF(110, 80), QPointF(120, 50), 2.2, 1.6, stem);
    // Draws the leaf, then in a saved painter state moves to its base, rotates to its angle and
    // clips to its outline so the translucent white stroke stays inside the leaf; restore() drops
    // the transform and clip before the next leaf.
    auto glossyLeaf = [&](QPointF base, double angle, double k) {
        LeafShape s = scaledLeaf(leaf, k);
        // Every basil leaf gets the same slight bend, replacing the bend of the scaled shape.
        s.bend = 0.06;
        drawLeaf(p, base, angle, s, lk);
        p.save();
        p.translate(base);
        p.rotate(angle);
        p.setClipPath(leafOutline(s));
        p.setPen(QPen(QColor(255, 255, 255, 80), 2.0, Qt::SolidLine, Qt::RoundCap));
        // The highlight runs from 30% to 70% of the length, on the negative-y side of the midrib,
        // 0.18 then 0.1 of the width away.
        p.drawLine(QPointF(s.length * 0.3, -s.width * 0.18),
                   QPointF(s.length * 0.7, -s.width * 0.1));
        p.restore();
    };
    glossyLeaf(QPointF(78, 112), 190, 1.1);
    glossyLeaf(QPointF(80, 110), -10, 1.05);
    glossyLeaf(QPointF(64, 84), 160, 1.0);
    glossyLeaf(QPointF(66, 82), 30, 0.95);
    glossyLeaf(QPointF(114, 66), -20, 0.85);
    glossyLeaf(QPointF(112, 68), 150, 0.8);
    glossyLeaf(QPointF(52, 70), 200, 0.7);
    // Spikes with whorls of small white two-lipped flowers.
    auto spike = [&](QPointF base, QPointF top, int whorls) {
        drawStem(p, base, lerp(base, top, 0.5) + QPointF(-2, 0), top, 1.6, 1.0, stem);
        for (int w = 0; w < whorls; ++w) {
            double t = 0.08 + 0.9 * w / double(whorls);
            QPointF at = base + (top - base) * t;
            double s = 1.0 - 0.4 * t;
            // A mirrored pair of small bracts at -20 and 200 degrees under each whorl, with a look
            // that has no vein colour and 0 as its last value.
            for (int side : {-1, 1}) {
                LeafShape bract = ovate(5 * s, 3.4 * s);
                drawLeaf(p, at, side > 0 ? -20 : 200, bract,
                         look(QColor(120, 170, 80), QColor(90, 140, 60), QColor(), 0));
            }
            // Three flowers fan out near -160, -90 and -20 degrees (±10 at random), each a large
            // upper lip, a smaller lower lip 2.8s below it and a purple dot 1.5s from the whorl
            // centre.
            for (int k = 0; k < 3; ++k) {
                double ang = -160 + k * 70 + rng.range(-10, 10);
                QPointF f = polar(at, ang, 6.0 * s);
                p.setPen(QPen(QColor(180, 180, 170), 0.45));
                p.setBrush(QColor(254, 254, 250));
                p.drawEllipse(f, 3.4 * s, 2.5 * s);
                p.drawEllipse(f + QPointF(0, 2.8 * s), 1.6 * s, 1.9 * s);
                p.setBrush(QColor(150, 120, 150));
                p.setPen(Qt::NoPen);
                p.drawEllipse(polar(at, ang, 1.5 * s), 1.0 * s, 1.0 * s);
            }
        }
    };
    // The spikes start at (46, 64) and (120, 50), the ends of the two stems drawn above.
    spike(QPointF(46, 64), QPointF(36, 24), 4);
    spike(QPointF(120, 50), QPointF(126, 30), 3);
}

// 21. Vaccinium myrtillus: blue-black berries with a waxy bloom, small oval leaves.
void drawBilberry(QPainter& p, const QSize&) {
    Rng rng(21);
    LeafLook lk = look(QColor(112, 168, 72), QColor(80, 134, 52), QColor(160, 204, 120), 3);
    LeafShape leaf = ovate(15, 9);
    leaf.widest = 0.45;
    leaf.teeth = 6;
    leaf.toothDepth = 0.08;
    const QColor twig(92, 150, 70);
    // A start, control and end point, passed both to drawStem and to quadPoint so the leaves
    // follow each twig.
    struct Twig {
        QPointF a, c, b;
    };
    const Twig twigs[] = {{{110, 124}, {90, 80}, {30, 40}},
                          {{90, 92}, {70, 60}, {64, 14}},
                          {{120, 124}, {130, 80}, {150, 30}},
                          {{128, 86}, {110, 60}, {96, 40}},
                          {{60, 60}, {40, 70}, {10, 68}}};
    for (const Twig& t : twigs) {
        drawStem(p, t.a, t.c, t.b, 1.8, 1.0, twig);
        // Leaves at s = 0.2, 0.4, ...; side is -1 when int(s * 10) is a multiple of 4 (s = 0.4
        // gives 4) and +1 otherwise (s = 0.2 gives 2), turning the leaf 60 degrees either way from
        // -90, plus ±15 degrees and 0.85 to 1.1 size jitter.
        for (double s = 0.2; s <= 1.0; s += 0.2) {
            QPointF at = quadPoint(t.a, t.c, t.b, s);
            double side = (int(s * 10) % 4 == 0) ? -1 : 1;
            drawLeaf(p, at, -90 + side * 60 + rng.range(-15, 15),
                     scaledLeaf(leaf, rng.range(0.85, 1.1)), lk);
        }
    }
    // Both flags are true here, unlike the elder berries, and a dark extra colour is given.
    BerryLook berry{QColor(28, 30, 66), 0.4, true, true, QColor(16, 16, 36)};
    const QPointF berries[] = {{34, 54}, {46, 34},  {22, 28},  {66, 30},  {80, 62},
                               {54, 70}, {120, 50}, {140, 70}, {100, 96}, {14, 78}};
    // The bound 10 must match the entries in berries; the first six get radius 6.0 and the last
    // four 5.2, each hung on a 0.7 px stalk from 7 px up and 2 px left.
    for (int i = 0; i < 10; ++i) {
        QPointF b = berries[i];
        p.setPen(QPen(twig.darker(110), 0.7));
        p.drawLine(b + QPointF(-2, -7), b);
        drawBerry(p, b, i < 6 ? 6.0 : 5.2, berry);
    }
}

// 22. Aloe vera: rosette of thick grey-green toothed leaves, spike of orange tubular flowers.
void drawAloe(QPainter& p, const QSize&) {
    Rng rng(22);
    // Every leaf is rotated about this one point, which makes the rosette; the flower stalk starts
    // here as well.
    const QPointF root(70, 136);
    // Flower stalk with hanging tubular flowers.
    drawStem(p, root, QPointF(40, 80), QPointF(26, 44), 3.0, 2.0, QColor(140, 150, 110));
    // Ten flowers with t = k / 9 from 0 to 1, bases climbing from the stalk tip (26, 44) to (22,
    // 6) and alternating sides with angle 90 ± (50 - 25t): k = 0 points at 40 degrees, k = 9 at
    // 115; tubes shrink from 15 by 4.4 to 9 by 3.0.
    for (int k = 0; k < 10; ++k) {
        double t = k / 9.0;
        QPointF at(26 - t * 4, 44 - t * 38);
        double side = (k % 2) ? 1 : -1;
        double ang = 90 + side * (50 - t * 25);
        QPointF tip = polar(at, ang, 15 - t * 6);
        // The gradient spans base to tip; tip uses the same length as the tube shape, so the
        // colour ends where the tube does.
        QLinearGradient g(at, tip);
        g.setColorAt(0, QColor(240, 150, 40));
        g.setColorAt(1, QColor(250, 200, 80));
        p.setPen(QPen(QColor(190, 100, 30), 0.4));
        p.setBrush(g);
        LeafShape tube = lanceolate(15 - t * 6, 4.4 - t * 1.4);
        tube.widest = 0.7;
        tube.roundness = 0.4;
        // leafOutline is in leaf coordinates, so the painter is moved and rotated to the flower
        // first and restored before the next one.
        p.save();
        p.translate(at);
        p.rotate(ang);
        p.drawPath(leafOutline(tube));
        p.restore();
        p.setPen(QPen(QColor(210, 220, 150), 0.5));
        p.drawLine(tip, polar(tip, ang, 1.2));
    }
    // Fleshy leaves with pale marginal teeth and white flecks.
    const double angles[9] = {160, 22, -152, -28, -120, -60, -174, -6, -86};
    const double lengths[9] = {56, 52, 84, 80, 104, 98, 64, 62, 86};
    for (int i = 0; i < 9; ++i) {
        LeafShape s = lanceolate(lengths[i], 24);
        s.widest = 0.18;
        s.roundness = 1.1;
        // Leaves aimed past -90 degrees (-120, -152, -174) bend one way and the rest, including
        // 160, bend the other.
        s.bend = (angles[i] < -90 ? -0.06 : 0.06);
        LeafLook lk = look(QColor(150, 178, 140), QColor(112, 142, 108), QColor(), 0);
        lk.outline = 0.6;
        drawLeaf(p, root, angles[i], s, lk);
        // Teeth and flecks are drawn in the leaf's own frame, x along the leaf from root and y
        // across it.
        p.save();
        p.translate(root);
        p.rotate(angles[i]);
        // Positions t = 0.2, 0.27, ... 0.9 (11 steps); each gets a tooth on both margins and one
        // fleck.
        for (double t = 0.2; t < 0.92; t += 0.07) {
            for (double side : {-1.0, 1.0}) {
                // Margin point: the midrib offset bend * length * t² plus or minus
                // leafHalfWidth(s, t); the fleck below uses the midrib term alone.
                double y = s.bend * s.length * t * t + side * leafHalfWidth(s, t);
                QPointF e(s.length * t, y);
                // The tooth is a small triangle, 2.8 px wide along the margin, with its point 2 px
                // outward on the side chosen by side.
                QPainterPath tooth(e + QPointF(-1.4, 0));
                tooth.lineTo(e + QPointF(1.2, side * 2.0));
                tooth.lineTo(e + QPointF(1.4, 0));
                tooth.closeSubpath();
                p.setPen(QPen(QColor(150, 130, 90), 0.3));
                p.setBrush(QColor(236, 226, 190));
                p.drawPath(tooth);
            }
            double y = s.bend * s.length * t * t;
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(226, 234, 214, 170));
            p.drawEllipse(QPointF(s.length * t + 2, y + rng.range(-3, 3)), 1.4, 0.7);
        }
        p.restore();
    }
}

// 23. Paeonia: large many-petalled red flower, a bud and divided leaves.
void drawPeony(QPainter& p, const QSize&) {
    Rng rng(23);
    LeafLook lk = look(QColor(90, 140, 70), QColor(60, 108, 52), QColor(140, 180, 110), 3);
    drawStem(p, QPointF(110, 132), QPointF(80, 90), QPointF(46, 50), 3.0, 2.4,
             QColor(120, 130, 70));
    drawStem(p, QPointF(88, 90), QPointF(110, 60), QPointF(120, 28), 1.8, 1.4,
             QColor(120, 130, 70));
    LeafShape seg = lanceolate(34, 11);
    seg.widest = 0.45;
    // Biternate leaves: three stalked groups of three lanceolate segments.
    auto biternate = [&](QPointF base, double angle, double k) {
        for (int g = -1; g <= 1; ++g) {
            double ga = angle + g * 50;
            QPointF hub = polar(base, ga, 14 * k);
            p.setPen(QPen(lk.dark, 1.0));
            p.drawLine(base, hub);
            for (int s = -1; s <= 1; ++s) {
                drawLeaf(p, hub, ga + s * 32, scaledLeaf(seg, k * (s == 0 ? 1.0 : 0.85)), lk);
            }
        }
    };
    biternate(QPointF(96, 110), 40, 1.0);
    biternate(QPointF(74, 80), 150, 0.9);
    biternate(QPointF(100, 70), -10, 0.8);
    // Bud.
    QRadialGradient bg(QPointF(118, 22), 8);
    bg.setColorAt(0, QColor(240, 80, 110));
    bg.setColorAt(1, QColor(160, 20, 50));
    p.setPen(QPen(QColor(120, 20, 40), 0.5));
    p.setBrush(bg);
    p.drawEllipse(QPointF(120, 20), 7, 8);
    // Two sepals under the bud at (120, 30), just past the branch end at (120, 28).
    drawLeaf(p, QPointF(120, 30), -120, ovate(12, 8), lk);
    drawLeaf(p, QPointF(120, 30), -60, ovate(11, 7), lk);
    // The flower: rings of broad, slightly ruffled petals.
    const QPointF c(44, 40);
    FlowerLook fl;
    fl.petal = QColor(236, 70, 104);
    fl.petalBase = QColor(150, 10, 44);
    fl.edge = QColor(140, 20, 50);
    fl.centerRadius = 0;
    fl.petalVeins = 3;
    fl.veinColor = QColor(140, 10, 40, 90);
    LeafShape petal = roundPetal(34);
    petal.width = 30;
    petal.teeth = 3;
    petal.toothDepth = 0.06;
    // Rings are painted largest first: 8 petals at full size, 7 at 0.72, 6 at 0.48, then stamens,
    // then 4 at 0.24; each layer covers the one before, and inner layers are lifted 2 to 3 px and
    // lightened via fl.petal.
    drawRadialFlower(p, c, 8, petal, 10, 0.8, fl);
    fl.petal = QColor(246, 96, 126);
    drawRadialFlower(p, c, 7, scaledLeaf(petal, 0.72), 35, 0.8, fl);
    fl.petal = QColor(250, 120, 146);
    drawRadialFlower(p, c + QPointF(0, -2), 6, scaledLeaf(petal, 0.48), 5, 0.8, fl);
    drawStamens(p, c + QPointF(0, -2), 7, 40, QColor(250, 220, 120), QColor(250, 196, 30), 0.9, rng,
                0.8);
    fl.petal = QColor(240, 100, 130);
    drawRadialFlower(p, c + QPointF(0, -3), 4, scaledLeaf(petal, 0.24), 45, 0.8, fl);
}

// 24. Matricaria chamomilla: white rays around a yellow conical disc, thread-like leaves.
void drawChamomile(QPainter& p, const QSize&) {
    Rng rng(24);
    // No vein colour and 0 as the last value; the outline is thinned to 0.3 for the fine segments.
    LeafLook lk = look(QColor(110, 160, 76), QColor(84, 132, 58), QColor(), 0);
    lk.outline = 0.3;
    const QColor stem(110, 150, 76);
    drawStem(p, QPointF(60, 162), QPointF(56, 100), QPointF(32, 42), 2.0, 1.4, stem);
    drawStem(p, QPointF(54, 96), QPointF(80, 70), QPointF(84, 30), 1.4, 1.0, stem);
    drawStem(p, QPointF(56, 120), QPointF(96, 100), QPointF(96, 74), 1.2, 0.9, stem);
    drawStem(p, QPointF(52, 80), QPointF(30, 80), QPointF(16, 70), 1.0, 0.8, stem);
    DividedLeaf leaf;
    leaf.length = 32;
    leaf.levels = 2;
    leaf.pairs = 4;
    leaf.spread = 40;
    leaf.pinnaRatio = 0.5;
    leaf.segment = lanceolate(7, 1.0);
    leaf.rachisColor = stem;
    // Three 32 px leaves on the main stem, then a 24 px leaf on the first branch; only length
    // changes between them.
    drawDivided(p, QPointF(58, 140), 200, leaf, lk);
    drawDivided(p, QPointF(58, 130), -20, leaf, lk);
    drawDivided(p, QPointF(54, 100), 170, leaf, lk);
    leaf.length = 24;
    drawDivided(p, QPointF(70, 80), -30, leaf, lk);
    CompositeLook head{QColor(255, 255, 252), QColor(214, 218, 200), QColor(252, 214, 40),
                       QColor(214, 160, 20)};
    // Each head sits a few pixels above a stem end, e.g. (32, 36) over (32, 42); size arguments
    // shrink from the first head to the last.
    drawComposite(p, QPointF(32, 36), 17, 17, 3.8, 5.0, 0.8, head, rng, 1, 0.25, 3.0);
    drawComposite(p, QPointF(84, 26), 15, 14, 3.4, 4.2, 0.7, head, rng, 1, 0.35, 3.0);
    drawComposite(p, QPointF(96, 70), 13, 11, 3.0, 3.6, 0.5, head, rng, 1, 0.6, 2.5);
    drawComposite(p, QPointF(16, 68), 12, 10, 2.8, 3.4, 0.6, head, rng, 1, 0.8, 3.0);
}

// 25. Hypericum perforatum: yellow five-petalled flowers with many stamens, small opposite leaves.
void drawStJohnsWort(QPainter& p, const QSize&) {
    Rng rng(25);
    LeafLook lk = look(QColor(112, 160, 74), QColor(80, 128, 54), QColor(156, 196, 118), 2);
    LeafShape leaf = ovate(18, 7);
    leaf.widest = 0.45;
    leaf.roundness = 0.8;
    const QColor stem(120, 130, 70);
    // The main stem ends at (60, 56), where two flowering branches split off; a fourth stem leaves
    // from (84, 78).
    drawStem(p, QPointF(110, 122), QPointF(96, 90), QPointF(60, 56), 2.4, 1.6, stem);
    drawStem(p, QPointF(60, 56), QPointF(40, 44), QPointF(28, 26), 1.2, 0.9, stem);
    drawStem(p, QPointF(60, 56), QPointF(70, 36), QPointF(74, 18), 1.2, 0.9, stem);
    drawStem(p, QPointF(84, 78), QPointF(120, 60), QPointF(130, 30), 1.4, 1.0, stem);
    // Opposite leaf pairs at t = 0.15, 0.4 and 0.65 along the main stem, their angles tilting with
    // t, e.g. 167 and 5.5 degrees at t = 0.15.
    for (double t = 0.15; t < 0.9; t += 0.25) {
        QPointF at = quadPoint(QPointF(110, 122), QPointF(96, 90), QPointF(60, 56), t);
        drawLeaf(p, at, 170 - t * 20, leaf, lk);
        drawLeaf(p, at, 10 - t * 30, leaf, lk);
    }
    drawLeaf(p, QPointF(50, 50), 140, scaledLeaf(leaf, 0.8), lk);
    drawLeaf(p, QPointF(66, 42), -10, scaledLeaf(leaf, 0.8), lk);
    drawLeaf(p, QPointF(124, 48), -150, scaledLeaf(leaf, 0.8), lk);
    drawLeaf(p, QPointF(126, 46), 20, scaledLeaf(leaf, 0.8), lk);
    FlowerLook fl;
    fl.petal = QColor(252, 214, 30);
    fl.petalBase = QColor(244, 180, 10);
    fl.edge = QColor(200, 150, 10);
    fl.center = QColor(230, 170, 20);
    fl.centerRadius = 1.5;
    LeafShape petal = lanceolate(14, 7.5);
    petal.widest = 0.6;
    petal.roundness = 0.6;
    petal.bend = 0.12;
    // Each flower: five petals from a random start angle in [0, 72), five dark dots each at a
    // random angle within its own 72-degree sector at radius 10k, then stamens on top.
    auto flower = [&](QPointF c, double k) {
        drawRadialFlower(p, c, 5, scaledLeaf(petal, k), rng.range(0, 72), 0.95, fl);
        // Black dots along the petal margins.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(40, 30, 20));
        for (int i = 0; i < 5; ++i) {
            double a = i * 72 + rng.range(0, 72);
            p.drawEllipse(polar(c, a, 10 * k), 0.55, 0.55);
        }
        drawStamens(p, c, 8 * k, 40, QColor(250, 214, 60), QColor(214, 130, 20), 0.5, rng);
    };
    flower(QPointF(26, 24), 1.1);
    flower(QPointF(74, 18), 1.0);
    flower(QPointF(50, 46), 0.95);
    flower(QPointF(130, 28), 1.0);
    flower(QPointF(98, 44), 0.8);
    // Buds with dark glands.
    const QPointF buds[3] = {{12, 40}, {92, 30}, {146, 44}};
    for (const QPointF& b : buds) {
        p.setPen(QPen(QColor(180, 120, 20), 0.4));
        p.setBrush(QColor(240, 190, 40));
        p.drawEllipse(b, 2.4, 3.4);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(60, 30, 20));
        p.drawEllipse(b + QPointF(0.8, -1), 0.45, 0.45);
        p.drawEllipse(b + QPointF(-0.8, 0.8), 0.45, 0.45);
    }
}

// 26. Mentha x piperita: conical spike of lilac flowers, toothed opposite leaves, purplish stem.
void drawPeppermint(QPainter& p, const QSize&) {
    Rng rng(26);
    LeafLook lk = look(QColor(86, 140, 70), QColor(58, 104, 52), QColor(136, 176, 110), 5);
    LeafShape leaf = lanceolate(34, 15);
    leaf.widest = 0.4;
    leaf.roundness = 0.8;
    leaf.teeth = 9;
    leaf.toothDepth = 0.12;
    const QColor stem(120, 80, 100);
    drawStem(p, QPointF(48, 162), QPointF(48, 110), QPointF(44, 50), 2.6, 2.0, stem);
    // Four leaf pairs at nodes y = 150, 124, 98 and 72 with x moving from 47 to 44; each pair is
    // 0.1 smaller (1.0 down to 0.7) and its two angles close in by 6 degrees per node.
    for (int i = 0; i < 4; ++i) {
        QPointF node(47 - i, 150 - i * 26);
        double k = 1.0 - i * 0.1;
        drawLeaf(p, node, 200 - i * 6, scaledLeaf(leaf, k), lk);
        drawLeaf(p, node, -20 + i * 6, scaledLeaf(leaf, k), lk);
    }
    // Dense conical spike built from whorls of tiny lilac flowers.
    for (int w = 0; w < 9; ++w) {
        double t = w / 8.0;
        double y = 48 - t * 42;
        double rx = 12 - t * 8;
        std::vector<QPointF> fl = clusterPoints(QPointF(44, y), rx, 4.0, 12, 2.2, rng);
        for (const QPointF& f : fl) {
            // A dark calyx 1.2 px below each flower, drawn first so the corolla covers its top.
            p.setPen(QPen(QColor(120, 70, 120), 0.3));
            p.setBrush(QColor(110, 60, 90));
            p.drawEllipse(f + QPointF(0, 1.2), 0.9, 1.2);
            drawTinyFlower(p, f, 2.0, 4, QColor(206, 160, 222), QColor(150, 90, 170),
                           rng.range(0, 90));
        }
    }
}

// 27. Thymus: woody creeping stems, tiny leaves, rounded heads of pink-purple flowers.
void drawThyme(QPainter& p, const QSize&) {
    Rng rng(27);
    LeafLook lk = look(QColor(110, 146, 84), QColor(80, 112, 62), QColor(), 0);
    lk.outline = 0.35;
    LeafShape leaf = ovate(6, 3.2);
    const QColor wood(130, 96, 80);
    // The creeping stem crosses the full width from x = 0 to 160 near y = 116; every shoot below
    // starts on it.
    drawStem(p, QPointF(0, 116), QPointF(80, 112), QPointF(160, 118), 2.4, 2.0, wood);
    struct Shoot {
        QPointF a, c, b;
    };
    const Shoot shoots[] = {{{20, 116}, {24, 70}, {24, 30}},    {{50, 114}, {54, 70}, {62, 24}},
                            {{86, 114}, {88, 80}, {92, 40}},    {{120, 116}, {116, 80}, {122, 50}},
                            {{140, 117}, {150, 90}, {148, 64}}, {{10, 116}, {4, 90}, {8, 70}},
                            {{70, 114}, {76, 90}, {74, 66}}};
    // Shoots are drawn one at a time, stem, leaves and then head, so a later shoot can cover an
    // earlier shoot's head.
    for (const Shoot& s : shoots) {
        drawStem(p, s.a, s.c, s.b, 1.3, 0.8, wood);
        // Leaf pairs from t = 0.1 in 0.1 steps, stopping short of the head at the shoot's end;
        // each leaf points near 200 or -20 degrees, ±15.
        for (double t = 0.1; t < 0.9; t += 0.1) {
            QPointF at = quadPoint(s.a, s.c, s.b, t);
            drawLeaf(p, at, 200 + rng.range(-15, 15), leaf, lk);
            drawLeaf(p, at, -20 + rng.range(-15, 15), leaf, lk);
        }
        // Rounded head of tiny two-lipped flowers.
        std::vector<QPointF> fl = clusterPoints(s.b, 8, 7, 16, 2.6, rng);
        for (const QPointF& f : fl) {
            p.setPen(QPen(QColor(110, 60, 80), 0.3));
            p.setBrush(QColor(120, 70, 90));
            p.drawEllipse(f + QPointF(0, 1.6), 1.0, 1.4);
            drawTinyFlower(p, f, 2.2, 4, QColor(222, 140, 196), QColor(170, 70, 140),
                           rng.range(0, 90));
        }
    }
}

// 28. Tilia: heart-shaped toothed leaf, pale yellow flowers hanging from a tongue-like bract.
void drawLinden(QPainter& p, const QSize&) {
    Rng rng(28);
    LeafLook lk = look(QColor(104, 156, 70), QColor(72, 122, 50), QColor(156, 196, 118), 5);
    LeafShape heart = ovate(56, 50);
    heart.widest = 0.34;
    heart.roundness = 0.55;
    heart.cordate = 0.6;
    heart.teeth = 16;
    heart.toothDepth = 0.05;
    const QColor twig(120, 96, 70);
    // The twig runs along the top edge from right to left; the leaves and bracts hang from it.
    drawStem(p, QPointF(160, 10), QPointF(110, 2), QPointF(40, 4), 2.8, 2.0, twig);
    p.setPen(QPen(twig, 1.0));
    // A petiole from the twig down to (76, 16), where the large leaf hangs at 72 degrees.
    p.drawLine(QPointF(78, 5), QPointF(76, 16));
    drawLeaf(p, QPointF(76, 16), 72, heart, lk);
    drawLeaf(p, QPointF(134, 6), 60, scaledLeaf(heart, 0.9), lk);
    // Bract: long pale wing, the flower stalk grows from its middle.
    LeafShape bract = lanceolate(60, 12);
    bract.widest = 0.55;
    bract.roundness = 0.6;
    LeafLook bk = look(QColor(212, 222, 150), QColor(190, 204, 130), QColor(170, 186, 110), 0);
    drawLeaf(p, QPointF(46, 4), 112, bract, bk);
    // The flower stalk leaves the bract 26 px along its 60 px length, on the bract's 112-degree
    // line, and runs to a hub 6 px left and 24 px lower.
    QPointF fork = polar(QPointF(46, 4), 112, 26);
    QPointF hub = fork + QPointF(-6, 24);
    p.setPen(QPen(QColor(170, 180, 110), 0.9));
    p.drawLine(fork, hub);
    FlowerLook fl;
    fl.petal = QColor(252, 244, 178);
    fl.petalBase = QColor(232, 220, 120);
    fl.edge = QColor(200, 190, 110);
    fl.center = QColor(200, 190, 90);
    fl.centerRadius = 1.0;
    // Seven positions spread 15 by 11 px around a point 14 px below the hub.
    std::vector<QPointF> pts = clusterPoints(hub + QPointF(0, 14), 15, 11, 7, 10, rng);
    // All pedicels are drawn before any flower, so each flower lies over every stalk, not only its
    // own.
    for (const QPointF& f : pts) {
        p.setPen(QPen(QColor(170, 180, 110), 0.6));
        p.drawLine(hub, f);
    }
    for (const QPointF& f : pts) {
        LeafShape petal = lanceolate(6.2, 3.8);
        petal.roundness = 0.6;
        // Five small rounded petals from a random start angle, then stamens painted over them.
        drawRadialFlower(p, f, 5, petal, rng.range(0, 72), 0.9, fl);
        drawStamens(p, f, 4.2, 22, QColor(240, 230, 150), QColor(220, 190, 60), 0.45, rng);
    }
    // Small round nutlets from last year.
    BerryLook nut{QColor(170, 150, 100), 0.3, false, false};
    drawLeaf(p, QPointF(128, 70), 100, bract, bk);
    QPointF hub2 = polar(QPointF(128, 70), 100, 24) + QPointF(6, 14);
    p.setPen(QPen(QColor(150, 150, 100), 0.8));
    p.drawLine(polar(QPointF(128, 70), 100, 24), hub2);
    for (int k = 0; k < 4; ++k) {
        QPointF n = hub2 + QPointF(-8 + k * 5.5, 8 + (k % 2) * 4);
        p.drawLine(hub2, n);
        drawBerry(p, n, 3.0, nut);
    }
}
