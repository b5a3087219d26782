// --help as a Debian program writes it: a usage line, what the program is, its options in
// groups, each with the word its value takes ("--frame WxH") and no parser notation, and the
// footer's sections. help2man reads the same text for the man page, so each option's text and
// description are set apart by at least two spaces and long descriptions wrap under each other.
#pragma once

#include <CLI/CLI.hpp>

#include <string>

namespace runtime {

class HelpFormatter : public CLI::Formatter {
 public:
  std::string make_help(const CLI::App* app, std::string name,
                        CLI::AppFormatMode mode) const override;
};

// Text wrapped to `width` columns, every line after the first indented by `indent` spaces.
std::string wrapText(const std::string& text, size_t width, size_t indent);

}  // namespace runtime
