#pragma once

#include <CLI/CLI.hpp>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace aimchart::completion {

// A command line with every kind of option the completions tell apart:
// choices by validator and by type name, files by type name and by
// validator, a folder, a free value, a flag, a repeated option, an option
// group, file operands, a nested command, and hidden options and commands.
struct SampleCommandLine {
  SampleCommandLine() {
    app.set_help_flag("-h,--help", "show this help and exit");
    app.set_version_flag("-V,--version", std::string("prog 1.0"), "show the version");
    app.add_option("--catalogue", text, "the satellites of FILE")->type_name("FILE");
    app.add_option("--above", text, "the lowest elevation, DEG")->type_name("DEG");
    app.add_option("--debug-dump", text, "not for users")->group("");

    CLI::App* look = app.add_subcommand("look", "report the look angles: one line");
    look->group("Commands");
    look->add_option("--site", text, "the site [lat lon]: any form")->type_name("SITE");
    const std::map<std::string, int> formats{{"text", 0}, {"csv", 1}, {"json", 2}};
    look->add_option("-f,--format", number, "text, csv or json")
        ->type_name("text|csv|json")
        ->transform(CLI::CheckedTransformer(formats));
    look->add_option("-o,--output", text, "write to FILE")->type_name("FILE");
    look->add_option("--sites", text, "a file of sites")->check(CLI::ExistingFile);
    look->add_option("--satellite", names, "only NAME; again for more")->type_name("NAME");
    look->add_flag("--quiet", flag, "show no progress line");
    CLI::Option_group* height = look->add_option_group("height");
    height->add_option("--height", text, "metres above the ellipsoid")->type_name("METRES");

    CLI::App* sky = app.add_subcommand("sky", "draw the sky\nsecond line of help");
    sky->group("Commands");
    sky->add_option("--paper", text, "a4 or letter")->type_name("a4|letter");
    sky->add_option("--shape", text, "by validator")->check(CLI::IsMember({"round", "flat"}));
    sky->add_option("--cache", text, "a folder")->check(CLI::ExistingDirectory);

    CLI::App* convert = app.add_subcommand("convert", "convert files");
    convert->group("Commands");
    convert->add_option("files", names, "the files")->type_name("FILE");
    CLI::App* deep = convert->add_subcommand("deeper", "a command under a command");
    deep->group("Commands");
    deep->add_flag("--all", flag, "everything");

    app.add_subcommand("secret", "hidden")->group("");
  }

  CLI::App app{"A test program", "prog"};
  std::string text;
  int number = 0;
  bool flag = false;
  std::vector<std::string> names;
};

}  // namespace aimchart::completion
