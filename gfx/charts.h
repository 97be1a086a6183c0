#pragma once
// Four small chart widgets that pages own and draw in their passes: barGraph, signed bars with a
// scale that halves until the largest bar fits; lineGraph, a line over a grid with labelled axes;
// pieChart, a tilted three-dimensional pie of chartElement slices; and progressBar, the download
// and upload progress with its percentage.
//
// Layout coordinates: x from the page area's left edge, y from the window top (H the window
// height), except pieChart::draw, which takes window coordinates. The graphs own their data: an
// rfc_liste chain whose first number is the key (or x value) and second the value.
#include <cstdint>
#include <string>
#include <vector>

#include "model/qvBaseObject.h"

class rfc_liste;

// ---- Bar graph -----------------------------------------------------------------------------

class barGraph {
public:
    barGraph();
    ~barGraph();
    barGraph(const barGraph&) = delete;
    barGraph& operator=(const barGraph&) = delete;

    void setBounds(int x, int y, int width, int height);
    void addValue(int key, int value);
    // Sorts by key first when asked; then halves the scale (10, 5, 2, 1 pixels per unit) until
    // the largest bar fits in half the height. Also decides how many of the first values make
    // way, so that the last ones stand within the width.
    void fitScale(bool sort);
    // Passes: lines the zero line, gradients the bars (green up, red down, a thin yellow mark
    // for 0), 25 pixels apart from x + 10: as many of the last values as the width holds.
    void draw(int pass, int windowHeight) const;

    void hideZeroMarkers() { zeroMarkers = false; }
    int getScale() const { return scale; }
    // Values left out at the front; set by fitScale.
    int getHiddenCount() const { return hiddenCount; }
    int64_t getLargestValue() const { return largestValue; }
    const rfc_liste* getValues() const { return values; }

private:
    int x = 0, y = 0;
    int halfHeight = 0;
    int width = 0, height = 0;
    int64_t largestValue = 0;
    int scale = 10;
    int hiddenCount = 0;
    rfc_liste* values = nullptr;
    rfc_liste* lastValue = nullptr;
    bool zeroMarkers = true;
};

// ---- Line graph ----------------------------------------------------------------------------

class lineGraph {
public:
    lineGraph();
    ~lineGraph();
    lineGraph(const lineGraph&) = delete;
    lineGraph& operator=(const lineGraph&) = delete;

    void setBounds(int x, int y, int width, int height);
    void setSpacing(int columnSpacing, int rowSpacing);
    // No labels and no margins.
    void hideAxisLabels();
    // y values are 64-bit: a balance in thousands shown in whole units passes the int32 range.
    void addPoint(int xValue, int64_t yValue);
    // Counts the row and column lines and widens the ranges (which start at 0) to every point;
    // with sort, orders the points by x value.
    void prepare(bool sort);

    // The columns after the last point go on counting from its x value, one a column, up to
    // last (the balance history: the season's remaining weeks); without it they have no label.
    void continueColumnsTo(int last);
    // The x value of the n-th point, or the count continued beyond the points (the label of
    // column line n); 0 when the column has none.
    int getColumnValue(int n) const;
    bool hasColumnLabel(int n) const;
    int getColumnX(int n) const;
    // The value labelled at row line n (0 the bottom line): multiples of one even step (1, 2, 2.5
    // or 5 times a power of ten) from the multiple at or below the lowest value, so that every
    // row line stands for the same amount and zero falls on a line.
    int64_t getRowValue(int n) const;
    // Offset below the window top at which the value lies; 0 for a value outside every row.
    int valueToY(int64_t v) const;
    int getRowCount() const { return rowCount; }
    int getColumnCount() const { return columnCount; }

    // Passes: lines the grid, text the labels (font 8), overlayLines the line through the points,
    // which stand at successive column lines whatever their x values.
    void draw(int pass, int windowHeight) const;

private:
    int x = 0, y = 0, width = 0, height = 0;
    int columnSpacing = 20, rowSpacing = 16;
    int xMinimum = 0, xMaximum = 0;
    int64_t yMinimum = 0, yMaximum = 0;
    int rowCount = 0, columnCount = 0;
    int64_t rowStep = 1, rowBase = 0;   // worked out by prepare
    int pointCount = 0, lastX = 0;
    bool continued = false;
    int lastColumnValue = 0;
    int leftMargin = 62, rightMargin = 2;
    bool labels = true;
    rfc_liste* points = nullptr;
    rfc_liste* lastPoint = nullptr;
    // Offsets below the window top of the points, worked out once per change of the points.
    mutable std::vector<int> pointOffsets;
    mutable bool offsetsValid = false;
};

// ---- Pie chart -----------------------------------------------------------------------------

// One slice: its angle in whole degrees, its height (the thickness it gets relative to the
// tallest slice) and its colour (0-255).
class chartElement : public qvBaseObject {
public:
    chartElement();
    ~chartElement() override;

    int angle = 0;
    int height = 0;
    int red = 0, green = 0, blue = 0;
};

class pieChart {
public:
    pieChart();
    ~pieChart();
    pieChart(const pieChart&) = delete;
    pieChart& operator=(const pieChart&) = delete;

    // Nothing for 0 percent.
    void addSlice(int percent, int red, int green, int blue);
    // Window coordinates of the centre; pages draw it in pass gradients.
    void draw(int x, int y, int radius, int thickness) const;
    const chartElement* getSlices() const { return slices; }

    // The steps of draw, in the tilted model space of the pie.
    void drawSlices(int radius, int thickness) const;
    void drawSlice(int radius, int thickness, int start, int end, float sliceThickness,
                   const chartElement& slice) const;
    void drawFan(int radius, int points, float a0, float step, float h, const chartElement& slice) const;
    void drawWall(int radius, int points, float a0, float step, float h0, float h1) const;
    void drawCutFace(int radius, float a, float h0, float h1) const;

    int sliceHeight = 100;

private:
    chartElement* slices = nullptr;
};

// ---- Progress bar --------------------------------------------------------------------------

class progressBar {
public:
    progressBar(int x, int y, int width);
    ~progressBar();

    // y -9999 keeps y.
    void setPosition(int x, int y);
    // Counts n more steps; the bar never shrinks.
    void advance(int n);
    // Sets the count; the highest count reached stays.
    void setCount(int n) { count = n; }
    int getProgress() const { return highest; }
    int getX() const { return x; }
    int getWidth() const { return width; }
    int getPercent() const { return percent; }
    float getFilled() const { return filled; }

    // Passes: sprites the bar from sheet 5, colourText " 40 % complete " centred in it (font 3),
    // dark: the empty bar is light grey and the filled one a light green.
    void draw(int pass, int windowHeight, int unused) const;

    int total = 0;  // steps for 100 %, set by the owner

private:
    int x, y, width;
    float filled = 0.0f;
    int highest = 0;
    int count = 0;
    int percent = 0;
    std::string percentText = " 0 % complete ";  // made when the percentage changes
};
