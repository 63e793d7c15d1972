// Loading a catalogue of 600 geostationary objects, the size of today's GP
// data for the group `geo`, in each format the source publishes, and the
// same satellites as a plain list. Each load must stay well under 10 ms.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "allocation_counter.h"
#include "catalogue/load_catalogue.h"
#include "catalogue/tle.h"
#include "chart/catalogue_chart.h"
#include "chart/print_chart.h"
#include "fakes/bench_devices.h"
#include "fakes/memory_screen.h"
#include "fakes/recording_speaker.h"
#include "pointing/angle_conversion.h"
#include "pointing/pointing_constants.h"
#include "satellites/file_chart_catalogue.h"
#include "textio/text_device.h"

namespace aimchart {
namespace {

constexpr int Objects = 600;
constexpr double Now = 1797724800;  // 2026-12-20T00:00:00Z

struct Object {
  std::string name;
  int number = 0;
  double inclination = 0, node = 0, eccentricity = 0, perigee = 0, anomaly = 0, motion = 0;
  double dayOfYear = 0;
};

Object object(int i) {
  Object o;
  o.name = "GEO SAT " + std::to_string(i);
  o.number = 20000 + i * 53;
  o.inclination = 0.01 + (i % 90) * 0.05;
  o.node = (i * 37) % 360 + 0.1234;
  o.eccentricity = 0.0001 + (i % 40) * 0.00001;
  o.perigee = (i * 91) % 360 + 0.5678;
  o.anomaly = (i * 13) % 360 + 0.4321;
  o.motion = 1.0027 + (i % 7) * 0.00001;
  o.dayOfYear = 350 + (i % 4) * 0.25 + 0.0123;
  return o;
}

std::string tle() {
  std::string text;
  char line[80];
  for (int i = 0; i < Objects; ++i) {
    const Object o = object(i);
    text += o.name + "\r\n";
    std::snprintf(line, sizeof line,
                  "1 %05dU 10001A   26%012.8f -.00000280  00000+0  00000+0 0  999", o.number,
                  o.dayOfYear);
    text += line + std::to_string(catalogue::tleChecksum(line)) + "\r\n";
    std::snprintf(line, sizeof line, "2 %05d %8.4f %8.4f %07d %8.4f %8.4f %11.8f%5d", o.number,
                  o.inclination, o.node, static_cast<int>(o.eccentricity * 1e7 + 0.5), o.perigee,
                  o.anomaly, o.motion, 1234);
    text += line + std::to_string(catalogue::tleChecksum(line)) + "\r\n";
  }
  return text;
}

std::string epoch(const Object& o) {
  const double seconds = (o.dayOfYear - 350) * 86400;
  char text[40];
  std::snprintf(text, sizeof text, "2026-12-16T%02d:%02d:%09.6f", static_cast<int>(seconds / 3600),
                static_cast<int>(seconds / 60) % 60, seconds - 60 * static_cast<int>(seconds / 60));
  return text;
}

std::string gpCsv() {
  std::string text =
      "OBJECT_NAME,OBJECT_ID,EPOCH,MEAN_MOTION,ECCENTRICITY,INCLINATION,RA_OF_ASC_NODE,"
      "ARG_OF_PERICENTER,MEAN_ANOMALY,EPHEMERIS_TYPE,CLASSIFICATION_TYPE,NORAD_CAT_ID,"
      "ELEMENT_SET_NO,REV_AT_EPOCH,BSTAR,MEAN_MOTION_DOT,MEAN_MOTION_DDOT\r\n";
  char row[400];
  for (int i = 0; i < Objects; ++i) {
    const Object o = object(i);
    std::snprintf(row, sizeof row,
                  "%s,2010-001A,%s,%.8f,%.7f,%.4f,%.4f,%.4f,%.4f,0,U,%d,999,1234,0,-2.8e-06,0\r\n",
                  o.name.c_str(), epoch(o).c_str(), o.motion, o.eccentricity, o.inclination, o.node,
                  o.perigee, o.anomaly, o.number);
    text += row;
  }
  return text;
}

std::string gpJson() {
  std::string text = "[";
  char member[600];
  for (int i = 0; i < Objects; ++i) {
    const Object o = object(i);
    std::snprintf(member, sizeof member,
                  "%s{\"OBJECT_NAME\":\"%s\",\"OBJECT_ID\":\"2010-001A\",\"EPOCH\":\"%s\","
                  "\"MEAN_MOTION\":%.8f,\"ECCENTRICITY\":%.7f,\"INCLINATION\":%.4f,"
                  "\"RA_OF_ASC_NODE\":%.4f,\"ARG_OF_PERICENTER\":%.4f,\"MEAN_ANOMALY\":%.4f,"
                  "\"EPHEMERIS_TYPE\":0,\"CLASSIFICATION_TYPE\":\"U\",\"NORAD_CAT_ID\":%d,"
                  "\"ELEMENT_SET_NO\":999,\"REV_AT_EPOCH\":1234,\"BSTAR\":0,"
                  "\"MEAN_MOTION_DOT\":-2.8e-06,\"MEAN_MOTION_DDOT\":0}",
                  i == 0 ? "" : ",", o.name.c_str(), epoch(o).c_str(), o.motion, o.eccentricity,
                  o.inclination, o.node, o.perigee, o.anomaly, o.number);
    text += member;
  }
  return text + "]";
}

std::string plainList() {
  std::string text = "name,band,longitude\r\n";
  for (int i = 0; i < Objects; ++i) {
    text +=
        "\"GEO SAT " + std::to_string(i) + "\",C/Ku," + std::to_string(i % 360 - 179.5) + "\r\n";
  }
  return text;
}

void load(benchmark::State& state, const std::string& bytes) {
  const catalogue::LoadResult check = catalogue::loadCatalogue(bytes, "bench", Now);
  if (!check.ok() || check.catalogue->satellites.size() != Objects) {
    state.SkipWithError(check.ok() ? "wrong count" : check.problems[0].what.c_str());
    return;
  }
  const long before = bench::heapAllocations();
  for (auto _ : state) {
    catalogue::LoadResult result = catalogue::loadCatalogue(bytes, "bench", Now);
    benchmark::DoNotOptimize(result);
  }
  bench::reportAllocationsPerIteration(state, before);
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}

void LoadCatalogueJson(benchmark::State& state) {
  load(state, gpJson());
}
void LoadCatalogueGpCsv(benchmark::State& state) {
  load(state, gpCsv());
}
void LoadCatalogueTle(benchmark::State& state) {
  load(state, tle());
}
void LoadCataloguePlainList(benchmark::State& state) {
  load(state, plainList());
}
// One chart for 38 0 0 N, 85 30 0 W from the 600 objects as TLE, worked out
// for the moment of printing, with the built-in chart beside it (WholeChart
// in chart_bench.cpp measures the same without the catalogue).
void CatalogueChart(benchmark::State& state, bool fromFile) {
  platform::MemoryScreen screen;
  bench::ReplayKeyboard keyboard("");
  bench::PaperSink printer;
  platform::RecordingSpeaker speaker;
  TextIo io{platform::Platform{screen, keyboard, printer, speaker}};
  PointingConstants constants;
  initPointingConstants(constants);
  StationRecord station;
  station.locationName = "DEPOT 7";
  station.latDegrees = 38;
  station.lonDegrees = 85;
  station.lonMinutes = 30;
  station.latRadians = angleToRadians(constants, 38, 0, 0);
  station.lonRadians = angleToRadians(constants, 85, 30, 0);
  satellites::FileChartCatalogue file(catalogue::loadCatalogue(tle(), "bench", Now),
                                      [] { return Now; });
  for (auto _ : state) {
    if (fromFile) {
      printCatalogueChart(io, station, constants, file.satellitesNow(), 0);
    } else {
      printChart(io, station, constants);
    }
  }
  state.counters["bytes/chart"] =
      benchmark::Counter(static_cast<double>(printer.total()), benchmark::Counter::kAvgIterations);
}
void ChartFrom600Objects(benchmark::State& state) {
  CatalogueChart(state, true);
}
void ChartBuiltInBeside(benchmark::State& state) {
  CatalogueChart(state, false);
}
BENCHMARK(ChartFrom600Objects)->Unit(benchmark::kMicrosecond);
BENCHMARK(ChartBuiltInBeside)->Unit(benchmark::kMicrosecond);

BENCHMARK(LoadCatalogueJson)->Unit(benchmark::kMillisecond);
BENCHMARK(LoadCatalogueGpCsv)->Unit(benchmark::kMillisecond);
BENCHMARK(LoadCatalogueTle)->Unit(benchmark::kMillisecond);
BENCHMARK(LoadCataloguePlainList)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace aimchart
