// The worked examples of the three calculators, shared by the tests of the
// pure calculations and the tests through the widgets. Sentences are as the
// calculation returns them; a label shows the carriage return as a new line.
#pragma once

struct FilmExample {
    const char *name;
    bool wet;
    const char *thickness, *solids, *sentence;
};

inline constexpr FilmExample kFilmExamples[] = {
    {"dry", false, "100", "50", "涂层干膜厚度为： 50 μm"},
    {"dry fraction", false, "150", "47.5", "涂层干膜厚度为： 71.25 μm"},
    {"dry negative", false, "-100", "50", "涂层干膜厚度为：-50 μm"},
    {"dry zero solids", false, "100", "0", "涂层干膜厚度为： 0 μm"},
    {"wet", true, "40", "50", "涂层湿膜厚度为：80.00 μm；  涂料的理论用量为：0.08L/m2"},
    {"wet rounded", true, "125", "60", "涂层湿膜厚度为：208.33 μm；  涂料的理论用量为：0.21L/m2"},
    {"wet two decimals", true, "100", "50",
     "涂层湿膜厚度为：200.00 μm；  涂料的理论用量为：0.20L/m2"},
    {"wet grouped", true, "250", "20", "涂层湿膜厚度为：1,250.00 μm；  涂料的理论用量为：1.25L/m2"},
};

struct PaintExample {
    const char *name;
    const char *values[6];  // area, package, dry film, solids, loss factor, unit price
    const char *sentence;
};

inline constexpr PaintExample kPaintExamples[] = {
    {"no price",
     {"100", "20", "100", "50", "", ""},
     "涂装面积为 100 平方米时所需涂料实际用量大约为 20.00 L；大约为 1 桶。"},
    {"price not a number",
     {"100", "20", "100", "50", "", "35元"},
     "涂装面积为 100 平方米时所需涂料实际用量大约为 20.00 L；大约为 1 桶。"},
    {"price",
     {"150", "18", "80", "60", "1.2", "35"},
     "涂装面积为 150 平方米时所需涂料实际用量大约为 24.00 L；大约为 1 桶；\r每平米所需涂料的单价为 "
     "5.60元/m2。"},
    {"just below halves",
     {"100", "20", "100", "40", "1.15", "28"},
     "涂装面积为 100 平方米时所需涂料实际用量大约为 28.75 L；大约为 1 桶；\r每平米所需涂料的单价为 "
     "8.05元/m2。"},
    {"drums rounded",
     {"250", "18", "120", "55", "1.3", "42.5"},
     "涂装面积为 250 平方米时所需涂料实际用量大约为 70.91 L；大约为 4 桶；\r每平米所需涂料的单价为 "
     "12.05元/m2。"},
    {"loss factor with unit",
     {"100", "20", "100", "50", "1.2倍", ""},
     "涂装面积为 100 平方米时所需涂料实际用量大约为 24.00 L；大约为 1 桶。"},
    {"loss factor zero as typed",
     {"100", "20", "100", "50", "0", ""},
     "涂装面积为 100 平方米时所需涂料实际用量大约为 0.00 L；大约为 0 桶。"},
    {"area as number",
     {"100.50", "20", "100", "50", "", ""},
     "涂装面积为 100.5 平方米时所需涂料实际用量大约为 20.10 L；大约为 1 桶。"},
    {"grouped quantity",
     {"5000", "20", "200", "50", "", ""},
     "涂装面积为 5000 平方米时所需涂料实际用量大约为 2,000.00 L；大约为 100 桶。"},
    {"negative area",
     {"-100", "20", "100", "50", "", ""},
     "涂装面积为-100 平方米时所需涂料实际用量大约为 -20.00 L；大约为 -1 桶。"},
    {"zero area",
     {"0", "20", "100", "50", "", ""},
     "涂装面积为 0 平方米时所需涂料实际用量大约为 0.00 L；大约为 0 桶。"},
};

struct AirExample {
    const char *name, *dry, *wet, *humidity, *dewPoint;
};

inline constexpr AirExample kAirExamples[] = {
    {"ordinary", "20", "15", " 55 %", "11.0 ℃"},
    {"zero in row 1", "0", "0", " 100 %", "0.0 ℃"},
    {"5 in row 1", "5", "4", " 83 %", "2.5 ℃"},
    {"just above 5", "5.0001", "4", " 87 %", "2.8 ℃"},
    {"50 in row 10", "50", "40", " 57 %", "39.0 ℃"},
    {"floored, not rounded", "20", "15.5", " 59 %", "11.9 ℃"},
    {"humidity exactly 0", "10", "2", " 0 %", "-7.6 ℃"},
    {"10 × a formed first", "45", "35", " 53 %", "34.0 ℃"},
    {"times the depression second", "45", "30", " 30 %", "28.5 ℃"},
    // Inputs whose results a fused multiply-subtract would change: the
    // humidity floors one lower, or the dew point rounds the other way.
    {"unfused humidity, row 1", "4.4", "2.4", " 67 %", "-0.6 ℃"},
    {"unfused humidity, row 2", "5.7", "0.1", " 30 %", "-6.6 ℃"},
    {"unfused humidity, row 3", "10.0", "2.8", " 10 %", "-5.8 ℃"},
    {"unfused humidity, row 5", "20.2", "10.2", " 21 %", "5.2 ℃"},
    {"unfused humidity, row 6", "25", "15", " 21 %", "10.0 ℃"},
    {"unfused humidity, row 8", "35.1", "15.5", " 2 %", "7.7 ℃"},
    {"unfused dew point, row 1", "1.0", "0.3", " 88 %", "-0.7 ℃"},
    {"unfused dew point, row 9", "40.3", "21.8", " 14 %", "20.0 ℃"},
    {"unfused dew point, row 10", "45.3", "26.8", " 20 %", "25.0 ℃"},
    // Inputs whose results the x87's double rounding (80-bit registers, then
    // stored as doubles) would change: the humidity floors one lower.
    {"rounded once, row 3", "11.0", "3.5", " 19 %", "-2.5 ℃"},
    {"rounded once, row 2", "5.4", "0.2", " 35 %", "-6.0 ℃"},
};
