// The catalogue of plant pictures: size (from picture_sizes.h), target file size and drawing
// function.
#pragma once

#include <QPainter>
#include <QSize>

#include <vector>

// One catalogue entry holding the picture's number and pixel size, the file size it aims for, a
// display name and the function that paints it.
struct PlantPicture {
    int number;
    int width;
    int height;
    // Target size in bytes for the written picture file.
    int targetBytes;
    const char* name;
    // A plain function pointer, so an entry can point straight at one of the draw functions
    // declared below; the functions for plants 15-28 ignore the size argument and paint at fixed
    // coordinates.
    void (*draw)(QPainter& p, const QSize& size);
};

// Returns a const reference, so callers share one vector instead of copying it and cannot change
// entries through it.
const std::vector<PlantPicture>& plantPictures();

// One drawing function per plant.
void drawBlackHawthorn(QPainter& p, const QSize& size);
void drawRedClover(QPainter& p, const QSize& size);
void drawCommonHawthorn(QPainter& p, const QSize& size);
void drawSpeedwell(QPainter& p, const QSize& size);
void drawHartsTongue(QPainter& p, const QSize& size);
void drawVervain(QPainter& p, const QSize& size);
void drawTansy(QPainter& p, const QSize& size);
void drawMonkshood(QPainter& p, const QSize& size);
void drawDandelion(QPainter& p, const QSize& size);
void drawRestharrow(QPainter& p, const QSize& size);
void drawMarshMallow(QPainter& p, const QSize& size);
void drawWormwood(QPainter& p, const QSize& size);
void drawMarigold(QPainter& p, const QSize& size);
void drawHemlock(QPainter& p, const QSize& size);
// drawElder through drawLinden are defined in plants_more.cpp, one per catalogue number 15 to 28,
// in this order.
void drawElder(QPainter& p, const QSize& size);
void drawDwarfElder(QPainter& p, const QSize& size);
void drawIvy(QPainter& p, const QSize& size);
void drawCoriander(QPainter& p, const QSize& size);
void drawValerian(QPainter& p, const QSize& size);
void drawBasil(QPainter& p, const QSize& size);
void drawBilberry(QPainter& p, const QSize& size);
void drawAloe(QPainter& p, const QSize& size);
void drawPeony(QPainter& p, const QSize& size);
void drawChamomile(QPainter& p, const QSize& size);
void drawStJohnsWort(QPainter& p, const QSize& size);
void drawPeppermint(QPainter& p, const QSize& size);
void drawThyme(QPainter& p, const QSize& size);
void drawLinden(QPainter& p, const QSize& size);
