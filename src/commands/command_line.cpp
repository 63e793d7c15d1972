#include "commands/command_line.h"

#include <CLI/CLI.hpp>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "commands/date_text.h"
#include "commands/help_text.h"
#include "commands/horizon_text.h"
#include "commands/shown_text.h"
#include "commands/site_text.h"
#include "commands/version.h"

namespace aimchart::commands {

namespace {

// A value the command line cannot take: the option and why, as
// "--site: latitude 95N is beyond 90".
struct UsageError {
  std::string line;
};

[[noreturn]] void refuse(std::string_view option, const std::string& why) {
  throw UsageError{std::string(option) + ": " + why};
}

// A decimal number that fills the text, within [lowest, highest].
double numberIn(std::string_view option, const std::string& text, double lowest, double highest) {
  double value = 0;
  std::string_view digits = text;
  if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  const bool numeric = !digits.empty() && error == std::errc() &&
                       end == digits.data() + digits.size() && std::isfinite(value) &&
                       digits.find_first_of("nNiI") == std::string_view::npos;
  if (!numeric) refuse(option, shownText(text) + " is not a number");
  if (value < lowest || value > highest) {
    std::ostringstream range;
    range << shownText(text) << " is outside " << lowest << " to " << highest;
    refuse(option, range.str());
  }
  return value;
}

int wholeNumberIn(std::string_view option, const std::string& text, int lowest, int highest) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || end != text.data() + text.size() || error == std::errc::invalid_argument)
    refuse(option, shownText(text) + " is not a whole number");
  if (error == std::errc::result_out_of_range || value < lowest || value > highest)
    refuse(option, shownText(text) + " is outside " + std::to_string(lowest) + " to " +
                       std::to_string(highest));
  return value;
}

bool given(const CLI::Option* option) {
  return option->count() > 0;
}

// Heights above the ellipsoid from the deepest trench to the edge of space.
constexpr double LowestHeight = -12000;
constexpr double HighestHeight = 100000;
constexpr int MostJobs = 1024;
constexpr int MostCopies = 999;

// The options every command that reads a catalogue shares.
struct CatalogueChoice {
  std::string file;
  CLI::Option* option = nullptr;

  void add(CLI::App& command) {
    option = command
                 .add_option("--catalogue", file,
                             "satellites from FILE (a plain CSV list, GP element data as CSV "
                             "or JSON, or TLE); - reads standard input; default: "
                             "AIMCHART_CATALOGUE, else the built-in list")
                 ->type_name("FILE");
  }
  // The command's own option, else the program's, else the environment.
  std::optional<std::string> chosen(const std::optional<std::string>& outer) const {
    if (given(option)) {
      if (file.empty()) refuse("--catalogue", "the file name is empty");
      return file;
    }
    return outer;
  }
};

struct BatchChoice {
  std::string jobs;
  bool quiet = false;
  CLI::Option* jobsOption = nullptr;

  void add(CLI::App& command) {
    jobsOption = command.add_option("--jobs", jobs, "work on N threads (default: one per core)")
                     ->type_name("N");
    command.add_flag("--quiet", quiet, "show no progress line");
  }
  BatchSettings settings() const {
    BatchSettings batch;
    if (given(jobsOption))
      batch.jobs = static_cast<unsigned>(wholeNumberIn("--jobs", jobs, 1, MostJobs));
    batch.quiet = quiet;
    return batch;
  }
};

// --site or --sites, and --height.
struct SiteChoice {
  std::string site;
  std::string sites;
  std::string height;
  CLI::Option* siteOption = nullptr;
  CLI::Option* sitesOption = nullptr;
  CLI::Option* heightOption = nullptr;

  void add(CLI::App& command, bool manySites) {
    siteOption = command
                     .add_option("--site", site,
                                 "the site's latitude and longitude: -33.87,151.21 or "
                                 "33.87S 151.21E or 33°52'10\"S 151°12'30\"E (also with "
                                 "colons or blanks)")
                     ->type_name("SITE");
    if (manySites) {
      sitesOption = command
                        .add_option("--sites", sites,
                                    "a CSV file of sites with a header line: name, latitude, "
                                    "longitude, optional height; - reads standard input")
                        ->type_name("FILE");
      sitesOption->excludes(siteOption);
    }
    heightOption = command
                       .add_option("--height", height,
                                   "height above the WGS-84 ellipsoid in metres (default 0)")
                       ->type_name("METRES");
  }
  double heightValue() const {
    return given(heightOption) ? numberIn("--height", height, LowestHeight, HighestHeight) : 0;
  }
  std::optional<geometry::Site> oneSite() const {
    if (!given(siteOption)) return std::nullopt;
    Parsed<geometry::Site> parsed = parseSite(site);
    if (!parsed) refuse("--site", parsed.error());
    parsed.value().height = heightValue();
    return parsed.value();
  }
  std::optional<std::string> siteFile() const {
    if (sitesOption == nullptr || !given(sitesOption)) return std::nullopt;
    if (sites.empty()) refuse("--sites", "the file name is empty");
    return sites;
  }
  void requireOne(std::string_view command) const {
    if (!given(siteOption) && (sitesOption == nullptr || !given(sitesOption)))
      throw UsageError{std::string(command) + (sitesOption == nullptr
                                                   ? ": --site is needed"
                                                   : ": --site or --sites is needed")};
  }
};

std::optional<double> dateOf(std::string_view option, const CLI::Option* given_,
                             const std::string& text) {
  if (!given(given_)) return std::nullopt;
  const Parsed<double> parsed = parseUtc(text);
  if (!parsed) refuse(option, parsed.error());
  return parsed.value();
}

std::vector<HorizonPoint> horizonOf(const CLI::Option* option, const std::string& text) {
  if (!given(option)) return {};
  Parsed<std::vector<HorizonPoint>> parsed = parseHorizon(text);
  if (!parsed) refuse("--horizon", parsed.error());
  return std::move(parsed.value());
}

// Standard input holds one file only.
void bothFromStandardInput(const std::optional<std::string>& catalogue,
                           const std::optional<std::string>& sites) {
  if (catalogue == StandardOutputName && sites == StandardOutputName)
    throw UsageError{"--catalogue - and --sites - cannot both read standard input"};
}

CLI::Option* addOutput(CLI::App& command, std::string& output) {
  return command.add_option("--output", output, "write to FILE instead of standard output")
      ->type_name("FILE");
}

// One of a few names, such as "csv" of text|csv|json.
template <typename Value, std::size_t N>
Value choiceOf(std::string_view option, const std::string& text,
               const std::array<std::pair<const char*, Value>, N>& names) {
  std::string list;
  for (const auto& [name, value] : names) {
    if (text == name) return value;
    list += list.empty() ? "" : (&name == &names.back().first ? " or " : ", ");
    list += name;
  }
  refuse(option, shownText(text) + " is not " + list);
}

constexpr std::array<std::pair<const char*, ReportFormat>, 3> ReportFormats{
    {{"text", ReportFormat::Text}, {"csv", ReportFormat::Csv}, {"json", ReportFormat::Json}}};
constexpr std::array<std::pair<const char*, Paper>, 2> Papers{
    {{"a4", Paper::A4}, {"letter", Paper::Letter}}};
constexpr std::array<std::pair<const char*, PictureFormat>, 3> PictureFormats{
    {{"svg", PictureFormat::Svg}, {"pdf", PictureFormat::Pdf}, {"png", PictureFormat::Png}}};

struct FormatChoice {
  std::string text;
  CLI::Option* option = nullptr;

  void add(CLI::App& command) {
    option =
        command.add_option("--format", text, "text (an aligned table, the default), csv or json")
            ->type_name("text|csv|json");
  }
  ReportFormat format() const {
    return given(option) ? choiceOf("--format", text, ReportFormats) : ReportFormat::Text;
  }
};

std::string outputOf(const CLI::Option* option, const std::string& output) {
  if (!given(option)) return StandardOutputName;
  if (output.empty()) refuse("--output", "the file name is empty");
  return output;
}

// The whole command line: the program's own options and each command's.
class Definition {
 public:
  explicit Definition(const Environment& environment) : environment_(environment) {
    app_.formatter(std::make_shared<HelpFormatter>());
    app_.description(RootDescription);
    app_.footer(RootFooter);
    app_.set_help_flag("-h,--help", "show this help and exit");
    app_.set_version_flag("-V,--version", std::string("aimchart ") + ProgramVersion,
                          "show the program's version and exit");
    app_.require_subcommand(0, 1);
    rootCatalogue_ = app_.add_option("--catalogue", rootCatalogueFile_,
                                     "the chart lists the satellites of FILE instead of the "
                                     "built-in list (also AIMCHART_CATALOGUE)")
                         ->type_name("FILE");
    rootAbove_ = app_.add_option("--above", rootAboveText_,
                                 "a catalogue chart lists the satellites at or above DEG "
                                 "degrees of elevation (default: the horizon)")
                     ->type_name("DEG");
    addChart();
    addLook();
    addOutages();
    addSky();
  }

  CLI::App& app() { return app_; }

  CommandOptions options() const {
    const std::optional<std::string> catalogue = outerCatalogue();
    if (chart_->parsed()) return chartOptions(catalogue);
    if (look_->parsed()) return lookOptions(catalogue);
    if (outages_->parsed()) return outagesOptions(catalogue);
    if (sky_->parsed()) return skyOptions(catalogue);
    InteractiveOptions interactive;
    interactive.catalogue = catalogue;
    if (interactive.catalogue == StandardOutputName)
      refuse(given(rootCatalogue_) ? "--catalogue" : CatalogueVariable,
             "\"-\" (standard input) is the keyboard of the interactive program; give a file");
    interactive.above = rootAbove();
    return interactive;
  }

 private:
  std::optional<std::string> outerCatalogue() const {
    if (given(rootCatalogue_)) {
      if (rootCatalogueFile_.empty()) refuse("--catalogue", "the file name is empty");
      return rootCatalogueFile_;
    }
    std::optional<std::string> fromEnvironment = environment_(CatalogueVariable);
    if (fromEnvironment && fromEnvironment->empty()) fromEnvironment.reset();
    return fromEnvironment;
  }
  std::optional<double> rootAbove() const {
    if (!given(rootAbove_)) return std::nullopt;
    return numberIn("--above", rootAboveText_, -90, 90);
  }

  void addChart() {
    chart_ = app_.add_subcommand("chart", "print the pointing chart without the dialogue");
    chart_->group("Commands");
    chart_->footer(ChartFooter);
    chartName_ = chart_
                     ->add_option("--name", chartNameText_,
                                  "the location's name, as typed at the "
                                  "dialogue's prompt (up to 30 characters)")
                     ->type_name("TEXT");
    chartLat_ = chart_
                    ->add_option("--lat", chartLatText_,
                                 "the latitude North as typed at the dialogue's prompt: "
                                 "degrees, minutes, seconds, such as \"38,30,0\"")
                    ->type_name("ANSWER");
    chartLon_ = chart_
                    ->add_option("--lon", chartLonText_,
                                 "the longitude West as typed at the dialogue's prompt")
                    ->type_name("ANSWER");
    chartSites_ = chart_
                      ->add_option("--sites", chartSitesText_,
                                   "one chart for each row of a CSV file with a header line: "
                                   "name, latitude, longitude (each read as a typed answer); - "
                                   "reads standard input")
                      ->type_name("FILE");
    for (CLI::Option* one : {chartName_, chartLat_, chartLon_}) chartSites_->excludes(one);
    chartCatalogue_.add(*chart_);
    chartAbove_ = chart_
                      ->add_option("--above", chartAboveText_,
                                   "a catalogue chart lists the satellites at or above DEG "
                                   "degrees of elevation")
                      ->type_name("DEG");
    chartCopies_ =
        chart_->add_option("--copies", chartCopiesText_, "copies of each chart (default 1)")
            ->type_name("N");
    chartPrinter_ = chart_
                        ->add_option("--printer", chartPrinterText_,
                                     "where the charts go: a file or device (appended to), "
                                     "|command, or - for standard output (default: "
                                     "AIMCHART_PRINTER, else chart.prn)")
                        ->type_name("DEST");
    chartBatch_.add(*chart_);
  }

  ChartOptions chartOptions(const std::optional<std::string>& catalogue) const {
    ChartOptions options;
    if (given(chartSites_)) {
      if (chartSitesText_.empty()) refuse("--sites", "the file name is empty");
      options.sites = chartSitesText_;
    } else {
      for (const auto& [option, name] :
           {std::pair{chartName_, "--name"}, std::pair{chartLat_, "--lat"},
            std::pair{chartLon_, "--lon"}}) {
        if (!given(option))
          throw UsageError{std::string("chart: ") + name +
                           " is needed (--name, --lat and --lon, or --sites)"};
      }
      options.name = chartNameText_;
      options.latitude = chartLatText_;
      options.longitude = chartLonText_;
    }
    options.catalogue = chartCatalogue_.chosen(catalogue);
    bothFromStandardInput(options.catalogue, options.sites);
    options.above =
        given(chartAbove_) ? numberIn("--above", chartAboveText_, -90, 90) : rootAbove();
    if (given(chartCopies_))
      options.copies = wholeNumberIn("--copies", chartCopiesText_, 1, MostCopies);
    if (given(chartPrinter_)) options.printer = chartPrinterText_;
    options.batch = chartBatch_.settings();
    return options;
  }

  void addLook() {
    look_ = app_.add_subcommand("look",
                                "report where to point a dish at each satellite, "
                                "for any site on Earth");
    look_->group("Commands");
    look_->footer(LookFooter);
    lookSite_.add(*look_, true);
    lookCatalogue_.add(*look_);
    lookDate_ = look_
                    ->add_option("--date", lookDateText_,
                                 "the UTC date and time, such as 2027-03-05T19:00Z "
                                 "(default: now)")
                    ->type_name("UTC");
    lookHorizon_ = look_
                       ->add_option("--horizon", lookHorizonText_,
                                    "the skyline as AZIMUTH:ELEVATION points, such as "
                                    "\"90:5,180:12,270:3\", linear in between; a satellite "
                                    "below it is marked blocked")
                       ->type_name("MASK");
    lookMinElevation_ = look_
                            ->add_option("--min-elevation", lookMinElevationText_,
                                         "leave out satellites below DEG degrees (default 0)")
                            ->type_name("DEG");
    lookDeclination_ = look_
                           ->add_option("--declination", lookDeclinationText_,
                                        "the magnetic declination in degrees, East positive, "
                                        "instead of the World Magnetic Model's")
                           ->type_name("DEG");
    lookFormat_.add(*look_);
    lookOutput_ = addOutput(*look_, lookOutputText_);
    lookBatch_.add(*look_);
  }

  LookOptions lookOptions(const std::optional<std::string>& catalogue) const {
    LookOptions options;
    lookSite_.requireOne("look");
    options.site = lookSite_.oneSite();
    options.sites = lookSite_.siteFile();
    options.height = lookSite_.heightValue();
    options.catalogue = lookCatalogue_.chosen(catalogue);
    bothFromStandardInput(options.catalogue, options.sites);
    options.date = dateOf("--date", lookDate_, lookDateText_);
    options.horizon = horizonOf(lookHorizon_, lookHorizonText_);
    if (given(lookMinElevation_))
      options.minElevation = numberIn("--min-elevation", lookMinElevationText_, -90, 90);
    if (given(lookDeclination_))
      options.declination = numberIn("--declination", lookDeclinationText_, -180, 180);
    options.format = lookFormat_.format();
    options.output = outputOf(lookOutput_, lookOutputText_);
    options.batch = lookBatch_.settings();
    return options;
  }

  void addOutages() {
    outages_ = app_.add_subcommand("outages",
                                   "predict the sun outages of each satellite: "
                                   "when the Sun stands behind it");
    outages_->group("Commands");
    outages_->footer(OutagesFooter);
    outagesSite_.add(*outages_, true);
    outagesYear_ = outages_
                       ->add_option("--year", outagesYearText_,
                                    "the year to search (default: the current year)")
                       ->type_name("YYYY");
    outagesFrom_ = outages_
                       ->add_option("--from", outagesFromText_,
                                    "the start of the period, a UTC date or date and time")
                       ->type_name("DATE");
    outagesTo_ = outages_
                     ->add_option("--to", outagesToText_,
                                  "the end of the period; a date alone includes that day")
                     ->type_name("DATE");
    outagesYear_->excludes(outagesFrom_)->excludes(outagesTo_);
    outagesBeamwidth_ =
        outages_
            ->add_option("--beamwidth", outagesBeamwidthText_,
                         "the dish's half-power beamwidth in degrees, up to 20 (default 1.5, "
                         "a 1.2 m dish at 12 GHz)")
            ->type_name("DEG");
    outagesDish_ = outages_
                       ->add_option("--dish", outagesDishText_,
                                    "the dish's diameter in metres; with --frequency the "
                                    "beamwidth is 70 x wavelength / diameter")
                       ->type_name("METRES");
    outagesFrequency_ = outages_
                            ->add_option("--frequency", outagesFrequencyText_,
                                         "the downlink frequency in GHz, with --dish")
                            ->type_name("GHZ");
    outagesBeamwidth_->excludes(outagesDish_)->excludes(outagesFrequency_);
    outagesCatalogue_.add(*outages_);
    outages_
        ->add_option("--satellite", outagesSatellites_,
                     "only the satellite of this name, in any case (repeat the option "
                     "for more)")
        ->type_name("NAME")
        ->allow_extra_args(false);
    outagesFormat_.add(*outages_);
    outagesOutput_ = addOutput(*outages_, outagesOutputText_);
    outagesBatch_.add(*outages_);
  }

  OutagesOptions outagesOptions(const std::optional<std::string>& catalogue) const {
    OutagesOptions options;
    outagesSite_.requireOne("outages");
    options.site = outagesSite_.oneSite();
    options.sites = outagesSite_.siteFile();
    options.height = outagesSite_.heightValue();
    if (given(outagesYear_)) options.year = wholeNumberIn("--year", outagesYearText_, 1000, 9999);
    if (given(outagesFrom_) != given(outagesTo_))
      throw UsageError{given(outagesFrom_) ? "--from: needs --to" : "--to: needs --from"};
    options.from = dateOf("--from", outagesFrom_, outagesFromText_);
    options.to = dateOf("--to", outagesTo_, outagesToText_);
    if (options.to && isDateOnly(outagesToText_)) *options.to += 86400;
    if (options.from && *options.to <= *options.from)
      refuse("--to",
             shownText(outagesToText_) + " is not after --from " + shownText(outagesFromText_));
    if (given(outagesBeamwidth_))
      options.beamwidth = numberIn("--beamwidth", outagesBeamwidthText_, 0.01, 90);
    if (given(outagesDish_) != given(outagesFrequency_))
      throw UsageError{given(outagesDish_) ? "--dish: needs --frequency"
                                           : "--frequency: needs --dish"};
    if (given(outagesDish_)) {
      options.dish = numberIn("--dish", outagesDishText_, 0.01, 1000);
      options.frequency = numberIn("--frequency", outagesFrequencyText_, 0.01, 1000);
    }
    options.catalogue = outagesCatalogue_.chosen(catalogue);
    bothFromStandardInput(options.catalogue, options.sites);
    for (const std::string& name : outagesSatellites_) {
      if (name.empty()) refuse("--satellite", "the name is empty");
    }
    options.satellites = outagesSatellites_;
    options.format = outagesFormat_.format();
    options.output = outputOf(outagesOutput_, outagesOutputText_);
    options.batch = outagesBatch_.settings();
    return options;
  }

  void addSky() {
    sky_ = app_.add_subcommand("sky",
                               "draw the sky from the site: the arc of satellites, "
                               "the skyline and the horizon");
    sky_->group("Commands");
    sky_->footer(SkyFooter);
    skySite_.add(*sky_, false);
    skyCatalogue_.add(*sky_);
    skyDate_ = sky_->add_option("--date", skyDateText_, "the UTC date and time (default: now)")
                   ->type_name("UTC");
    skyHorizon_ = sky_->add_option("--horizon", skyHorizonText_,
                                   "the skyline as AZIMUTH:ELEVATION points, shaded")
                      ->type_name("MASK");
    skyPaper_ = sky_->add_option("--paper", skyPaperText_,
                                 "the PDF page's paper: a4 (the default) or letter")
                    ->type_name("a4|letter");
    skyOutput_ = addOutput(*sky_, skyOutputText_);
    skyOutput_->description(
        "write the picture to FILE; its extension (.svg, .pdf, .png) gives "
        "the format");
    skyFormat_ = sky_->add_option("--format", skyFormatText_,
                                  "svg, pdf or png, whatever the file's name; needed to write "
                                  "standard output")
                     ->type_name("svg|pdf|png");
    sky_->add_flag("--print", skyPrint_,
                   "also print the PDF page where AIMCHART_PRINTER says (a file, or "
                   "|command such as |lp); --output is then not needed");
  }

  SkyOptions skyOptions(const std::optional<std::string>& catalogue) const {
    SkyOptions options;
    skySite_.requireOne("sky");
    options.site = *skySite_.oneSite();
    options.catalogue = skyCatalogue_.chosen(catalogue);
    options.date = dateOf("--date", skyDate_, skyDateText_);
    options.horizon = horizonOf(skyHorizon_, skyHorizonText_);
    if (given(skyPaper_)) options.paper = choiceOf("--paper", skyPaperText_, Papers);
    options.output = outputOf(skyOutput_, skyOutputText_);
    options.print = skyPrint_;
    if (given(skyFormat_)) {
      options.format = choiceOf("--format", skyFormatText_, PictureFormats);
    } else if (options.print && !given(skyOutput_)) {
      options.output.clear();  // the page goes to the printer alone
      options.format = PictureFormat::Pdf;
    } else if (options.output == StandardOutputName) {
      throw UsageError{
          "sky: give --output FILE (.svg, .pdf or .png), or --format to write "
          "standard output"};
    } else {
      const std::size_t dot = options.output.rfind('.');
      const std::size_t slash = options.output.rfind('/');
      std::string extension =
          dot == std::string::npos || (slash != std::string::npos && slash > dot)
              ? ""
              : options.output.substr(dot + 1);
      for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      bool known = false;
      for (const auto& [name, format] : PictureFormats) {
        if (extension == name) {
          options.format = format;
          known = true;
        }
      }
      if (!known)
        refuse("--output",
               shownText(options.output) + " does not end in .svg, .pdf or .png; give --format");
    }
    return options;
  }

  const Environment& environment_;
  CLI::App app_{"", "aimchart"};
  std::string rootCatalogueFile_;
  std::string rootAboveText_;
  CLI::Option* rootCatalogue_ = nullptr;
  CLI::Option* rootAbove_ = nullptr;

  CLI::App* chart_ = nullptr;
  std::string chartNameText_, chartLatText_, chartLonText_, chartSitesText_, chartAboveText_,
      chartCopiesText_, chartPrinterText_;
  CLI::Option *chartName_ = nullptr, *chartLat_ = nullptr, *chartLon_ = nullptr,
              *chartSites_ = nullptr, *chartAbove_ = nullptr, *chartCopies_ = nullptr,
              *chartPrinter_ = nullptr;
  CatalogueChoice chartCatalogue_;
  BatchChoice chartBatch_;

  CLI::App* look_ = nullptr;
  SiteChoice lookSite_;
  CatalogueChoice lookCatalogue_;
  std::string lookDateText_, lookHorizonText_, lookMinElevationText_, lookDeclinationText_,
      lookOutputText_;
  CLI::Option *lookDate_ = nullptr, *lookHorizon_ = nullptr, *lookMinElevation_ = nullptr,
              *lookDeclination_ = nullptr, *lookOutput_ = nullptr;
  FormatChoice lookFormat_;
  BatchChoice lookBatch_;

  CLI::App* outages_ = nullptr;
  SiteChoice outagesSite_;
  CatalogueChoice outagesCatalogue_;
  std::string outagesYearText_, outagesFromText_, outagesToText_, outagesBeamwidthText_,
      outagesDishText_, outagesFrequencyText_, outagesOutputText_;
  CLI::Option *outagesYear_ = nullptr, *outagesFrom_ = nullptr, *outagesTo_ = nullptr,
              *outagesBeamwidth_ = nullptr, *outagesDish_ = nullptr, *outagesFrequency_ = nullptr,
              *outagesOutput_ = nullptr;
  std::vector<std::string> outagesSatellites_;
  FormatChoice outagesFormat_;
  BatchChoice outagesBatch_;

  CLI::App* sky_ = nullptr;
  SiteChoice skySite_;
  CatalogueChoice skyCatalogue_;
  std::string skyDateText_, skyHorizonText_, skyOutputText_, skyPaperText_, skyFormatText_;
  bool skyPrint_ = false;
  CLI::Option *skyDate_ = nullptr, *skyHorizon_ = nullptr, *skyOutput_ = nullptr,
              *skyPaper_ = nullptr, *skyFormat_ = nullptr;
};

CommandLine usageError(const std::string& why) {
  return {CommandLine::Action::UsageError, "aimchart: " + oneLine(why) + "\n", {}};
}

}  // namespace

CommandLine parseCommandLine(int argc, const char* const* argv, const Environment& environment) {
  Definition definition(environment);
  CLI::App& app = definition.app();
  try {
    // CLI11 takes the arguments after the program's name, last first.
    std::vector<std::string> arguments;
    for (int i = argc - 1; i >= 1; --i) arguments.emplace_back(argv[i]);
    app.parse(arguments);
    return {CommandLine::Action::Run, "", definition.options()};
  } catch (const CLI::CallForHelp&) {
    return {CommandLine::Action::Help, app.help(), {}};
  } catch (const CLI::CallForAllHelp&) {
    return {CommandLine::Action::Help, app.help(), {}};
  } catch (const CLI::CallForVersion& version) {
    return {CommandLine::Action::Version, std::string(version.what()) + "\n", {}};
  } catch (const CLI::ParseError& error) {
    const std::vector<CLI::App*> commands = app.get_subcommands();
    return usageError(
        parseErrorLine(commands.empty() ? "" : commands.front()->get_name(), error.what()));
  } catch (const UsageError& error) {
    return usageError(error.line);
  }
}

void visitCommandLineDefinition(const std::function<void(const CLI::App&)>& visit) {
  const Environment nothingSet = [](std::string_view) { return std::optional<std::string>(); };
  Definition definition(nothingSet);
  visit(definition.app());
}

}  // namespace aimchart::commands
